/*
 * Carries a purchase from the store to the features that deliver it, and keeps the prices that the
 * game shows. New purchases and orders left over from an earlier run both pass through GrantOrder,
 * which turns away a transaction that is already in the purchase history. What a feature can't
 * deliver yet is noted as pending and offered to it again by RetryPendingDeliveries. The store is
 * told that an order is finished only from Tick, once the purchase data has no unsaved changes.
 * Until then the store keeps the order, so a run that ends early loses nothing.
 */
#include "shop/store/IapService.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "config/tables/FindRow.h"
#include "core/messages/QuestMessages.h"
#include "core/messages/SaveMessages.h"
#include "core/time/ITimestampProvider.h"
#include "data/shop/IapDataRepo.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "shop/store/Products.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "IAP";

// Keyed by the product's id, not the store's: FetchPrices turns "vg_gems_xs" back into "gem_1" and
// writes "iap_price_gem_1", which is where GetProductPrice looks.
std::string PriceSetting(std::string_view productId) { return "iap_price_" + std::string(productId); }

} // namespace

void IapService::OnBootstrapApploaded() { _deps.tasks.Spawn(RestoreUnfinishedOrders()); }

void IapService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    _deps.tasks.Spawn(FetchPrices(ListSkus({_deps.offers.begin(), _deps.offers.end()})));
    RetryPendingDeliveries();
}

void IapService::OnGameReady() { RetryPendingDeliveries(); }

void IapService::Tick() {
    // Each time the trusted time comes back, what waited for it may be delivered.
    const bool hasTrustedTime = _deps.clock.TryGetUtcNow().has_value();
    // Only the step from no trusted time to having it counts, not each tick that has it. The flag
    // starts as false, so the first tick with a trusted time counts as well.
    if (hasTrustedTime && !_hadTrustedTime && HasPendingDeliveries()) RetryPendingDeliveries();
    _hadTrustedTime = hasTrustedTime;
    FinishSavedOrders();
}

std::string IapService::GetProductPrice(std::string_view productId) const {
    return _deps.settings.GetString(PriceSetting(productId), NoPrice);
}

// Looks at this run's products, which are keyed by the store's id, and not at the saved prices. A
// price remembered from an earlier run can therefore be shown while this still says no.
bool IapService::IsPriceAvailable(std::string_view productId) const {
    const auto product = _products.find(ToStoreId(productId));
    return product != _products.end() && !product->second.priceText.empty();
}

Future<PurchaseResult> IapService::Purchase(std::string productId) {
    return _deps.tasks.Spawn(RunPurchase(std::move(productId)));
}

// None means that the order was granted before, which differs from an empty list: a delivery may
// credit nothing yet, or nothing to show, and still succeed.
std::optional<std::vector<Reward>> IapService::GrantOrder(const StoreOrder& order) {
    if (FindRow(_deps.purchases.GetPurchaseHistory(), &IapPurchaseRecord::transactionId, order.transactionId)) {
        GameLogger::LogWarning(Tag, "[IAPService] Order {0} was granted before", order.transactionId);
        return std::nullopt;
    }
    GameLogger::Log(Tag, "[IAPService] Grant Order {0} - {1}", order.sku, order.transactionId);
    // Recorded before any listener runs, so the history already names the transaction while its
    // contents are handed out.
    _deps.purchases.RecordPurchase(order.sku, order.transactionId, _deps.clock.GetUtcNow().ToUnixSeconds());

    std::vector<Reward> granted;
    std::vector<std::string> owing;
    for (IPurchaseListener* listener : _deps.listeners) {
        PurchaseGrant grant;
        RunLogged(Tag, [&] { grant = listener->OnPurchaseCompleted(order.sku); });
        // Only the listeners that are pending are written down. If one of three is, a retry asks
        // that one alone, and the other two don't deliver twice.
        if (grant.isPending) owing.emplace_back(listener->PurchaseListenerName());
        granted.insert(granted.end(), grant.rewards.begin(), grant.rewards.end());
    }
    if (!owing.empty()) {
        GameLogger::Log(Tag, "[IAPService] {0} kept pending for {1}", order.sku, fmt::join(owing, ", "));
        _deps.purchases.AddPendingDelivery({order.sku, order.transactionId, std::move(owing)});
    }
    // The order carries the store's id, so a bundle asked for as "gem_2" arrives as "vg_gems_s"
    // and gives 500 gems. Listeners have no part in this.
    if (const GameProduct* bundle = FindGameProduct(order.sku)) {
        const std::vector<Reward> gems = _deps.grants.Grant({Reward::Gem(bundle->gemAmount)}, "iap_purchase");
        granted.insert(granted.end(), gems.begin(), gems.end());
        GameLogger::Log(Tag, "[IAPService] Purchase completed: {0} (+{1} gems)", order.sku, bundle->gemAmount);
    } else {
        GameLogger::Log(Tag, "[IAPService] Purchase completed: {0}", order.sku);
    }

    ReportRevenue(order);
    _deps.router.Publish(TrackQuestCommand{ChallengeType::MakeIAPPurchase});
    _deps.router.Publish(RemoteSaveTriggerEvent{RemoteSaveTrigger::IAPComplete, "IapService"});
    // Only queued here. If the run ends before the save is written, the store offers the order
    // again at the next start and it is granted then; if the save was written, the history stops a
    // second grant.
    _unfinishedOrders.push_back(order.transactionId);
    return granted;
}

