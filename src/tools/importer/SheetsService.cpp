/*
 * Cuts a range out of a CSV file. ParseRange splits the text into a file name and two corners;
 * GetRows then reads the file, cuts its rows to the range's columns and gives each the row number
 * and first column it had in the sheet. That is how an error in a cell can name its place there.
 */
#include "tools/importer/SheetsService.h"

#include "base/files/Files.h"
#include "base/records/Csv.h"
#include "base/text/StringUtils.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vg {

namespace {

/// Counted from 0 and from 1, as the two are written: "C7" is column 2 of row 7.
struct Corner {
    int column;
    std::optional<int> row;
};

std::optional<Corner> ParseCorner(std::string_view text) {
    constexpr std::size_t MaxLetters = 3;
    const std::string_view letters = text.substr(0, text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    const std::string_view digits = text.substr(letters.size());
    const std::optional<int> row = StringUtils::ParseInt(digits);
    // Only capitals count as letters, and what follows them must be a row from 1 up or nothing:
    // "U" passes without a row, "A0" and "a2" are refused.
    if (letters.empty() || letters.size() > MaxLetters || (!digits.empty() && row.value_or(0) < 1)) return std::nullopt;

    int column = 0;
    // Base 26 with digits from 1 to 26: "AA" is 1 * 26 + 1 = 27, which becomes column 26 below.
    for (const char letter : letters) column = column * 26 + (letter - 'A' + 1);
    return Corner{column - 1, row};
}

struct CellRange {
    std::string file;
    Corner first;
    Corner last;
};

CellRange ParseRange(std::string_view range) {
    const auto sheetAndCells = StringUtils::Split(range, '!');
    const auto corners = StringUtils::Split(sheetAndCells.back(), ':');
    const auto first = ParseCorner(corners.front());
    const auto last = ParseCorner(corners.back());
    if (sheetAndCells.size() != 2 || corners.size() != 2 || !first || !last || last->column < first->column)
        throw Error("\"{}\" is not a range such as \"Enemies!A2:U\"", range);
    return {fmt::format("{}.csv", sheetAndCells.front()), *first, *last};
}

} // namespace

std::vector<SheetRow> SheetsService::GetRows(std::string_view range) const {
    const auto [file, first, last] = ParseRange(range);
    const std::optional<std::string> text = ReadFile(fmt::format("{}/{}", _folder, file));
    if (!text) throw Error("there is no {} in {}", file, _folder);

    std::vector<CsvRow> sheet = ParseCsv(*text, file);
    const int lastRow = std::min(last.row.value_or(std::numeric_limits<int>::max()), static_cast<int>(sheet.size()));
    std::vector<SheetRow> rows;
    for (int number = first.row.value_or(1); number <= lastRow; ++number) {
        CsvRow& cells = sheet[number - 1];
        // Pads a short row and cuts a long one, so that the erase stays within it: for "C2:E" the
        // row gets 5 cells, then loses the first 2.
        cells.resize(last.column + 1);
        cells.erase(cells.begin(), cells.begin() + first.column);
        rows.emplace_back(std::move(cells), file, number, first.column);
    }
    while (!rows.empty() && rows.back().Size() == 0) rows.pop_back();
    return rows;
}

} // namespace vg
