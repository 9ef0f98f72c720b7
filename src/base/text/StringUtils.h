#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. Case and white space are those of ASCII, unless a function takes a language.
namespace vg::StringUtils {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so an empty text gives one. The pieces view `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> values, std::string_view separator);
/// "a, b or c"
std::string JoinWithOr(std::span<const std::string> values);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// In capitals as a reader of `language` (a code such as "tr") writes them: the accented Latin letters too, German
/// "ß" as "SS", and in Turkish "i" as "İ" and "ı" as "I". Letters of scripts without case stay as they are.
std::string ToUpper(std::string_view text, std::string_view language);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// The whole text must be the number, apart from blanks around it and a leading plus.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace vg::StringUtils

namespace vg::CharUtils {

constexpr bool IsEnglishLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsEnglishDigit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool IsEnglishAlphanumeric(char32_t c) { return IsEnglishLetter(c) || IsEnglishDigit(c); }
/// True for the empty text.
bool IsEnglishAlphanumeric(std::string_view text);

} // namespace vg::CharUtils
