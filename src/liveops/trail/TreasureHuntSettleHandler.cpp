/*
 * Pays out what an ended trail still owes and then completes the event. Milestones are claimed
 * first, then the leftover points go through the exchange, and both add to one list that is shown
 * once. Completion waits for that showing and comes last.
 */
#include "liveops/trail/TreasureHuntSettleHandler.h"

#include "base/log/GameLogger.h"
#include "data/events/ILiveopsService.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/trail/ForestTrailAnalytics.h"
#include "liveops/trail/TreasureHuntExchange.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntMilestoneService.h"
#include "liveops/trail/TreasureHuntRewardSources.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"

namespace vg {

// Asks for the next claimable index afresh after each claim and stops when it is negative. A
// refused claim also ends the loop, since the same index could otherwise come back for ever. The
// result holds the rewards in the order they were claimed, and is empty when nothing was due.
std::vector<Reward> ClaimReachedMilestones(TreasureHuntMilestoneService& milestones,
                                           ForestTrailAnalytics& trailEvents) {
    // Each claim is reported as soon as it is paid, before the next one.
    const auto steps = milestones.GetSteps();
    std::vector<Reward> granted;
    for (int index = milestones.GetNextClaimableIndex(); index >= 0; index = milestones.GetNextClaimableIndex()) {
        const std::optional<std::vector<Reward>> claimed = milestones.TryClaim(index);
        if (!claimed) break;
        granted.insert(granted.end(), claimed->begin(), claimed->end());
        // The steps were read once before the claims. An index beyond them is still paid and
        // returned, but not reported.
        if (index < static_cast<int>(steps.size()))
            trailEvents.LogMilestoneClaim(steps[index].pointsRequired, steps[index].reward.type,
                                          steps[index].reward.amount);
    }
    return granted;
}

Task<> TreasureHuntSettleHandler::Execute() {
    std::vector<Reward> granted = ClaimReachedMilestones(_deps.milestones, _deps.trailEvents);
    // Without an active config the exchange is skipped, yet the milestones claimed above are still
    // shown and the event is still completed.
    if (const TreasureHuntEventConfig* config = _deps.feature.GetActiveConfig()) {
        TreasureHuntExchangeContext context(_deps.data, config->exchangeItems, &_deps.analytics, &_deps.trailEvents);
        EventExchangeService exchange(context);
        // Each unit bought is granted by itself, as the trail's own reward.
        std::size_t paidCount = 0;
        SpendLeftoverPoints(exchange, [&](const RewardItem& bought) {
            // The list takes what Grant returns, not the item bought, so paidCount counts rewards
            // rather than units: a unit that came back as two rewards would add 2.
            const std::vector<Reward> paid =
                _deps.grants.Grant({_deps.rewardFactory.Create(bought)}, TreasureHuntRewardSources::TreasureHunt);
            granted.insert(granted.end(), paid.begin(), paid.end());
            paidCount += paid.size();
        });
        GameLogger::Log("FOREST_TRAIL",
                        "[ForestTrail] Auto-spent event points — {0} rewards granted, {1} points remaining", paidCount,
                        _deps.data.GetData().eventPoints);
    }
    // The season is let go only once the player has seen what it paid.
    if (!granted.empty()) co_await _deps.rewards.Create()->Execute(std::move(granted));
    _deps.liveops.TryComplete(TreasureHuntLiveopsService::Type);
}

} // namespace vg
