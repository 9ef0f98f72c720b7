#pragma once

namespace vg {

/// The two boards of a ranking: the day's results and those of the whole event or arena week.
enum class LeaderboardType { Daily = 0, Event = 1 };

} // namespace vg
