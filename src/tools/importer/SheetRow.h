#pragma once

#include "base/math/Rect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// One cell, and the ways of reading it. Those without a fallback throw an Error that names file, row and column.
class Cell final {
public:
    Cell(std::string_view text, std::string_view file, int row, int column)
        : _text(text), _file(file), _row(row), _column(column) {}

    std::string Text() const { return std::string(_text); }
    /// The same cell without its surrounding blanks.
    Cell Trimmed() const;
    /// "N/A" reads as empty.
    std::string TextUnlessNotApplicable() const;
    bool IsEmpty() const { return _text.empty(); }
    bool IsBlank() const;

    int Int() const;
    int IntOr(int fallback) const;
    float Float() const;
    float FloatOr(float fallback) const;
    double DoubleOr(double fallback) const;
    /// "25%" is 0.25; anything that is no number is 0.
    float Percent() const;

    // The three ways in which the sheets write yes.
    bool IsOne() const { return IntOr(0) == 1; }
    bool IsX() const;
    bool IsTrue() const;

    /// "1.5 to 3". Any other shape is (0, 0).
    Vec2 Range() const;
    /// "2-5", in whole numbers. Any other shape is (0, 0).
    Vec2 Span() const;
    /// "x1-x2,y1-y2".
    std::optional<Rect> Area() const;

    /// The pieces between separators, as they stand. An empty cell and "N/A" have none.
    std::vector<std::string> List(std::string_view separator) const;
    std::vector<std::string> TrimmedList(std::string_view separator) const;

    [[noreturn]] void Reject(std::string_view problem) const;

private:
    /// The two sides of a separator that occurs exactly once.
    std::optional<std::pair<Cell, Cell>> Halves(std::string_view separator) const;

    std::string_view _text;
    std::string_view _file;
    int _row;
    int _column;
};

/// One row of a range, without its trailing empty cells. Columns count from the range's first.
class SheetRow final {
public:
    SheetRow(std::vector<std::string> cells, std::string file, int number, int firstColumn);

    int Size() const { return static_cast<int>(_cells.size()); }
    bool Has(int column) const { return column < Size(); }

    /// Throws when the row ends before this column.
    Cell operator[](int column) const;
    /// An empty cell when the row ends before this column.
    Cell Optional(int column) const;

private:
    std::vector<std::string> _cells;
    std::string _file;
    int _number;
    int _firstColumn;
};

} // namespace vg
