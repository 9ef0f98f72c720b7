/*
 * Splits text by eating it from the front: each helper shortens the caller's view by what it took,
 * and ParseCsv goes on until nothing is left.
 */
#include "base/records/Csv.h"

#include "base/Error.h"

namespace vg {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string TakeCell(std::string_view& text, std::string_view source, std::size_t row) {
    if (!Take(text, "\"")) return std::string(TakeUntil(text, ",\r\n"));
    std::string cell;
    while (true) {
        cell += TakeUntil(text, "\"");
        if (!Take(text, "\"")) throw Error("{}: row {}: a quote is never closed", source, row);
        // A second quote right after the first stands for one quote in the cell, which then goes
        // on: "a""b" gives a"b.
        if (!Take(text, "\"")) return cell;
        cell += '"';
    }
}

} // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view source) {
    Take(text, ByteOrderMark);
    std::vector<CsvRow> rows;
    while (!text.empty()) {
        CsvRow& row = rows.emplace_back();
        do row.push_back(TakeCell(text, source, rows.size()));
        while (Take(text, ","));
        // The pair must be tried before its halves, or "\r\n" would end two rows and add a blank
        // one. A break at the very end starts no further row.
        const bool ended = Take(text, "\r\n") || Take(text, "\n") || Take(text, "\r") || text.empty();
        if (!ended) throw Error("{}: row {}: text after a closing quote", source, rows.size());
    }
    return rows;
}

} // namespace vg
