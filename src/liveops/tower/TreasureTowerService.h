#pragma once

#include "base/tasks/Task.h"
#include "base/time/TimeSpan.h"
#include "config/tables/TreasureTowerConfig.h"
#include "config/visuals/TreasureTowerViewConfigSo.h"
#include "core/boot/BootListeners.h"
#include "core/util/SeededRandomService.h"
#include "liveops/tower/TreasureTowerPacks.h"
#include "meta/tutorial/UnlockProviders.h"

#include <optional>
#include <string>
#include <vector>

namespace vg {

class IAdmonService;
class IAnalyticsService;
class ITimestampProvider;
class InventoryDataRepo;
class PlayerDataRepo;
class TaskScope;
class TreasureTowerDataRepo;

enum class TreasureTowerCardType { Reward, Fail };

/// One crate of a floor. A reward crate may hold nothing, when the tables have no odds for its room.
struct TreasureTowerCardData {
    std::optional<RewardItem> rewardItem;
    TreasureTowerCardType cardType = TreasureTowerCardType::Reward;
};

/// The tower's rules outside a run: the day's ticket and the advert's, the floors and the crates that a seeded draw
/// lays out on each, the prices of a revive and of an extra crate, and the gem pack that covers a shortfall.
class TreasureTowerService final : public IBootstrapConfigurationCompleted, public ICustomUnlockProvider {
public:
    static constexpr int TicketsPerDay = 1;

    struct Deps {
        TreasureTowerDataRepo& data;
        InventoryDataRepo& inventory;
        const PlayerDataRepo& player;
        ITimestampProvider& clock;
        IAnalyticsService& analytics;
        IAdmonService& ads;
        TaskScope& tasks; ///< The root scope's, so that an advert pays even when its popup is gone.
        const TreasureTowerRemoteConfig& packs;
    };
    explicit TreasureTowerService(Deps deps);

    void OnConfigCompleted(const SheetDatabase& sheets, const RemoteConfig& remote) override;
    FtueTriggerId TriggerId() const override { return FtueTriggerId::TreasureTowerUnlock; }
    bool IsUnlocked() const override;
    /// With the reason when it isn't: the chapter that opens it.
    bool IsFeatureEnabled(std::string& disabledReason) const;

    // Each of these first refills the ticket when a new game day has begun on the trusted clock.
    int GetTicketCount();
    bool HasTickets() { return GetTicketCount() > 0; }
    bool IsRewardAdUsed();
    bool HasRewardedAd() { return !IsRewardAdUsed(); }
    /// Spends one ticket and draws the seed of the run that follows.
    bool TrySpendTicket(std::string_view source);
    /// For an advert watched to its end while `HasRewardedAd` held.
    void GrantAdTicket();
    /// Shows an advert and gives today's extra ticket for it, whatever becomes of the caller. False when nothing was
    /// given.
    Future<bool> WatchAdForTicket();
    std::optional<TimeSpan> TryGetTimeUntilNextRefresh();

    const std::vector<std::string>& GetFloorList() const;
    static RoomCategory GetCategory(std::string_view roomType);
    /// Logs an error for a floor outside the tower.
    std::optional<std::string> TryGetFloorRoomType(int floorIndex) const;
    std::optional<int> TryGetFailCrateCount(int floorIndex) const;
    /// A floor without fail crates, or outside the tower.
    bool IsSafeLevel(int floorIndex) const { return !TryGetFailCrateCount(floorIndex); }
    int GetTreasureCount(std::string_view roomType) const;
    std::optional<std::string> TryGetRewardCategory(std::string_view roomType);
    std::optional<RewardItem> TryGetReward(std::string_view rewardCategory);
    std::vector<std::optional<RewardItem>> GetRewardsForFloor(int floorIndex);
    /// `overrideSafe` turns the fail crates into reward crates, as on a floor protected by a revive.
    std::vector<TreasureTowerCardData> GenerateFloorCards(int floorIndex, bool overrideSafe);
    void ShuffleCards(std::vector<TreasureTowerCardData>& cards);

    /// The price of the revive after so many fails in the run.
    std::optional<int> TryGetRevivePrice(int failCount) const;
    bool Revive(int failCount);
    std::optional<int> TryGetExtraCratePrice(int floorIndex) const;
    bool BuyExtraCrate(int floorIndex);

    const std::vector<TreasureTowerPackConfig>& GetPackConfigs() const;
    /// The smallest pack that covers the need, else the largest; its place in the list beside it.
    std::optional<std::pair<TreasureTowerPackConfig, int>> TryGetPackConfigForAmount(int neededGemAmount) const;
    static int GetGemAmountFromRewards(const std::vector<RewardItem>& rewards);

private:
    void RefreshIfNeeded();
    void ResetRng();
    Task<bool> WatchAd();
    std::optional<RewardItem> DrawCrate(std::string_view roomType);
    bool SpendGems(int price, std::string_view source, std::string_view what);

    Deps _deps;
    const TreasureTowerConfig* _config = nullptr;
    const TreasureTowerRemoteConfig* _remote = nullptr;
    SeededRandomService _rng;
    bool _isWatchingAd = false;
};

} // namespace vg
