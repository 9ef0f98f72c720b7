#pragma once

#include "base/container/Resolver.h"
#include "base/containers/StringMap.h"
#include "core/boot/BootListeners.h"
#include "shop/store/IStore.h"

namespace vg {

class IAnalyticsService;
class ITimestampProvider;
class IapDataRepo;
class KeyValueSettings;
class RewardGrantService;
class Router;
class TaskScope;

/// A feature that sells something. It hears of every delivery, and grants the contents of its own products.
class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    virtual void OnPurchaseCompleted(const std::string& productId) = 0;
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

/// The prices of what is sold for money, and the one place where a purchase is delivered.
class IapService final : public IBootstrapConfigurationCompleted {
public:
    static constexpr std::string_view NoPrice = "---";

    struct Deps {
        IStore& store;
        IapDataRepo& purchases;
        RewardGrantService& grants;
        List<IPurchaseListener> listeners;
        KeyValueSettings& settings;
        ITimestampProvider& clock;
        IAnalyticsService& analytics;
        IAttributionService& attribution;
        Router& router;
        TaskScope& tasks;
    };
    explicit IapService(Deps deps) : _deps(std::move(deps)) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;

    /// Until the store has answered, the price of the last run.
    [[nodiscard]] std::string GetProductPrice(std::string_view productId) const;
    /// The store has named a price in this run.
    [[nodiscard]] bool IsPriceAvailable(std::string_view productId) const;

    /// True once the product is delivered, which happens whatever becomes of the caller.
    Future<bool> Purchase(std::string productId);
    /// False for an order that was delivered before.
    bool GrantOrder(const StoreOrder& order);

private:
    Task<> FetchPrices(std::vector<std::string> skus);
    Task<bool> RunPurchase(std::string productId);
    void ReportRevenue(const StoreOrder& order);

    Deps _deps;
    StringMap<StoreProduct> _products;
};

} // namespace vg
