#pragma once

#include <string_view>

namespace vg {

/// Where a grant comes from. A feature of its own (a timed event, a side mode) names its sources in words beside its
/// code, in the text that analytics hears, and grants with that.
enum class RewardSource {
    DailyReward,
    DailyRewardMilestone,
    DailyQuest,
    WeeklyQuest,
    Achievement,
    SevenDayChallenge,
    StarterPack,
    SeasonPass,
    VeilgateBounty,
    SkyScraperReward,
    LimitedTimeOffer,
    LimitedTimeOfferAd,
    RushArenaDaily,
    RushArenaPeriodic,
    PvpArenaDaily,
    PvpArenaWeekly,
    PiggyBank,
    Cheat
};

/// "unknown" for a number that is no source.
std::string_view ToAnalyticsText(RewardSource source);

} // namespace vg
