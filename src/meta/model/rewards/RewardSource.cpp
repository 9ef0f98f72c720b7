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
    case SeasonPass: return "season_pass";
    case RushArenaDaily: return "rush_arena_daily";
    case RushArenaPeriodic: return "rush_arena_periodic";
    case PvpArenaDaily: return "pvp_arena_daily";
    case PvpArenaWeekly: return "pvp_arena_weekly";
    case Cheat: return "cheat";
    }
    return "unknown";
}

} // namespace vg
