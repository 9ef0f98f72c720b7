#include "core/text/NumberFormatter.h"

#include "core/text/Loc.h"
#include "core/text/LocKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vg::NumberFormatter {
namespace {

/// How the player's language writes 12.3 and 12,345.
struct NumberMarks {
    std::string_view decimal;
    std::string_view group;
};

NumberMarks MarksOfLanguage() {
    constexpr std::string_view DecimalCommaLanguages[] = {"de", "es", "fr", "pt", "tr"};
    const std::string code = Loc::LocaleCode();
    if (std::ranges::find(DecimalCommaLanguages, code) == std::end(DecimalCommaLanguages)) return {".", ","};
    // French sets its thousands apart with a blank that never ends a line.
    return {",", code == "fr" ? "\u00A0" : "."};
}

/// How the player's language writes a place in a ranking, and where it sets the sign of a price in dollars.
struct LanguageForms {
    std::string_view code;
    std::string_view ordinal; ///< Around the number; English chooses its ending itself, and French says 1er.
    std::string_view dollars; ///< Around the amount: before it, or after it with a blank.
    /// Around the first and last place of a range, where the language writes its mark once for both; else each place
    /// is written as one, with a dash between them.
    std::string_view ordinalRange = "";
};

// The blanks never end a line. The sign stays a bare "$", which fits where the English price does.
constexpr LanguageForms FormsOfLanguages[] = {{"en", "", "${}"},
                                              {"de", "{}.", "{}\u00A0$"},
                                              {"es", "{}.\u00BA", "{}\u00A0$"},
                                              {"fr", "{}e", "{}\u00A0$"},
                                              {"pt", "{}\u00BA", "${}"},
                                              {"tr", "{}.", "${}"},
                                              {"ja", "{}位", "${}", "{}～{}位"},
                                              {"ko", "{}위", "${}", "{}~{}위"},
                                              {"zh-Hans", "第{}名", "${}", "第{}-{}名"},
                                              {"zh-Hant", "第{}名", "${}", "第{}-{}名"}};

const LanguageForms& FormsOfLanguage() {
    const std::string code = Loc::LocaleCode();
    const auto* forms = std::ranges::find(FormsOfLanguages, code, &LanguageForms::code);
    return forms == std::end(FormsOfLanguages) ? FormsOfLanguages[0] : *forms;
}

std::string EnglishOrdinal(int value) {
    constexpr std::string_view suffixes[] = {"th", "st", "nd", "rd"};
    const int lastDigit = value % 10;
    const bool isTeen = value % 100 / 10 == 1;
    return fmt::format("{}{}", value, suffixes[!isTeen && lastDigit >= 1 && lastDigit <= 3 ? lastDigit : 0]);
}

struct Unit {
    std::int64_t value;
    std::string_view symbol;
};

constexpr std::int64_t SmallestCompact = 10'000;
constexpr Unit Magnitudes[] = {
    {1'000'000'000'000'000, "Q"}, {1'000'000'000'000, "T"}, {1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};
constexpr Unit RomanNumerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                                  {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};

} // namespace

std::string ToCompact(std::int64_t value) {
    if (value >= SmallestCompact)
        for (const auto& [divisor, suffix] : Magnitudes)
            if (value >= divisor) return FormatWithSuffix(value, divisor, suffix);
    return fmt::to_string(value);
}

std::string FormatWithSuffix(std::int64_t value, std::int64_t divisor, std::string_view suffix) {
    const std::int64_t whole = value / divisor;
    const std::int64_t tenths = value % divisor * 10 / divisor;
    return whole >= 100 || tenths <= 0 ? fmt::format("{}{}", whole, suffix)
                                       : fmt::format("{}{}{}{}", whole, MarksOfLanguage().decimal, tenths, suffix);
}

std::string FormatTimeWithSeconds(double totalSeconds) {
    const auto seconds = static_cast<std::int64_t>(totalSeconds);
    const std::int64_t minutes = seconds % 3600 / 60;
    return seconds < 3600 ? Loc::Format(LocKeys::TimeMinuteSecond, minutes, seconds % 60)
                          : Loc::Format(LocKeys::TimeHourMinute, seconds / 3600, minutes);
}

std::string ToOrdinal(int value) {
    const LanguageForms& forms = FormsOfLanguage();
    if (forms.code == "fr" && value == 1) return "1er";
    if (forms.ordinal.empty()) return EnglishOrdinal(value);
    return fmt::format(fmt::runtime(forms.ordinal), value);
}

std::string ToOrdinalRange(int first, int last) {
    if (first == last) return ToOrdinal(first);
    const LanguageForms& forms = FormsOfLanguage();
    if (!forms.ordinalRange.empty()) return fmt::format(fmt::runtime(forms.ordinalRange), first, last);
    return fmt::format("{} - {}", ToOrdinal(first), ToOrdinal(last));
}

std::string ToPrice(double amount, std::string_view currency) {
    const auto cents = static_cast<std::int64_t>(std::llround(std::abs(amount) * 100));
    const std::string number = fmt::format("{}{}{}{:02}", amount < 0 ? "-" : "", ToGrouped(cents / 100),
                                           MarksOfLanguage().decimal, cents % 100);
    if (currency != "USD") return fmt::format("{}\u00A0{}", number, currency);
    return fmt::format(fmt::runtime(FormsOfLanguage().dollars), number);
}

std::string ToGrouped(std::int64_t value) {
    std::string digits =
        std::to_string(value < 0 ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    const std::string_view group = MarksOfLanguage().group;
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), group);
    return value < 0 ? "-" + digits : digits;
}

std::string ToRoman(int value) {
    if (value < 1) return fmt::to_string(value);
    std::string numeral;
    std::int64_t rest = value;
    for (const auto& [worth, symbol] : RomanNumerals)
        for (; rest >= worth; rest -= worth) numeral += symbol;
    return numeral;
}

} // namespace vg::NumberFormatter
