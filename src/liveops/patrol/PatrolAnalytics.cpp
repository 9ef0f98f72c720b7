/*
 * Turns a patrol's rewards into one analytics event, whose `type` parameter tells the kinds of
 * claim apart.
 */
#include "liveops/patrol/PatrolAnalytics.h"

#include "meta/model/rewards/IPatrolService.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

void PatrolAnalytics::LogPatrolEvent(std::string_view type, const PatrolRewardResult& rewards,
                                     std::string_view batchId) {
    // Each parameter is sent even when its amount is 0. The duration is the accumulated time in
    // seconds, not in whole hours.
    _deps.analytics.LogEvent("patrol", {{"patrol_id", batchId},
                                        {"type", type},
                                        {"duration", rewards.totalAccumulatedSeconds},
                                        {"rewards_coin", rewards.coins},
                                        {"rewards_xp", rewards.xp},
                                        {"rewards_chest", rewards.chests},
                                        {"chest_type", rewards.chestType}});
}

} // namespace vg
