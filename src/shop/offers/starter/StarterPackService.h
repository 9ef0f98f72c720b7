#pragma once

#include "base/container/EntryPoints.h"
#include "base/container/Handler.h"
#include "base/time/DateTime.h"
#include "core/actions/ILobbyActionProvider.h"
#include "core/boot/BootListeners.h"
#include "meta/model/rewards/Reward.h"
#include "shop/store/IapService.h"

#include <cstdint>
#include <span>

namespace vg {

class IAnalyticsService;
class ITimestampProvider;
class NewbiePackDataRepo;
class PlayerDataRepo;
class RewardFactory;
class StarterPackHandler;
struct OfferConfig;
struct StarterPackConfig;

enum class DayRewardState { NotPurchased, Locked, Claimable, Claimed };

/// The tiers of the starter pack. A bought tier pays nothing at once: its three days are claimed by hand, from the
/// game day of purchase on, and stay claimable after the sale has ended.
class StarterPackPurchaseService final : public IBootstrapConfigurationCompleted {
public:
    static constexpr int Days = 3;

    struct Deps {
        NewbiePackDataRepo& claims;
        const IapDataRepo& purchases;
        IapService& store;
        RewardGrantService& grants;
        const RewardFactory& rewards;
        ITimestampProvider& clock;
        TaskScope& tasks;
        const StarterPackConfig& section;
    };
    explicit StarterPackPurchaseService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;

    /// Counts up by one at every 16:00 UTC.
    static int GetGameDayIndex(DateTime utc);
    static int GetGameDayIndexFromTimestamp(std::int64_t unixSeconds);
    /// From 1 to 3 for a bought tier, 0 for one that isn't.
    [[nodiscard]] int GetUnlockedDay(std::string_view sku, DateTime now) const;
    [[nodiscard]] bool IsSkuPurchased(std::string_view sku) const;
    [[nodiscard]] DayRewardState GetDayRewardState(std::string_view sku, int day) const;
    /// What was granted; nothing for a day that can't be claimed.
    std::vector<Reward> ClaimDayReward(std::string_view sku, int day);
    [[nodiscard]] bool HasAnyClaimableRewards() const;
    Future<PurchaseResult> Purchase(std::string sku);

    [[nodiscard]] std::span<const OfferConfig> GetTierConfigs() const;
    [[nodiscard]] const OfferConfig* GetTierConfig(std::string_view sku) const;
    [[nodiscard]] std::string GetTierPrice(std::string_view sku) const;

private:
    Task<PurchaseResult> Buy(std::string sku);

    Deps _deps;
    const StarterPackConfig* _config = nullptr;
};

/// When the starter pack goes on sale and ends, its badge, and opening its popup by itself now and then.
class StarterPackService final : public IBootstrapConfigurationCompleted,
                                 public ILobbyActionProvider,
                                 public ITickable {
public:
    struct Deps {
        NewbiePackDataRepo& pack;
        StarterPackPurchaseService& tiers;
        const PlayerDataRepo& player;
        ITimestampProvider& clock;
        Factory<StarterPackHandler> popup;
        const StarterPackConfig& section;
    };
    explicit StarterPackService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;
    void Tick() override;

    [[nodiscard]] bool IsFeatureEnabled() const;
    /// Configured, and the trusted clock answers.
    [[nodiscard]] bool IsTimeAvailable() const;
    /// Some tier has not been bought yet.
    [[nodiscard]] bool HasUnpurchasedOffers() const;
    /// Whether the player has been offered the pack before, told by the chapter and the purchases alone: for a lost
    /// record of the pack in a save that holds no time of reaching its chapter.
    [[nodiscard]] bool HasHadPack(int chapter) const;
    /// The end of the game day that holds `now` plus the offer's days.
    [[nodiscard]] std::int64_t CalculateEndTimestamp(DateTime now) const;
    [[nodiscard]] bool IsExpired(DateTime now) const;
    [[nodiscard]] TimeSpan GetTimeUntilExpiry() const;
    [[nodiscard]] bool ShouldShowBadge() const;

    LobbyActions GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) override;
    void RecordAutoPopupShown();

private:
    void EvaluateUnlockConditions();
    void BringBackAnEndAhead();
    Task<> OpenPopup();

    Deps _deps;
    const StarterPackConfig* _config = nullptr;
};

} // namespace vg
