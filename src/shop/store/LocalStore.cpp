#include "shop/store/LocalStore.h"

#include "base/Guard.h"
#include "base/tasks/Scheduler.h"
#include "base/text/GuidSource.h"
#include "config/tables/FindRow.h"
#include "core/text/Loc.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "ui/popups/ConfirmationPopup.h"

namespace vg {

Task<std::vector<StoreProduct>> LocalStore::FetchProductsAsync(std::vector<std::string> skus) {
    co_await _deps.scheduler.NextFrame();
    std::vector<StoreProduct> products;
    for (const std::string& sku : skus)
        if (const StoreProduct* product = FindRow(_deps.prices.products, &StoreProduct::sku, sku))
            products.push_back(*product);
    co_return products;
}

Task<StoreAnswer> LocalStore::PurchaseAsync(std::string sku) {
    co_await _deps.scheduler.NextFrame();
    const StoreProduct* product = FindRow(_deps.prices.products, &StoreProduct::sku, sku);
    if (!product) co_return {PurchaseFailureReason::Error};
    if (!co_await Ask(product->priceText)) co_return {PurchaseFailureReason::UserCancelled};
    co_return {.order = {sku, _deps.guids.NewGuid(), PurchaseEnvironment::Sandbox}};
}

Task<bool> LocalStore::Ask(std::string priceText) {
    // The popup layer lies under the purchase blocker, so the question gets a layer of its own.
    const Handle<Node> layer = _deps.stage.PersistentScene().Root().Instantiate("shop/local_store");
    const Guard removeLayer([layer] {
        if (layer) layer->Destroy();
    });

    bool buys = false;
    auto& question = layer->Find("question").Add<ConfirmationPopup>();
    co_await question.ShowUntilClosed(ConfirmationPopupData::Confirm(
        Loc::Get("Shop/PretendPurchase"), Loc::Format("Shop/NoMoneyIsCharged", priceText), [&buys] { buys = true; }, {},
        Loc::Get("Shop/Buy")));
    co_return buys;
}

} // namespace vg
