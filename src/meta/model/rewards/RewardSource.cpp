/*
 * Maps each source of a grant to the fixed text that analytics receives, through one switch. The
 * texts are literals, so the returned view stays valid for the whole run.
 */
#include "meta/model/rewards/RewardSource.h"

namespace vg {

// The texts can't be derived from the enumerators: SevenDayChallenge reports "7day_reward", and
// the TreasureHunt sources report "forest_trail" with a suffix. Renaming an enumerator therefore
// leaves the reports alone, while editing a text changes them.
std::string_view ToAnalyticsText(RewardSource source) {
    using enum RewardSource;
    // There is no default case, so a compiler that checks switches can point out a new source
    // without a text. A number cast from outside the enumeration falls through to the last return.
    switch (source) {
    case DailyReward: return "daily_reward";
    case DailyRewardMilestone: return "daily_reward_milestone";
    case DailyQuest: return "daily_quest";
    case WeeklyQuest: return "weekly_quest";
    case Achievement: return "achievement";
    case SevenDayChallenge: return "7day_reward";
    case StarterPack: return "starter_pack";
    case SeasonPass: return "season_pass";
    case ZadireduBoard: return "veilgate_board_event";
    case ZadireduMilestone: return "veilgate_board_event_milestone";
    case VeilgateBounty: return "veilgate_bounty";
    case TreasureHunt: return "forest_trail";
    case TreasureHuntExchange: return "forest_trail_exchange";
    case TreasureHuntMilestone: return "forest_trail_milestone";
    case TreasureHuntTask: return "forest_trail_task";
    case TreasureHuntTaskAd: return "forest_trail_task_ad";
    case TreasureHuntPurchase: return "forest_trail_purchase";
    case SkyScraperReward: return "skyscraper_reward";
    case ItemWheel: return "item_wheel";
    case ItemWheelMilestone: return "item_wheel_milestone";
    case ItemWheelTask: return "item_wheel_task";
    case ItemWheelTaskAd: return "item_wheel_task_ad";
    case ItemWheelPurchase: return "item_wheel_purchase";
    case LimitedTimeOffer: return "limited_time_offer";
    case LimitedTimeOfferAd: return "limited_time_offer_ad";
    case RushArenaDaily: return "rush_arena_daily";
    case RushArenaPeriodic: return "rush_arena_periodic";
    case PvpArenaDaily: return "pvp_arena_daily";
    case PvpArenaWeekly: return "pvp_arena_weekly";
    case PiggyBank: return "piggy_bank";
    case Cheat: return "cheat";
    }
    return "unknown";
}

} // namespace vg
