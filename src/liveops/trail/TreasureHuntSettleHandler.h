#pragma once

#include "base/container/Handler.h"

#include <vector>

namespace vg {

class BasicRewardHandler;
class ForestTrailAnalytics;
class IAnalyticsService;
class ILiveopsService;
class RewardFactory;
class RewardGrantService;
class TreasureHuntDataRepo;
class TreasureHuntLiveopsService;
class TreasureHuntMilestoneService;
struct Reward;

/// Claims every milestone reached, and reports each.
std::vector<Reward> ClaimReachedMilestones(TreasureHuntMilestoneService& milestones, ForestTrailAnalytics& trailEvents);

/// Once the trail has ended, from its badge: claims the milestones reached, spends the points left in the exchange,
/// shows it all once and lets the event finish, also when nothing was paid.
class TreasureHuntSettleHandler final : public Handler {
public:
    struct Deps {
        TreasureHuntLiveopsService& feature;
        TreasureHuntMilestoneService& milestones;
        TreasureHuntDataRepo& data;
        const RewardFactory& rewardFactory;
        RewardGrantService& grants;
        Factory<BasicRewardHandler> rewards;
        IAnalyticsService& analytics;
        ForestTrailAnalytics& trailEvents;
        ILiveopsService& liveops;
    };
    explicit TreasureHuntSettleHandler(Deps deps) : _deps(deps) {}

    Task<> Execute();

private:
    Deps _deps;
};

} // namespace vg
