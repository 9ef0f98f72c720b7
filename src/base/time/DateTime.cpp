/*
 * Converts between points in time, calendar fields and text. Parsing runs a FieldReader over the
 * text from left to right; a mismatch is remembered rather than reported at once, so the callers
 * check ReadEverything at the end. Fields refuses impossible dates before a DateTime is made from
 * them. Going the other way, the calendar getters derive their values from the day count or the
 * time of day, and AppendTo splits a pattern into runs that FormatField writes.
 */
#include "base/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <span>

namespace vg {
namespace {

namespace chrono = std::chrono;

// Serves both reading and writing, so the spelling and order here fix what ParseHttpDate accepts.
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Starts with Sunday because FormatField uses the weekday as an index, and Weekday counts from
// Sunday as 0.
constexpr std::array<std::string_view, 7> DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

chrono::sys_days DayOf(DateTime time) {
    // Rounds down rather than toward zero, so a moment before 1970 falls on its own day and not on
    // the next.
    return chrono::floor<chrono::days>(
        chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(time.ToUnixMilliseconds())));
}

// The result may be a day that doesn't exist; Fields::ToDateTime asks ok().
chrono::year_month_day CalendarDay(int year, int month, int day) { return chrono::year(year) / month / day; }

/// Reads fixed-width fields from the front of a text. One mismatch spoils the whole read.
class FieldReader final {
public:
    explicit FieldReader(std::string_view text) : _rest(text) {}

    // For optional parts: a mismatch consumes nothing and leaves the read valid, unlike Expect.
    bool Accept(std::string_view word) {
        if (!_rest.starts_with(word)) return false;
        _rest.remove_prefix(word.size());
        return true;
    }
    void Expect(std::string_view word) { _valid &= Accept(word); }
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int Number(int digits) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, _rest.remove_prefix(1)) value = value * 10 + (_rest.front() - '0');
        // Too few digits spoil the read: "7:" fails as a two-digit field. Further digits stay for
        // the next field, which then has to fit them.
        _valid &= digits == 0;
        return value;
    }
    int NumberAfter(std::string_view separator, int digits) {
        Expect(separator);
        return Number(digits);
    }
    int OneOf(std::span<const std::string_view> names) {
        // The search itself consumes the name that matches. With no match the index returned is
        // one past the last name, and the read is spoiled.
        const auto found = std::ranges::find_if(names, [this](std::string_view name) { return Accept(name); });
        _valid &= found != names.end();
        return static_cast<int>(found - names.begin());
    }

    bool ReadEverything() const { return _valid && _rest.empty(); }

private:
    std::string_view _rest;
    bool _valid = true;
};

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    std::optional<DateTime> ToDateTime() const {
        // Refuses 30 February, hour 24 and second 60 instead of letting them roll over.
        if (!CalendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
        return DateTime(year, month, day, hour, minute, second);
    }
};

TimeSpan ReadFraction(FieldReader& reader) {
    double seconds = 0;
    if (reader.Accept("."))
        for (double place = 0.1; reader.AtDigit(); place /= 10) seconds += place * reader.Number(1);
    return TimeSpan::FromSeconds(seconds);
}

TimeSpan ReadZoneOffset(FieldReader& reader) {
    const int sign = reader.Accept("+") ? 1 : reader.Accept("-") ? -1 : 0;
    // No zone at all counts as UTC, just like "Z".
    if (sign == 0) {
        reader.Accept("Z");
        return {};
    }
    // Read in a statement of its own because the operands of a sum have no fixed order of
    // evaluation, and the hours come first in the text.
    const int hours = reader.Number(2);
    return TimeSpan::FromMinutes(sign * (hours * 60 + reader.NumberAfter(":", 2)));
}

