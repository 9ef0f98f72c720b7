/*
 * Keeps a length of time as a signed count of whole milliseconds, so sums and comparisons are
 * exact integer work. Lengths given as doubles are scaled to milliseconds and pass through one
 * rounding and clamping step; integer milliseconds and the results of the operators skip it.
 * Reading a total in a larger unit divides the count again.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace vg {

/// A signed length of time, exact to the millisecond.
class TimeSpan final {
public:
    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds) { return TimeSpan(milliseconds); }
    static constexpr TimeSpan FromSeconds(double seconds) { return Rounded(seconds * Second); }
    static constexpr TimeSpan FromMinutes(double minutes) { return Rounded(minutes * Minute); }
    static constexpr TimeSpan FromHours(double hours) { return Rounded(hours * Hour); }
    static constexpr TimeSpan FromDays(double days) { return Rounded(days * Day); }

    constexpr std::int64_t TotalMilliseconds() const { return _milliseconds; }
    constexpr double TotalSeconds() const { return static_cast<double>(_milliseconds) / Second; }
    constexpr double TotalMinutes() const { return static_cast<double>(_milliseconds) / Minute; }
    constexpr double TotalHours() const { return static_cast<double>(_milliseconds) / Hour; }
    constexpr double TotalDays() const { return static_cast<double>(_milliseconds) / Day; }

    /// The totals cut toward zero.
    constexpr std::int64_t WholeSeconds() const { return _milliseconds / Second; }
    constexpr std::int64_t WholeDays() const { return _milliseconds / Day; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-_milliseconds); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_milliseconds + other._milliseconds); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_milliseconds - other._milliseconds); }
    constexpr TimeSpan operator*(std::int64_t times) const { return TimeSpan(_milliseconds * times); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    static constexpr std::int64_t Second = 1000;
    static constexpr std::int64_t Minute = 60 * Second;
    static constexpr std::int64_t Hour = 60 * Minute;
    static constexpr std::int64_t Day = 24 * Hour;

    constexpr explicit TimeSpan(std::int64_t milliseconds) : _milliseconds(milliseconds) {}

    /// Lengths come from saves and settings, so absurd ones are clamped well short of overflowing a sum.
    static constexpr TimeSpan Rounded(double milliseconds) {
        // Roughly three million years. A 64-bit count reaches about 9.2e18, so some ninety lengths
        // at this limit can be summed before it overflows.
        constexpr double limit = 1e17;
        // The comparison is negated so that NaN, which compares false with everything, also ends
        // at the lower limit instead of reaching the integer cast, where it would be undefined.
        if (!(milliseconds > -limit)) return TimeSpan(static_cast<std::int64_t>(-limit));
        if (milliseconds > limit) return TimeSpan(static_cast<std::int64_t>(limit));
        // The cast cuts toward zero, so half a millisecond is first added away from zero: 2.5
        // becomes 3 and -2.5 becomes -3.
        return TimeSpan(static_cast<std::int64_t>(milliseconds + (milliseconds < 0 ? -0.5 : 0.5)));
    }

    std::int64_t _milliseconds = 0;
};

} // namespace vg
