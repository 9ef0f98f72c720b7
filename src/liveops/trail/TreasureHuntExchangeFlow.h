#pragma once

#include "base/container/Handler.h"
#include "liveops/trail/TreasureHuntExchange.h"

#include <optional>

namespace vg {

class BasicRewardHandler;
class ForestTrailAnalytics;
class IAnalyticsService;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class RewardGrantService;
class TreasureHuntBoardService;
class TreasureHuntLiveopsService;
class TreasureHuntVisit;

/// The trail's exchange shop, for one visit: its cards, and the quantity asked for each purchase, which is granted
/// and shown once for all its units.
class TreasureHuntExchangeFlow final {
public:
    struct Deps {
        PopupLoader& popups;
        TreasureHuntLiveopsService& feature;
        TreasureHuntBoardService& board;
        TreasureHuntDataRepo& data;
        RewardDisplayService& display;
        const RewardFactory& rewardFactory;
        RewardGrantService& grants;
        Factory<BasicRewardHandler> rewards;
        IAnalyticsService& analytics;
        ForestTrailAnalytics& trailEvents;
    };
    TreasureHuntExchangeFlow(Deps deps, TreasureHuntVisit& visit) : _deps(deps), _visit(visit) {}

    /// Opens the shop, unless the record has nothing to exchange or it is open already.
    Task<> ShowExchange();

private:
    Task<> Buy(int index);
    /// Asks how many units, and buys, grants and shows them.
    Task<> BuyUnits(int index);

    Deps _deps;
    TreasureHuntVisit& _visit;
    std::optional<TreasureHuntExchangeContext> _context;
    std::optional<EventExchangeService> _exchange;
    int _bought = 0;
};

} // namespace vg