void IapService::RetryPendingDeliveries() {
    // A copy, since a delivery may change the list.
    for (const PendingDelivery& delivery : std::vector(_deps.purchases.GetPendingDeliveries())) {
        for (const std::string& name : delivery.listeners) {
            const auto listener = std::ranges::find(_deps.listeners, name, &IPurchaseListener::PurchaseListenerName);
            // A name that no listener of this run answers to stays owed.
            if (listener == _deps.listeners.end()) continue;
            // Starts out as pending, so a listener that fails before it returns a grant still owes
            // the delivery.
            PurchaseGrant grant = PurchaseGrant::Pending();
            RunLogged(Tag, [&] { grant = (*listener)->OnPurchaseCompleted(delivery.productId); });
            if (grant.isPending) continue;
            GameLogger::Log(Tag, "[IAPService] Delivered {0} to {1} at last", delivery.productId, name);
            _deps.purchases.MarkDelivered(delivery.transactionId, name);
        }
    }
}

bool IapService::HasPendingDeliveries() const { return !_deps.purchases.GetPendingDeliveries().empty(); }

Task<> IapService::FetchPrices(std::vector<std::string> skus) {
    const std::vector<StoreProduct> products = co_await _deps.store.FetchProductsAsync(std::move(skus));
    GameLogger::Log(Tag, "[IAPService] Products fetched: {0}", products.size());
    // Taken after the wait for the store, so writes are held back only while the loop runs.
    const Guard oneWrite = _deps.settings.HoldWrites();
    for (const StoreProduct& product : products) {
        _products[product.sku] = product;
        const std::string productId = ToProductId(product.sku);
        // A product without a price text replaces the remembered price with NoPrice, so an
        // outdated one isn't shown.
        const std::string_view price = product.priceText.empty() ? NoPrice : product.priceText;
        if (price != GetProductPrice(productId)) _deps.settings.SetString(PriceSetting(productId), price);
    }
    // Set even when the store sells none of what was asked for; it says that the store answered,
    // not that there are prices.
    _productsFetched = true;
}

// Orders that a run was paid for but ended before it had saved their delivery. The store offers them again until told
// that they are saved, and those saved already are only finished.
Task<> IapService::RestoreUnfinishedOrders() {
    for (const StoreOrder& order : co_await _deps.store.FetchUnfinishedOrdersAsync()) {
        GameLogger::Log(Tag, "[IAPService] Unfinished order {0} - {1}", order.sku, order.transactionId);
        // GrantOrder queues the orders that it delivers, so only those it turned away are queued
        // here, and each is queued once.
        if (!GrantOrder(order)) _unfinishedOrders.push_back(order.transactionId);
    }
}

Task<PurchaseResult> IapService::RunPurchase(std::string productId) {
    const std::string sku = ToStoreId(productId);
    _deps.router.Publish(PurchaseStartedEvent{productId});

    PurchaseResult result;
    // Error until the store answers, so success has to be earned: it takes an answer without a
    // failure and an order that wasn't granted before.
    PurchaseFailureReason failure = PurchaseFailureReason::Error;
    try {
        const StoreAnswer answer = co_await _deps.store.PurchaseAsync(sku);
        failure = answer.failure;
        if (failure == PurchaseFailureReason::None) {
            if (auto granted = GrantOrder(answer.order))
                result = {true, std::move(*granted)};
            else
                failure = PurchaseFailureReason::Error;
        }
    } catch (...) {
        GameLogger::LogException(Tag);
        failure = PurchaseFailureReason::Error;
    }

    // Reached on every path, since the catch above takes in failures of the store and of the
    // delivery alike. Whoever waits on the started event can count on this one.
    _deps.router.Publish(PurchaseCompletedEvent{sku, result.success, failure});
    co_return result;
}

void IapService::ReportRevenue(const StoreOrder& order) {
    const auto found = _products.find(order.sku);
    if (found == _products.end()) {
        GameLogger::Log(Tag, "[IAPService] No price data for {0}: no revenue reported", order.sku);
        return;
    }
    const StoreProduct& product = found->second;
    GameLogger::Log(Tag, "[IAPService] Revenue reported for {0}: {1} {2}", order.sku, product.price, product.currency);
    // The order holds no price, so the figures are those of the product as last fetched.
    _deps.analytics.LogIAPRevenue(order.sku, product.currency, product.price, order.transactionId);
    _deps.attribution.LogPurchase(order.sku, product.currency, static_cast<float>(product.price), order.transactionId,
                                  order.environment);
}

void IapService::FinishSavedOrders() {
    // A dirty repository still has changes to save, perhaps these very orders, so all of them wait
    // for a later tick.
    if (_unfinishedOrders.empty() || _deps.purchases.IsDirty()) return;
    for (const std::string& transactionId : _unfinishedOrders) _deps.store.FinishOrder(transactionId);
    _unfinishedOrders.clear();
}

} // namespace vg
