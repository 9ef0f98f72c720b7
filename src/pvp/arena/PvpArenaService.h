#pragma once

#include "base/Subscription.h"
#include "base/container/EntryPoints.h"
#include "base/signals/Signal.h"
#include "config/remote/ArenaSettings.h"
#include "core/boot/BootListeners.h"
#include "meta/model/rewards/Reward.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/scene/PvpSceneRequest.h"
#include "pvp/sim/IPvpResultSubmitter.h"

#include <optional>

namespace vg {

class IAdmonService;
class IAnalyticsService;
class TaskScope;
class IDeviceClock;
class InventoryDataRepo;
class PlayerDataRepo;
class ProfileService;
class PvpArenaAnalyticsService;
class PvpArenaDataRepo;
class PvpLineupService;
class RewardFactory;
class RewardGrantService;
class Router;
struct PvpMatchDto;

/// The arena's economy and its link to a match: the day's tickets (granted, bought with gems, one for an advert), the
/// price of new rivals, the coupons and the weekly shop. It starts an attack, hands the match its record, and reports
/// how the match went. Every day and week is the arena's, on the server's clock.
class PvpArenaService final : public IBootstrapConfigurationCompleted,
                              public IBootstrapLoginListener,
                              public ITickable,
                              public IPvpResultSubmitter,
                              public IPvpPendingMatch {
public:
    static constexpr double RefreshDebounceSeconds = 1;

    struct Deps {
        ArenaLeagueService& league;
        PvpLineupService& lineup;
        PvpArenaDataRepo& arena;
        PlayerDataRepo& player;
        InventoryDataRepo& inventory;
        ProfileService& profile;
        RewardFactory& rewardFactory;
        RewardGrantService& grants;
        IAnalyticsService& analytics;
        PvpArenaAnalyticsService& arenaAnalytics;
        IAdmonService& ads;
        IDeviceClock& clock;
        Router& router;
        TaskScope& tasks;
    };
    explicit PvpArenaService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheets, const RemoteConfig& remote) override;
    void OnBootstrapLoginCompleted(const std::string& userId) override;
    void Tick() override;

    bool IsFeatureActive() const { return _config && _config->isFeatureActive; }
    int UnlockLevel() const;
    /// The player's level reaches the bar, whether or not the arena is switched on.
    bool IsUnlocked() const;
    /// Switched on and unlocked: the one rule by which the arena opens to the player.
    bool IsOpen() const { return IsFeatureActive() && IsUnlocked(); }
    /// The menu's dot: open to the player, with a ticket to spend.
    bool HasNotification() const { return IsOpen() && HasTickets(); }
    std::string GetInfoTitle() const;
    std::string GetInfoText() const;
    /// How many places at the top of the table move up, and at its foot move down, as the server tells.
    int GetPlayersToPromoteCount() const;
    int GetPlayersToDemoteCount() const;
    /// Board 0 is the day's, 1 the week's.
    std::vector<PvpArenaRewardEntry> GetRewardTiers(LeagueType league, int board) const;

    int GetTicketCount() const;
    bool HasTickets() const { return GetTicketCount() > 0; }
    int GetTicketPurchaseCost() const { return _config ? _config->ticketPurchaseCost : 0; }
    int GetRemainingPurchasesToday() const;
    bool TrySpendTicket(std::string_view source);
    bool TryPurchaseTickets(int quantity, std::string_view source);
    int GetRemainingAdChancesToday() const;
    void GrantAdBonusTicket(std::string_view source);
    /// The advert and its ticket, in the root scope: true when the ticket came.
    Future<bool> WatchAdForTicket();
    /// Until the arena's day ends and the next tickets come.
    std::optional<TimeSpan> TryGetTicketRefreshTimeRemaining() const;

    bool HasFreeRefresh() const;
    int GetRefreshCost() const;
    bool IsRefreshThrottled() const;
    Task<bool> TryRefreshChallengeAsync(std::string source);

    std::int64_t GetPvpArenaCurrency() const;
    /// Coupons earned outside the reward grant, which credits the arena's rewards itself; nothing in the game does so.
    void AddPvpArenaCurrency(std::int64_t amount, std::string_view source);
    std::span<const PvpArenaShopItemEntry> GetShopItems() const;
    int GetShopItemRemaining(const PvpArenaShopItemEntry& item) const;
    bool HasAffordableShopItem() const;
    /// Null for an id that the shop doesn't sell.
    const PvpArenaShopItemEntry* FindShopItem(std::string_view itemId) const;
    /// The rewards granted, or none when nothing was bought.
    std::optional<std::vector<Reward>> TryPurchaseShopItem(std::string_view itemId, int quantity,
                                                           std::string_view source);

    /// Starts the attack on the server and prepares the match. No ticket is spent here.
    Task<bool> TryStartMatchAsync(std::string defenderOwnerId, std::string defenderAvatarKey);
    std::optional<std::string> TakePendingMatchJson() override { return std::exchange(_pendingMatchJson, {}); }
    bool HasPendingMatch() const { return _pendingMatchJson.has_value(); }

    Task<bool> SubmitResultAsync(bool victory) override;
    void AbandonResult() override;
    void RecordRoundResult(int roundNumber, bool playerWon) override;
    void RecordRoundItems(int roundNumber, int heroSlot, std::vector<std::string> itemIds) override;
    /// After a settled submission, and after the player gave up.
    Signal<> ResultSubmitted;

    PvpMatchDto BuildMatchDto(const ArenaAttackStartResponse& run, const std::string& defenderAvatarKey) const;
    /// The arena day's id: the week's start and the day's index, "1767571200_3".
    static std::string DayId(std::int64_t weekTs, int dayIndex);
    /// The week and the day that `DayId` named, in the order of time.
    static std::optional<std::pair<std::int64_t, std::int64_t>> DayOf(std::string_view dayId);

private:
    Task<bool> WatchAd();
    void OnLeagueStateRefreshed();
    void SyncTicketsToArenaDay();
    void SyncShopToWeek();
    void ShowShortOfGems(int cost, std::string context);

    Deps _deps;
    const PvpArenaConfig* _config = nullptr;
    std::int64_t _nextArenaDayEndUnix = 0;
    std::optional<double> _lastRefreshRealtime;
    bool _isRefreshing = false;
    bool _isWatchingAd = false;
    std::optional<std::string> _pendingMatchJson;
    Subscription _stateRefreshed;
};

} // namespace vg
