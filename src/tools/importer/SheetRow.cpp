/*
 * Turns the text of sheet cells into values and reports a bad cell by its place. A SheetRow hands
 * out Cells that only view its strings, so the row must outlive them. A Cell trimmed or split from
 * another keeps its file, row and column, so an error in a part still names the whole cell's
 * place.
 */
#include "tools/importer/SheetRow.h"

#include "base/Error.h"
#include "base/text/StringUtils.h"

#include <algorithm>
#include <utility>

namespace vg {

namespace {

constexpr std::string_view NotApplicable = "N/A";

/// 0 is A, 26 is AA.
std::string ColumnLetters(int column) {
    // Letters have no zero, hence the - 1: 27 gives 27 / 26 - 1 = 0, "A", and then 27 % 26 = 1,
    // "B".
    return (column < 26 ? "" : ColumnLetters(column / 26 - 1)) + static_cast<char>('A' + column % 26);
}

} // namespace

std::string Cell::TextUnlessNotApplicable() const { return _text == NotApplicable ? "" : Text(); }

Cell Cell::Trimmed() const { return {StringUtils::Trim(_text), _file, _row, _column}; }

bool Cell::IsBlank() const { return StringUtils::Trim(_text).empty(); }

int Cell::Int() const {
    if (const auto value = StringUtils::ParseInt(_text)) return *value;
    Reject(fmt::format("\"{}\" is not a whole number", _text));
}

int Cell::IntOr(int fallback) const { return StringUtils::ParseInt(_text).value_or(fallback); }

float Cell::Float() const {
    if (const auto value = StringUtils::ParseFloat(_text)) return *value;
    Reject(fmt::format("\"{}\" is not a number", _text));
}

float Cell::FloatOr(float fallback) const { return StringUtils::ParseFloat(_text).value_or(fallback); }

double Cell::DoubleOr(double fallback) const { return StringUtils::ParseDouble(_text).value_or(fallback); }

float Cell::Percent() const {
    // The sign is optional, and the number is divided either way: "25" and "25%" are both 0.25,
    // "0.25" is 0.0025.
    return StringUtils::ParseFloat(StringUtils::ReplaceAll(_text, "%", "")).value_or(0) / 100;
}

bool Cell::IsX() const { return StringUtils::EqualsIgnoreCase(StringUtils::Trim(_text), "x"); }

bool Cell::IsTrue() const { return StringUtils::EqualsIgnoreCase(StringUtils::Trim(_text), "true"); }

// Only the shape has a fallback: a half that is no number, as in "1 to x", throws.
Vec2 Cell::Range() const {
    const auto ends = Halves(" to ");
    return ends ? Vec2{ends->first.Float(), ends->second.Float()} : Vec2{};
}

Vec2 Cell::Span() const {
    const auto ends = Halves("-");
    return ends ? Vec2{ends->first.Int(), ends->second.Int()} : Vec2{};
}

std::optional<Rect> Cell::Area() const {
    const auto axes = Halves(",");
    if (!axes) return std::nullopt;
    const auto x = axes->first.Halves("-");
    const auto y = axes->second.Halves("-");
    if (!x || !y) return std::nullopt;
    // "1-2,3-4" gives the corners (1, 3) and (2, 4): the first ends of both axes, then the second
    // ones.
    return Rect{{x->first.Float(), y->first.Float()}, {x->second.Float(), y->second.Float()}};
}

std::vector<std::string> Cell::List(std::string_view separator) const {
    std::vector<std::string> pieces;
    // The <= keeps an empty last piece: "a,b," gives "a", "b" and "". The separator must not be
    // empty, since start moves on by its length.
    for (std::size_t start = 0; start <= _text.size();) {
        const std::size_t end = std::min(_text.find(separator, start), _text.size());
        pieces.emplace_back(_text.substr(start, end - start));
        start = end + separator.size();
    }
    // The loop makes at least one piece, so there is a front; an "N/A" there empties the whole
    // list.
    if (_text.empty() || pieces.front() == NotApplicable) pieces.clear();
    return pieces;
}

std::vector<std::string> Cell::TrimmedList(std::string_view separator) const {
    std::vector<std::string> pieces = List(separator);
    for (std::string& piece : pieces) piece = std::string(StringUtils::Trim(piece));
    return pieces;
}

void Cell::Reject(std::string_view problem) const {
    throw Error("{}, row {}, column {}: {}", _file, _row, ColumnLetters(_column), problem);
}

std::optional<std::pair<Cell, Cell>> Cell::Halves(std::string_view separator) const {
    const std::size_t cut = _text.find(separator);
    if (cut == std::string_view::npos || cut != _text.rfind(separator)) return std::nullopt;
    return std::pair(Cell(_text.substr(0, cut), _file, _row, _column),
                     Cell(_text.substr(cut + separator.size()), _file, _row, _column));
}

// Without its trailing empty cells, a row of "a", "", "b", "" has columns 0 to 2: the empty column
// 1 still reads, while operator[] throws for 3.
SheetRow::SheetRow(std::vector<std::string> cells, std::string file, int number, int firstColumn)
    : _cells(std::move(cells)), _file(std::move(file)), _number(number), _firstColumn(firstColumn) {
    while (!_cells.empty() && _cells.back().empty()) _cells.pop_back();
}

Cell SheetRow::operator[](int column) const {
    const Cell cell = Optional(column);
    if (!Has(column)) cell.Reject("the row ends before this column");
    return cell;
}

Cell SheetRow::Optional(int column) const {
    // The Cell's column counts from the sheet's A: column 2 of a range that starts at C is 2 + 2 =
    // 4, reported as E.
    return {Has(column) ? _cells[column] : std::string_view{}, _file, _number, _firstColumn + column};
}

} // namespace vg
