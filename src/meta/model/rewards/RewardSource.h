#pragma once

#include <string_view>

namespace vg {

/// Where a grant comes from. A feature of its own (a timed event, a side mode, an offer) names its sources in words
/// beside its code, in the text that analytics hears, and grants with that. The race's and the arena's stay here
/// because their mails carry a source of this list, and the inbox pays a claim of many mails one source after another
/// in this list's order.
enum class RewardSource {
    DailyReward,
    DailyRewardMilestone,
    DailyQuest,
    WeeklyQuest,
    Achievement,
    SevenDayChallenge,
    SeasonPass,
    RushArenaDaily,
    RushArenaPeriodic,
    PvpArenaDaily,
    PvpArenaWeekly,
    Cheat
};

/// "unknown" for a number that is no source.
std::string_view ToAnalyticsText(RewardSource source);

} // namespace vg
