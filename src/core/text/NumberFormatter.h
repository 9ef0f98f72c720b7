#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Numbers as every screen shows them.
namespace vg::NumberFormatter {

/// 9999, 10K, 12.3K, 999K, 1M and so on. Always cut, never rounded up, so the player can afford what they see.
/// The decimal mark is the player's language's: German reads 12,3K.
std::string ToCompact(std::int64_t value);
/// `value / divisor` with one decimal at most (none from 100 up), then the suffix.
std::string FormatWithSuffix(std::int64_t value, std::int64_t divisor, std::string_view suffix);
/// Localized hours and minutes or, under an hour, minutes and seconds.
std::string FormatTimeWithSeconds(double totalSeconds);
/// A place in a ranking as the player's language writes it: 1st, 2nd and 11th in English, 16. in German, 16位 in
/// Japanese.
std::string ToOrdinal(int value);
/// The places from `first` to `last`: 16th - 30th in English, 第16-30名 in Chinese; one place alone when they are one.
std::string ToOrdinalRange(int first, int last);
/// A price with its currency as the player's language writes it: $1.99 in English, 1,99 $ in German. A currency other
/// than dollars is named by its code.
std::string ToPrice(double amount, std::string_view currency);
/// With the player's language's mark between each three digits: 12,345, or 12.345 in German.
std::string ToGrouped(std::int64_t value);
/// Values below 1 stay decimal.
std::string ToRoman(int value);

} // namespace vg::NumberFormatter
