#pragma once

#include "base/tasks/Task.h"
#include "base/time/DateTime.h"

#include <array>
#include <cstdint>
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

    /// The patrol's coins of the hour now, so many times over.
    [[nodiscard]] int GetReward(const CoinPack& pack) const;
    [[nodiscard]] int GetButton1Reward() const { return GetReward(Packs[0]); }
    [[nodiscard]] int GetButton2Reward() const { return GetReward(Packs[1]); }
    [[nodiscard]] int GetButton3Reward() const { return GetReward(Packs[2]); }
    [[nodiscard]] std::int64_t GetButton1RewardForView() const { return GetButton1Reward(); }
    [[nodiscard]] std::int64_t GetButton2RewardForView() const { return GetButton2Reward(); }
    [[nodiscard]] std::int64_t GetButton3RewardForView() const { return GetButton3Reward(); }
    [[nodiscard]] static constexpr int GetButton1Cost() { return Packs[0].gemCost; }
    [[nodiscard]] static constexpr int GetButton2Cost() { return Packs[1].gemCost; }
    [[nodiscard]] static constexpr int GetButton3Cost() { return Packs[2].gemCost; }

    [[nodiscard]] CoinButtonState GetButton0State(DateTime utcNow) const;
    [[nodiscard]] int GetAdClaimsRemaining(DateTime utcNow) const;
    [[nodiscard]] bool CanClaimWithAd(DateTime utcNow) const { return GetAdClaimsRemaining(utcNow) > 0; }

    // Each of these gives false when it has changed nothing.
    bool ClaimFreeCoins(DateTime utcNow);
    /// Pays once the advert has been watched, whatever becomes of the caller.
    Future<bool> WatchAdForCoins(DateTime utcNow);
    // The three packs for gems; each says so when gems are short.
    bool BuyCoinsWithGems() { return BuyPack(Packs[0]); }
    bool BuyButton2Coins() { return BuyPack(Packs[1]); }
    bool BuyButton3Coins() { return BuyPack(Packs[2]); }
    [[nodiscard]] bool CanAffordWithGems(const CoinPack& pack) const;

private:
    bool BuyPack(const CoinPack& pack);
    Task<bool> WatchAd(DateTime utcNow);
    void PayOut(const CoinPack& pack, std::string_view source);

    Deps _deps;
    bool _isShowingAd = false;
};

} // namespace vg
