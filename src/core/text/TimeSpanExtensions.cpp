/*
 * Turns a duration into whole seconds, splits them by division and remainder into units, and sets
 * the result into the caller's wording. The cooldown takes its unit texts from the localization,
 * while the timer writes bare digits.
 */
#include "core/text/TimeSpanExtensions.h"

#include "core/text/Loc.h"
#include "core/text/LocKeys.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;

std::string Surround(std::string time, std::string_view format) {
    constexpr std::string_view placeholder = "{0}";
    const std::size_t at = format.find(placeholder);
    if (at == std::string_view::npos) return time;
    // Only the first placeholder is replaced, and other braces in the format stay as they are.
    return std::string(format).replace(at, placeholder.size(), time);
}

std::string TwoUnits(std::int64_t seconds) {
    if (seconds >= Day) return Loc::Format(LocKeys::TimeDayHour, seconds / Day, seconds % Day / Hour);
    if (seconds >= Hour) return Loc::Format(LocKeys::TimeHourMinute, seconds / Hour, seconds % Hour / Minute);
    return Loc::Format(LocKeys::TimeMinuteSecond, seconds / Minute, seconds % Minute);
}

} // namespace

std::string FormatCooldown(TimeSpan duration, std::string_view format) {
    const std::int64_t seconds = duration.WholeSeconds();
    return seconds > 0 ? Surround(TwoUnits(seconds), format) : std::string();
}

std::string FormatTimer(TimeSpan duration, std::string_view format) {
    // A duration that has run out shows as "0:00", where FormatCooldown gives an empty text.
    const std::int64_t seconds = std::max<std::int64_t>(duration.WholeSeconds(), 0);
    if (seconds < Hour) return Surround(fmt::format("{}:{:02}", seconds / Minute, seconds % Minute), format);
    // 100000 seconds give 27 hours, 46 minutes and 40 seconds; the hours run on past 24.
    return Surround(fmt::format("{}:{:02}:{:02}", seconds / Hour, seconds % Hour / Minute, seconds % Minute), format);
}

} // namespace vg
