/*
 * Claims each milestone that is still claimable, hands all their rewards to one reward handler,
 * and completes the event only once that handler has finished. With nothing to claim it completes
 * at once.
 */
#include "liveops/wheel/ItemWheelSettleHandler.h"

#include "base/log/GameLogger.h"
#include "data/events/ILiveopsService.h"
#include "liveops/wheel/ItemWheelAnalytics.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelMilestoneService.h"
#include "meta/kit/rewards/RewardHandlers.h"

#include <optional>
#include <vector>

namespace vg {

Task<> ItemWheelSettleHandler::Execute() {
    std::vector<Reward> all;
    const auto& steps = _deps.milestones.GetSteps();
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        if (_deps.milestones.GetState(i) != EventMilestoneState::Claimable) continue;
        // Copied before TryClaim, so the report describes the step as it stood before the claim. A
        // claim that grants nothing is neither reported nor shown.
        const std::vector<RewardItem> configured = steps[i].rewards;
        const int required = steps[i].spinsRequired;
        if (std::optional<std::vector<Reward>> granted = _deps.milestones.TryClaim(i); granted && !granted->empty()) {
            _deps.analytics.LogMilestoneClaim(required, configured);
            all.insert(all.end(), granted->begin(), granted->end());
        }
    }
    if (!all.empty()) co_await _deps.rewards.Create()->Execute(std::move(all));
    _deps.liveops.TryComplete(ItemWheelLiveopsService::Type);
    GameLogger::Log("ITEM_WHEEL", "[ItemWheel] Pending rewards claimed, event completed");
}

} // namespace vg
