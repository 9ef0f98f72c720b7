#pragma once

#include <string_view>

namespace vg {

/// Where a grant comes from. The numbers are fixed, and the inbox pays a claim of many mails one source after another
/// in their order. A feature may also name a source in words of its own and grant with that text.
enum class RewardSource {
    DailyReward = 0,
    DailyRewardMilestone = 1,
    DailyQuest = 2,
    WeeklyQuest = 3,
    Achievement = 4,
    SevenDayChallenge = 5,
    StarterPack = 6,
    SeasonPass = 7,
    ZadireduBoard = 8,
    ZadireduMilestone = 9,
    VeilgateBounty = 10,
    TreasureHunt = 11,
    TreasureHuntExchange = 12,
    TreasureHuntMilestone = 13,
    TreasureHuntTask = 14,
    TreasureHuntTaskAd = 15,
    TreasureHuntPurchase = 16,
    SkyScraperReward = 17,
    ItemWheel = 18,
    ItemWheelMilestone = 19,
    ItemWheelTask = 20,
    ItemWheelTaskAd = 21,
    ItemWheelPurchase = 22,
    LimitedTimeOffer = 23,
    LimitedTimeOfferAd = 24,
    RushArenaDaily = 25,
    RushArenaPeriodic = 26,
    PvpArenaDaily = 27,
    PvpArenaWeekly = 28,
    PiggyBank = 29,
    Cheat = 30
};

/// "unknown" for a number that is no source.
std::string_view ToAnalyticsText(RewardSource source);

} // namespace vg
