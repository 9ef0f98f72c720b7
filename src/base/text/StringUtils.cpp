/*
 * Trims, splits, joins, replaces, recases and parses UTF-8 text. The plain case functions work
 * byte by byte and touch ASCII letters only, while the one that takes a language decodes to
 * characters, maps each and encodes again. The number parsers all go through ParseWhole and report
 * bad input as an empty optional.
 */
#include "base/text/StringUtils.h"

#include "base/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vg {
namespace {

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

/// The capital of a Latin letter from the blocks that the shipped languages write in.
constexpr char32_t LatinCapital(char32_t c) {
    if (c < 0x80) return Upper(static_cast<char>(c));
    // These capitals lie 0x20 lower. 0xF7 is the division sign, which would otherwise turn into
    // the multiplication sign.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    // Latin Extended-A pairs its letters capital first, but for the two runs that start a pair on an odd number.
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool pairs = (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177) || oddPairs;
    // In ordinary pairs the small letter is odd: 0x101 gives 0x100. In the odd runs it is even:
    // 0x142 gives 0x141.
    if (pairs && (c % 2 == 0) == oddPairs) return c - 1;
    return c;
}

template <class T> std::optional<T> ParseWhole(std::string_view text) {
    text = StringUtils::Trim(text);
    // from_chars takes a minus but no plus. The plus of "+-5" is left in place so that the text
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses empty text, overflow and trailing characters as in "12px", and also the "inf" and
    // "nan" that from_chars reads as floating-point numbers.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::string_view StringUtils::Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // In an all-blank text nothing is found, so the whole length is removed; below, npos + 1 wraps
    // to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string_view> StringUtils::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.push_back(text.substr(0, at));
    pieces.push_back(text);
    return pieces;
}

std::string StringUtils::Join(std::span<const std::string> values, std::string_view separator) {
    std::string joined;
    for (const std::string& value : values) {
        // Compares addresses, not contents, so a later value equal to the first still gets its
        // separator.
        if (&value != values.data()) joined += separator;
        joined += value;
    }
    return joined;
}

std::string StringUtils::JoinWithOr(std::span<const std::string> values) {
    // Also keeps an empty list away from back() and from a size of 0 - 1.
    if (values.size() < 2) return Join(values, "");
    return Join(values.first(values.size() - 1), ", ") + " or " + values.back();
}

std::string StringUtils::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match at 0 forever. Replacements aren't searched again: "aaa" with
    // "aa" turned to "a" gives "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced += text;
}

std::string StringUtils::ToLower(std::string_view text) {
    std::string lower(text);
    // Bytes from 0x80 up pass unchanged, so multi-byte characters stay whole.
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

std::string StringUtils::ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

std::string StringUtils::ToUpper(std::string_view text, std::string_view language) {
    const bool isTurkic = language == "tr" || language == "az";
    std::u32string upper;
    for (const char32_t c : DecodeUtf8(text)) {
        // One letter becomes two here, which LatinCapital, returning a single character, can't
        // express.
        if (c == U'ß')
            upper += U"SS";
        else
            upper += isTurkic && c == U'i' ? U'İ' : LatinCapital(c);
    }
    return EncodeUtf8(upper);
}

bool StringUtils::EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::optional<int> StringUtils::ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<std::int64_t> StringUtils::ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }
std::optional<float> StringUtils::ParseFloat(std::string_view text) { return ParseWhole<float>(text); }
std::optional<double> StringUtils::ParseDouble(std::string_view text) { return ParseWhole<double>(text); }

bool CharUtils::IsEnglishAlphanumeric(std::string_view text) {
    // The bytes of a multi-byte character are neither letters nor digits, so "é" gives false.
    return std::ranges::all_of(text, [](unsigned char c) { return IsEnglishAlphanumeric(c); });
}

} // namespace vg
