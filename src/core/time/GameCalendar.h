#pragma once

#include "base/time/DateTime.h"

#include <cstdint>

namespace vg {

/// The hour (UTC) at which dailies reset.
inline constexpr int GameDayStartHour = 16;

/// The start of the game day that contains `utcNow`.
inline DateTime GetGameDayStart(DateTime utcNow) {
    return utcNow.AddHours(-GameDayStartHour).Date().AddHours(GameDayStartHour);
}

/// The start of the game week that contains `utcNow`: the start of a Monday's game day.
inline DateTime GetGameWeekStart(DateTime utcNow) {
    const DateTime dayStart = GetGameDayStart(utcNow);
    const int daysSinceMonday = (static_cast<int>(dayStart.Weekday()) + 6) % 7;
    return dayStart.AddDays(-daysSinceMonday);
}

/// Puts a time that a run stored while the game's clock held a time it has since let go of back to `latest`, so that
/// what it counted is counted for now, and a daily count begins again at the next game day. True when it was ahead.
/// 0 is no time, never one ahead, even of the game day of a flat clock battery's first hours of 1970, which began
/// before it.
inline bool PullBack(std::int64_t& stored, DateTime latest) {
    if (stored == 0 || stored <= latest.ToUnixSeconds()) return false;
    stored = latest.ToUnixSeconds();
    return true;
}

} // namespace vg
