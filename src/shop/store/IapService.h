#pragma once

#include "base/container/EntryPoints.h"
#include "base/container/Resolver.h"
#include "base/containers/StringMap.h"
#include "core/boot/BootListeners.h"
#include "meta/model/rewards/Reward.h"
#include "shop/store/IStore.h"

namespace vg {

class IAnalyticsService;
class IStoreSkus;
class ITimestampProvider;
class IapDataRepo;
class KeyValueSettings;
class RewardGrantService;
class Router;
class TaskScope;

/// What a feature made of a delivered product.
struct PurchaseGrant {
    /// What it credited, for the buyer to show.
    std::vector<Reward> rewards;
    /// It can't deliver yet, for want of its configuration, a trusted time or a running season. The product stays
    /// owed, and is offered to it again.
    bool isPending = false;

    static PurchaseGrant Pending() { return {.isPending = true}; }
};

/// A feature that sells something. It hears of every delivery, and grants the contents of its own products.
class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    /// Kept in the save with a delivery that it left pending, so it must not change.
    virtual std::string_view PurchaseListenerName() const = 0;
    /// Ignores, with an empty grant, a product that isn't its own. A listener that can't tell yet whether it is,
    /// says that it is pending.
    virtual PurchaseGrant OnPurchaseCompleted(const std::string& productId) = 0;
};

struct PurchaseStartedEvent {
    std::string productId;
};

/// Ends every purchase that started. For a bundle of gems the id is the store's.
struct PurchaseCompletedEvent {
    std::string productId;
    bool success = false;
    PurchaseFailureReason failureReason = PurchaseFailureReason::None;
};

/// How a purchase ended, for the one who asked for it.
struct PurchaseResult {
    bool success = false;
    /// What the delivery credited, the gems of a bundle included. A part that is pending comes later, unshown.
    std::vector<Reward> rewards;

    explicit operator bool() const { return success; }
};

/// The prices of what is sold for money, and the one place where a purchase is delivered.
class IapService final : public IBootstrapAppLoadedListener,
                         public IBootstrapConfigurationCompleted,
                         public IBootstrapGameReady,
                         public ITickable {
public:
    static constexpr std::string_view NoPrice = "---";

    struct Deps {
        IStore& store;
        IapDataRepo& purchases;
        RewardGrantService& grants;
        List<IPurchaseListener> listeners;
        List<IStoreSkus> offers;
        KeyValueSettings& settings;
        ITimestampProvider& clock;
        IAnalyticsService& analytics;
        IAttributionService& attribution;
        Router& router;
        TaskScope& tasks;
    };
    explicit IapService(Deps deps) : _deps(std::move(deps)) {}

    void OnBootstrapApploaded() override;
    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;
    void OnGameReady() override;
    void Tick() override;

    /// Until the store has answered, the price of the last run.
    [[nodiscard]] std::string GetProductPrice(std::string_view productId) const;
    /// The store has named a price in this run.
    [[nodiscard]] bool IsPriceAvailable(std::string_view productId) const;
    [[nodiscard]] bool ProductsFetched() const { return _productsFetched; }

    /// Succeeds once the product is delivered, which happens whatever becomes of the caller.
    Future<PurchaseResult> Purchase(std::string productId);
    /// None for an order that was delivered before.
    std::optional<std::vector<Reward>> GrantOrder(const StoreOrder& order);

    /// Offers each owed delivery again to the features that owe it. A feature calls it when it becomes able to
    /// deliver; it also runs at configuration, at game ready and whenever the trusted time comes back.
    void RetryPendingDeliveries();
    [[nodiscard]] bool HasPendingDeliveries() const;

private:
    Task<> FetchPrices(std::vector<std::string> skus);
    Task<> RestoreUnfinishedOrders();
    Task<PurchaseResult> RunPurchase(std::string productId);
    void ReportRevenue(const StoreOrder& order);
    void FinishSavedOrders();

    Deps _deps;
    StringMap<StoreProduct> _products;
    bool _productsFetched = false;
    bool _hadTrustedTime = false;
    /// Delivered in this run; the store is told once the save holds them.
    std::vector<std::string> _unfinishedOrders;
};

} // namespace vg
