#pragma once

#include <string>
#include <string_view>

namespace vg {

/// Takes one character off the front of a text that is not empty. Broken bytes read as U+FFFD.
char32_t TakeUtf8Character(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

} // namespace vg
