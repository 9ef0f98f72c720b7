#pragma once

#include <string>
#include <string_view>

namespace vg {

/// Makes a text safe as data inside a link: every byte but the unreserved characters of RFC 3986 becomes "%XX".
inline std::string PercentEncode(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view HexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (Unreserved.find(character) != Unreserved.npos)
            encoded += character;
        else
            encoded += {'%', HexDigits[byte >> 4], HexDigits[byte & 0xF]};
    }
    return encoded;
}

} // namespace vg
