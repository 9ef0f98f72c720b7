#pragma once

#include "base/Subscription.h"
#include "base/container/EntryPoints.h"
#include "base/container/Handler.h"
#include "base/records/EnumNames.h"
#include "core/actions/ILobbyActionProvider.h"
#include "core/boot/BootListeners.h"
#include "shop/offers/OfferPorts.h"
#include "shop/store/IapService.h"

#include <cstdint>
#include <functional>

namespace vg {

class PiggyBankAnalytics;
class ITimestampProvider;
class PiggyBankDataRepo;
class PlayerDataRepo;
class RewardGrantService;
class Router;
struct EnemyKillsFlushedCommand;
struct PiggyBankConfig;
class PiggyBankHandler;
class TaskScope;

enum class PiggyBankPhase { Locked, Cooldown, Filling, Full, LastChance };
BOOST_DESCRIBE_ENUM(PiggyBankPhase, Locked, Cooldown, Filling, Full, LastChance)

struct PiggyBankState {
    float fillPercent = 0;
    int gemPayout = 0;
    int startGemAmount = 0;
    int fullGemReward = 0;
    bool isFull = false;
    bool isExpired = false;
    std::int64_t remainingBreakSeconds = 0;
};

/// A bank that fills with gems as the player kills enemies, and pays them when it is bought ("broken"). Once full, it
/// waits a while to be broken; then it has a last chance, and empties when that is seen.
class PiggyBankService final : public ITickable,
                               public IBootstrapConfigurationCompleted,
                               public IPiggyBankBannerProvider,
                               public ILobbyActionProvider {
public:
    struct Deps {
        PiggyBankDataRepo& bank;
        const PlayerDataRepo& player;
        ITimestampProvider& clock;
        IapService& store;
        PiggyBankAnalytics& analytics;
        Router& router;
        TaskScope& tasks;
        Factory<PiggyBankHandler> popup;
        const PiggyBankConfig& section;
    };
    explicit PiggyBankService(Deps deps);

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;
    void Tick() override;

    /// Null until the configuration is final, and while it pays nothing.
    [[nodiscard]] const PiggyBankConfig* UsableConfig() const;
    [[nodiscard]] PiggyBankPhase GetPhase() const;
    [[nodiscard]] bool IsUnlocked() const;
    [[nodiscard]] PiggyBankState GetState() const;
    [[nodiscard]] bool CanBreak() const;
    [[nodiscard]] std::string GetBreakPrice() const;

    /// Completes with the purchase; a refused one fails at once.
    Future<PurchaseResult> PurchaseBreak();
    /// The popup has closed: a bank in its last chance empties.
    void AcknowledgeExpiry();
    void AddKills(int amount);

    PiggyBankBannerData GetRunBannerData() override;
    LobbyActions GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) override;

    void LogTapIcon() { LogAnalytics("tap_icon"); }
    void LogLastChanceShown() { LogAnalytics("last_chance_shown"); }

private:
    void TryStampFull();
    void TryClearCooldown();
    void LogAnalytics(std::string_view type, int progress = -1);
    Task<PurchaseResult> Break(std::string productId);
    Task<> OpenPopup();

    Deps _deps;
    const PiggyBankConfig* _config = nullptr;
    bool _purchaseInFlight = false;
    float _runStartFill = -1;
    Subscription _kills;
};

/// Grants the bank's gems when its break is delivered, and empties it.
class PiggyBankPurchaseListener final : public IPurchaseListener, public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        PiggyBankDataRepo& bank;
        RewardGrantService& grants;
        ITimestampProvider& clock;
        const PiggyBankConfig& section;
    };
    explicit PiggyBankPurchaseListener(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;
    std::string_view PurchaseListenerName() const override { return "piggy_bank"; }
    PurchaseGrant OnPurchaseCompleted(const std::string& productId) override;

private:
    Deps _deps;
    const PiggyBankConfig* _config = nullptr;
};

} // namespace vg
