#pragma once

#include "base/tasks/Task.h"

#include <string_view>

namespace vg {

class EnergyRepo;
class EnergyService;
class IAdmonService;
class IAnalyticsService;
class ITimestampProvider;
class InventoryDataRepo;
class RewardCollectionService;
class Router;
class TaskScope;

/// How asking for energy by an advert ended.
enum class EnergyAdResult { Rewarded, NotRewarded, NoClaimsLeft, AdNotReady };

/// Sells energy: for an advert a few times each game day, and for gems without a limit.
class EnergyRefillService final {
public:
    struct Deps {
        EnergyService& energy;
        EnergyRepo& claims;
        InventoryDataRepo& inventory;
        RewardCollectionService& collection;
        IAdmonService& ads;
        IAnalyticsService& analytics;
        ITimestampProvider& clock;
        Router& router;
        TaskScope& tasks;
    };
    explicit EnergyRefillService(Deps deps) : _deps(deps) {}

    int GetRemainingClaims() const;
    /// Pays even if the caller is gone by then. A second call during the advert is `NotRewarded` at once.
    Future<EnergyAdResult> ClaimWithAd();
    /// Without the gems, the player is offered the shop.
    bool TryBuyWithGems();

private:
    Task<EnergyAdResult> WatchAd();
    bool IsNewDay() const;
    void Credit(int amount, std::string_view source);

    Deps _deps;
    bool _isWatchingAd = false;
};

} // namespace vg
