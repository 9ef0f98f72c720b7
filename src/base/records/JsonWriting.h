#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vg::JsonWriting {

// Pieces of JSON text appended as `Json::Dump` writes them, with no tree on the way: for a line that is written again
// and again into a string that keeps its room.

void AppendString(std::string& text, std::string_view value);
void AppendInteger(std::string& text, std::int64_t value);
/// As a `Json` holds it: NaN and the infinities become finite.
void AppendNumber(std::string& text, double value);

} // namespace vg::JsonWriting
