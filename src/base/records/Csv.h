#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vg {

using CsvRow = std::vector<std::string>;

/// Splits comma-separated text into rows of cells, nothing trimmed. A cell in double quotes may hold commas, line
/// breaks and doubled quotes. A blank line is a row of one empty cell, so rows keep their spreadsheet numbers.
/// Throws an Error that names `source` and the row when a quote is left open or followed by more text.
std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view source);

} // namespace vg