std::string FormatField(DateTime time, char letter, std::size_t width) {
    const auto padded = [width](std::int64_t value) { return fmt::format("{:0{}}", value, width); };
    switch (letter) {
    // "yy" keeps the last two digits, so 2024 gives "24"; longer runs write the full year, padded
    // to the width.
    case 'y': return padded(width <= 2 ? time.Year() % 100 : time.Year());
    case 'M': return width >= 3 ? std::string(MonthNames[time.Month() - 1]) : padded(time.Month());
    case 'd': return width >= 3 ? std::string(DayNames[static_cast<int>(time.Weekday())]) : padded(time.Day());
    case 'H': return padded(time.Hour());
    case 'm': return padded(time.Minute());
    case 's': return padded(time.Second());
    // Cuts the three millisecond digits from the right: 7 ms is "007", so "ff" gives "00". More
    // than three letters still give three digits.
    case 'f': return fmt::format("{:03}", time.TimeOfDay().TotalMilliseconds() % 1000).substr(0, width);
    // Separators such as ":" and "-" come through here and are repeated as they stand.
    default: return std::string(width, letter);
    }
}

} // namespace

// The fields aren't checked here; the parsers do so beforehand in Fields::ToDateTime.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : _sinceEpoch(TimeSpan::FromDays(
                      static_cast<double>(chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count())) +
                  TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second)) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    FieldReader reader(text);
    // Braces guarantee evaluation from left to right, which these reads depend on.
    Fields fields{reader.Number(4), reader.NumberAfter("-", 2), reader.NumberAfter("-", 2)};
    TimeSpan adjustment;
    // A date alone is accepted and means midnight.
    if (reader.Accept("T") || reader.Accept(" ")) {
        fields.hour = reader.Number(2);
        fields.minute = reader.NumberAfter(":", 2);
        if (reader.Accept(":")) fields.second = reader.Number(2);
        adjustment = ReadFraction(reader);
        // Local time minus its offset is UTC: 12:00+02:00 becomes 10:00.
        adjustment -= ReadZoneOffset(reader);
    }
    const auto time = fields.ToDateTime();
    if (!time || !reader.ReadEverything()) return std::nullopt;
    return *time + adjustment;
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    FieldReader reader(text);
    Fields fields;
    // Some weekday name has to be there, but it isn't compared with the date.
    reader.OneOf(DayNames);
    fields.day = reader.NumberAfter(", ", 2);
    reader.Expect(" ");
    // OneOf counts from 0, months from 1.
    fields.month = reader.OneOf(MonthNames) + 1;
    fields.year = reader.NumberAfter(" ", 4);
    fields.hour = reader.NumberAfter(" ", 2);
    fields.minute = reader.NumberAfter(":", 2);
    fields.second = reader.NumberAfter(":", 2);
    reader.Expect(" GMT");
    return reader.ReadEverything() ? fields.ToDateTime() : std::nullopt;
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Rounds down, so 1 ms before 1970 is second -1 and not 0.
    return chrono::floor<chrono::seconds>(chrono::milliseconds(ToUnixMilliseconds())).count();
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(chrono::year_month_day(DayOf(*this)).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(chrono::year_month_day(DayOf(*this)).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay().WholeSeconds() / 3600); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay().WholeSeconds() / 60 % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay().WholeSeconds() % 60); }
DayOfWeek DateTime::Weekday() const { return static_cast<DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding()); }
DateTime DateTime::Date() const {
    return DateTime().AddDays(static_cast<double>(DayOf(*this).time_since_epoch().count()));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    AppendTo(text, pattern);
    return text;
}

void DateTime::AppendTo(std::string& text, std::string_view pattern) const {
    while (!pattern.empty()) {
        const char letter = pattern.front();
        if (letter == '\'') {
            // Quoted text is copied without its quotes, so 'T' writes a plain T. A quote that is
            // never closed runs to the end of the pattern.
            const std::size_t close = std::min(pattern.find('\'', 1), pattern.size());
            text += pattern.substr(1, close - 1);
            pattern.remove_prefix(std::min(close + 1, pattern.size()));
        } else {
            // A run of one letter is one field, so "HHmm" needs no separator.
            const std::size_t width = std::min(pattern.find_first_not_of(letter), pattern.size());
            text += FormatField(*this, letter, width);
            pattern.remove_prefix(width);
        }
    }
}

} // namespace vg
