#pragma once

#include <string>
#include <string_view>

namespace vg {

/// Makes a text safe as data inside a link: every byte but the unreserved characters of RFC 3986, and those of
/// `alsoKept`, becomes "%XX".
inline std::string PercentEncode(std::string_view text, std::string_view alsoKept = {}) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view HexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (Unreserved.find(character) != Unreserved.npos || alsoKept.find(character) != alsoKept.npos)
            encoded += character;
        else
            encoded += {'%', HexDigits[byte >> 4], HexDigits[byte & 0xF]};
    }
    return encoded;
}

/// The text that `PercentEncode` was given. A "%" that two hexadecimal digits don't follow stays as it is.
inline std::string PercentDecode(std::string_view text) {
    const auto digit = [](char character) {
        if (character >= '0' && character <= '9') return character - '0';
        if (character >= 'A' && character <= 'F') return character - 'A' + 10;
        if (character >= 'a' && character <= 'f') return character - 'a' + 10;
        return -1;
    };
    std::string decoded;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const int high = index + 2 < text.size() && text[index] == '%' ? digit(text[index + 1]) : -1;
        const int low = high >= 0 ? digit(text[index + 2]) : -1;
        if (low < 0) {
            decoded += text[index];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        index += 2;
    }
    return decoded;
}

/// A link to a file of this machine, from its absolute path.
inline std::string FileLink(std::string_view absolutePath) { return "file://" + PercentEncode(absolutePath, "/"); }

} // namespace vg
