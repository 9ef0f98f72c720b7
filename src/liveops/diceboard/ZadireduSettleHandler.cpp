/*
 * Claims what the dice board still owes the player, shows it as one batch of rewards, and then
 * completes the event.
 */
#include "liveops/diceboard/ZadireduSettleHandler.h"

#include "base/log/GameLogger.h"
#include "data/events/ILiveopsService.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/diceboard/ZadireduMilestoneService.h"
#include "meta/kit/rewards/RewardHandlers.h"

#include <optional>
#include <vector>

namespace vg {

Task<> ZadireduSettleHandler::Execute() {
    // Milestones and chest go into one list, so the player sees a single reward flow; without a
    // chest to claim, the list stays as it is.
    std::vector<Reward> granted = _deps.milestones.ClaimAll();
    if (std::optional<std::vector<Reward>> chest = _deps.board.ForceClaimFragmentReward())
        granted.insert(granted.end(), chest->begin(), chest->end());
    // The season is let go only once the player has seen what it paid.
    if (!granted.empty()) co_await _deps.rewards.Create()->Execute(std::move(granted));
    // Also reached when nothing was granted, so an event that owes nothing completes straight
    // away.
    _deps.liveops.TryComplete(ZadireduLiveopsService::Type);
    GameLogger::Log(ZadireduBoardService::Tag, "[Zadiredu] Pending rewards claimed, event completed");
}

} // namespace vg
