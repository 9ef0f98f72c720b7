#pragma once

#include <string_view>

namespace vg {

/// Where a grant comes from. Features without a member here name their source in words.
enum class RewardSource {
    DailyReward,
    DailyRewardMilestone,
    DailyQuest,
    WeeklyQuest,
    Achievement,
    SevenDayChallenge,
    StarterPack,
    SeasonPass,
    ZadireduBoard,
    ZadireduMilestone,
    VeilgateBounty,
    TreasureHunt,
    TreasureHuntExchange,
    TreasureHuntMilestone,
    TreasureHuntTask,
    TreasureHuntTaskAd,
    TreasureHuntPurchase,
    SkyScraperReward,
    ItemWheel,
    ItemWheelMilestone,
    ItemWheelTask,
    ItemWheelTaskAd,
    ItemWheelPurchase,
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
