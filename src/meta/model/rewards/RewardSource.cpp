#include "meta/model/rewards/RewardSource.h"

namespace vg {

std::string_view ToAnalyticsText(RewardSource source) {
    using enum RewardSource;
    switch (source) {
    case DailyReward: return "daily_reward";
    case DailyRewardMilestone: return "daily_reward_milestone";
    case DailyQuest: return "daily_quest";
    case WeeklyQuest: return "weekly_quest";
    case Achievement: return "achievement";
    case SevenDayChallenge: return "7day_reward";
    case StarterPack: return "starter_pack";
    case SeasonPass: return "season_pass";
    case VeilgateBounty: return "veilgate_bounty";
    case SkyScraperReward: return "skyscraper_reward";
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
