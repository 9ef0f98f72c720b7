#pragma once

#include "base/time/DateTime.h"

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

} // namespace vg
