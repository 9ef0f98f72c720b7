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

namespace vg {
namespace {

constexpr std::string_view Tag = "IAP";

std::string PriceSetting(std::string_view productId) { return "iap_price_" + std::string(productId); }

} // namespace

void IapService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remoteConfig) {
    _deps.tasks.Spawn(FetchPrices(ListSkus(remoteConfig)));
}

std::string IapService::GetProductPrice(std::string_view productId) const {
    return _deps.settings.GetString(PriceSetting(productId), NoPrice);
}

bool IapService::IsPriceAvailable(std::string_view productId) const {
    const auto product = _products.find(ToStoreId(productId));
    return product != _products.end() && !product->second.priceText.empty();
}

Future<bool> IapService::Purchase(std::string productId) {
    return _deps.tasks.Spawn(RunPurchase(std::move(productId)));
}

bool IapService::GrantOrder(const StoreOrder& order) {
    if (FindRow(_deps.purchases.GetPurchaseHistory(), &IapPurchaseRecord::transactionId, order.transactionId)) {
        GameLogger::LogWarning(Tag, "[IAPService] Order {0} was granted before", order.transactionId);
        return false;
    }
    GameLogger::Log(Tag, "[IAPService] Grant Order {0} - {1}", order.sku, order.transactionId);
    _deps.purchases.RecordPurchase(order.sku, order.transactionId, _deps.clock.GetUtcNow().ToUnixSeconds());

    for (IPurchaseListener* listener : _deps.listeners)
        RunLogged(Tag, [&] { listener->OnPurchaseCompleted(order.sku); });
    if (const GameProduct* bundle = FindGameProduct(order.sku))
        _deps.grants.Grant({Reward::Gem(bundle->gemAmount)}, "iap_purchase");
    GameLogger::Log(Tag, "[IAPService] Purchase completed: {0}", order.sku);

    ReportRevenue(order);
    _deps.router.Publish(TrackQuestCommand{ChallengeType::MakeIAPPurchase});
    _deps.router.Publish(RemoteSaveTriggerEvent{RemoteSaveTrigger::IAPComplete, "IapService"});
    return true;
}

Task<> IapService::FetchPrices(std::vector<std::string> skus) {
    const std::vector<StoreProduct> products = co_await _deps.store.FetchProductsAsync(std::move(skus));
    GameLogger::Log(Tag, "[IAPService] Products fetched: {0}", products.size());
    for (const StoreProduct& product : products) {
        _products[product.sku] = product;
        const std::string productId = ToProductId(product.sku);
        const std::string_view price = product.priceText.empty() ? NoPrice : product.priceText;
        if (price != GetProductPrice(productId)) _deps.settings.SetString(PriceSetting(productId), price);
    }
}

Task<bool> IapService::RunPurchase(std::string productId) {
    const std::string sku = ToStoreId(productId);
    _deps.router.Publish(PurchaseStartedEvent{productId});

    PurchaseFailureReason failure = PurchaseFailureReason::Error;
    try {
        const StoreAnswer answer = co_await _deps.store.PurchaseAsync(sku);
        if (answer.failure != PurchaseFailureReason::None || GrantOrder(answer.order)) failure = answer.failure;
    } catch (...) {
        GameLogger::LogException(Tag);
    }

    const bool success = failure == PurchaseFailureReason::None;
    _deps.router.Publish(PurchaseCompletedEvent{sku, success, failure});
    co_return success;
}

void IapService::ReportRevenue(const StoreOrder& order) {
    const auto found = _products.find(order.sku);
    if (found == _products.end()) return;
    const StoreProduct& product = found->second;
    _deps.analytics.LogIAPRevenue(order.sku, product.currency, product.price, order.transactionId);
    _deps.attribution.LogPurchase(order.sku, product.currency, static_cast<float>(product.price), order.transactionId,
                                  order.environment);
}

} // namespace vg
