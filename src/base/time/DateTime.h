#pragma once

#include "base/time/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace vg {

/// The days of the week, numbered from Sunday.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and a time of day, exact to the millisecond. It is UTC unless it came from `IDeviceClock::LocalNow`.
/// The default is the Unix epoch, which saves use for "never".
class DateTime final {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime FromUnixSeconds(std::int64_t seconds) {
        return DateTime() + TimeSpan::FromSeconds(static_cast<double>(seconds));
    }
    static constexpr DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
        return DateTime() + TimeSpan::FromMilliseconds(milliseconds);
    }

    /// Reads "2026-03-09" or "2026-03-09T16:00[:00[.250]][Z|+02:00]"; a blank may stand for the T.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads the form of HTTP headers: "Mon, 09 Mar 2026 16:00:00 GMT".
    static std::optional<DateTime> ParseHttpDate(std::string_view text);

    std::int64_t ToUnixSeconds() const;
    constexpr std::int64_t ToUnixMilliseconds() const { return _sinceEpoch.TotalMilliseconds(); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    DayOfWeek Weekday() const;
    /// Midnight at the start of this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    static constexpr std::string_view DefaultPattern = "yyyy-MM-dd HH:mm:ss";
    /// Fields are yyyy, yy, MMM, MM, M, ddd, dd, d, HH, H, mm, ss and fff; text in 'quotes' is copied as it is.
    std::string ToString(std::string_view pattern = DefaultPattern) const;
    /// The same, added to the end of `text`.
    void AppendTo(std::string& text, std::string_view pattern = DefaultPattern) const;

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const {
        DateTime later;
        later._sinceEpoch = _sinceEpoch + span;
        return later;
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime earlier) const { return _sinceEpoch - earlier._sinceEpoch; }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }

private:
    TimeSpan _sinceEpoch;
};

} // namespace vg
