/*
 * Builds the wheel's analytics events from the live cycle and the stored wheel data. The two wheel
 * loggers and the milestone logger start from the same base parameters and append their own before
 * sending. Values are read at the time of the call, so a caller that logs after a spin or a claim
 * reports the state that it left behind.
 */
#include "liveops/wheel/ItemWheelAnalytics.h"

#include "data/events/ILiveopsService.h"
#include "data/events/ItemWheelDataRepo.h"
#include "data/events/LiveopsDataRepo.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {
namespace {

// The shared head of each event; `chips` is the balance left, not the price of the action.
AnalyticsParameters Cycle(const LiveopsCycleState& cycle, const ItemWheelData& wheel, std::string_view type) {
    return {{"item_wheel_id", cycle.seasonId},
            {"item_wheel_index", cycle.displayIndex},
            {"item_wheel_unique_id", cycle.liveopsId},
            {"item_wheel_seed", wheel.seed},
            {"type", type},
            {"playable_curr_count", wheel.chips}};
}

} // namespace

void ItemWheelAnalytics::LogWheel(std::string_view type) const {
    const ItemWheelData& wheel = _deps.data.GetData();
    AnalyticsParameters parameters = Cycle(_deps.liveops.GetCycleState(ItemWheelLiveopsService::Type), wheel, type);
    parameters.push_back({"playable_curr_used", wheel.totalChipsSpent});
    parameters.push_back({"milestone_point", wheel.totalSpins});
    _deps.analytics.LogEvent("item_wheel_event", std::move(parameters));
}

// Has the same fields as `LogWheel` plus the reward. The handler logs a ten-spin in one go after
// the spin has been made, so its ten events share the same totals and differ by reward.
void ItemWheelAnalytics::LogLanding(std::string_view type, std::string_view rewardId, int rewardAmount) const {
    const ItemWheelData& wheel = _deps.data.GetData();
    AnalyticsParameters parameters = Cycle(_deps.liveops.GetCycleState(ItemWheelLiveopsService::Type), wheel, type);
    parameters.push_back({"playable_curr_used", wheel.totalChipsSpent});
    parameters.push_back({"milestone_point", wheel.totalSpins});
    parameters.push_back({"reward_id", rewardId});
    parameters.push_back({"reward_amount", rewardAmount});
    _deps.analytics.LogEvent("item_wheel_event", std::move(parameters));
}

// Here `milestone_point` is the step's threshold, not the player's total spins. A step at 50 spins
// with two rewards sends two events, both with 50; an empty list sends none.
void ItemWheelAnalytics::LogMilestoneClaim(int spinsRequired, const std::vector<RewardItem>& rewards) const {
    const ItemWheelData& wheel = _deps.data.GetData();
    const LiveopsCycleState cycle = _deps.liveops.GetCycleState(ItemWheelLiveopsService::Type);
    for (const RewardItem& reward : rewards) {
        AnalyticsParameters parameters = Cycle(cycle, wheel, "claim");
        parameters.push_back({"milestone_point", spinsRequired});
        parameters.push_back({"milestone_reward_id", reward.type});
        parameters.push_back({"milestone_amount", reward.amount});
        _deps.analytics.LogEvent("item_wheel_milestone", std::move(parameters));
    }
}

} // namespace vg
