#pragma once

#include "base/tasks/Task.h"
#include "base/time/DateTime.h"

#include <array>
#include <string_view>

namespace vg {

class CoinsDataRepo;
class IAdmonService;
class IAnalyticsService;
class IPatrolService;
class InventoryDataRepo;
class RewardCollectionService;
class RewardGrantService;
class Router;
class TaskScope;

/// So many hours of the patrol's coins, for gems.
struct CoinPack {
    int hours;
    int gemCost;
    std::string_view source;
};

/// How the smallest pack is had: once a day for nothing, then for a few adverts, then for gems.
enum class CoinButtonState { Free, Ad, Gem };

/// Sells coins, and flies them to the counter.
class CoinsService final {
public:
    static constexpr std::array<CoinPack, 3> Packs{
        {{2, 25, "shop_coin_small"}, {6, 60, "shop_coin_medium"}, {24, 180, "shop_coin_large"}}};

    struct Deps {
        CoinsDataRepo& claims;
        InventoryDataRepo& inventory;
        IPatrolService& patrol;
        RewardGrantService& grants;
        RewardCollectionService& collection;
        IAdmonService& ads;
        IAnalyticsService& analytics;
        Router& router;
        TaskScope& tasks;
    };
    explicit CoinsService(Deps deps) : _deps(deps) {}

    [[nodiscard]] int GetReward(const CoinPack& pack) const;
    [[nodiscard]] CoinButtonState GetFirstPackState(DateTime utcNow) const;
    [[nodiscard]] int GetAdClaimsRemaining(DateTime utcNow) const;

    // Each of these gives false when it has changed nothing.
    bool ClaimFreeCoins(DateTime utcNow);
    /// Pays once the advert has been watched, whatever becomes of the caller.
    Future<bool> WatchAdForCoins(DateTime utcNow);
    /// Says so when gems are short.
    bool BuyCoinsWithGems(const CoinPack& pack);
    [[nodiscard]] bool CanAffordWithGems(const CoinPack& pack) const;

private:
    Task<bool> WatchAd(DateTime utcNow);
    void PayOut(const CoinPack& pack, std::string_view source);

    Deps _deps;
    bool _isShowingAd = false;
};

} // namespace vg
