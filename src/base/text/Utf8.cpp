/*
 * Converts between UTF-8 and whole characters. Decoding takes one character at a time off the
 * front and puts U+FFFD for broken sequences instead of failing.
 */
#include "base/text/Utf8.h"

#include <bit>

namespace vg {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LastCharacter = 0x10FFFF;

} // namespace

char32_t TakeUtf8Character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length; exactly one marks a continuation byte, which
    // can't start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte is not consumed, so the next character can start there.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= LastCharacter ? character : Replacement;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeUtf8Character(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // U+20AC has two trailing bytes: E2, then 82 AC.
        text += static_cast<char>(LeadMarks[trailing] | character >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

} // namespace vg
