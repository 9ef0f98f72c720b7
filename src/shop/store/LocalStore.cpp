/*
 * Plays the part of a store without charging: it offers the products of its price table, asks the
 * player to confirm, and answers with an order under a fresh transaction id. Each order is written
 * to the settings before it is answered and stays there until FinishOrder removes it, so
 * FetchUnfinishedOrdersAsync can offer it again in a later run. Every change reads the whole list,
 * alters it and writes it back.
 */
#include "shop/store/LocalStore.h"

#include "base/Guard.h"
#include "base/files/KeyValueSettings.h"
#include "base/tasks/Scheduler.h"
#include "base/text/GuidSource.h"
#include "config/tables/FindRow.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "ui/popups/ConfirmationPopup.h"

#include <algorithm>
#include <sstream>

namespace vg {
namespace {

/// One order a line: its transaction, then its product.
constexpr std::string_view UnfinishedKey = "local_store_unfinished_orders";

/// A store writes its prices as the player's language does.
StoreProduct Localized(StoreProduct product) {
    // Works on a copy, so the table keeps its own texts, and any text it had is replaced.
    product.priceText = NumberFormatter::ToPrice(product.price, product.currency);
    return product;
}

} // namespace

Task<std::vector<StoreProduct>> LocalStore::FetchProductsAsync(std::vector<std::string> skus) {
    co_await _deps.scheduler.NextFrame();
    std::vector<StoreProduct> products;
    // The answer follows the order of the request, and a sku that the table lacks is passed over.
    for (const std::string& sku : skus)
        if (const StoreProduct* product = FindRow(_deps.prices.products, &StoreProduct::sku, sku))
            products.push_back(Localized(*product));
    co_return products;
}

Task<StoreAnswer> LocalStore::PurchaseAsync(std::string sku) {
    co_await _deps.scheduler.NextFrame();
    const StoreProduct* product = FindRow(_deps.prices.products, &StoreProduct::sku, sku);
    if (!product) co_return {PurchaseFailureReason::Error};
    if (!co_await Ask(Localized(*product).priceText)) co_return {PurchaseFailureReason::UserCancelled};
    const StoreOrder order{sku, _deps.guids.NewGuid(), PurchaseEnvironment::Sandbox};
    // Written before the answer goes out, so a run that ends in between still finds the order at
    // its next start. An unknown or declined product never gets this far.
    std::vector<StoreOrder> unfinished = ReadUnfinished();
    unfinished.push_back(order);
    WriteUnfinished(unfinished);
    co_return {.order = order};
}

Task<std::vector<StoreOrder>> LocalStore::FetchUnfinishedOrdersAsync() {
    co_await _deps.scheduler.NextFrame();
    co_return ReadUnfinished();
}

void LocalStore::FinishOrder(std::string_view transactionId) {
    std::vector<StoreOrder> unfinished = ReadUnfinished();
    // An id that isn't listed changes nothing and causes no write.
    if (std::erase_if(unfinished, [&](const StoreOrder& order) { return order.transactionId == transactionId; }) > 0)
        WriteUnfinished(unfinished);
}

std::vector<StoreOrder> LocalStore::ReadUnfinished() const {
    std::vector<StoreOrder> orders;
    std::istringstream lines(_deps.settings.GetString(UnfinishedKey));
    // Splits at white space, so neither id may contain any. A last line without its product ends
    // the loop and is dropped. The environment isn't stored; it keeps its default, Sandbox, which
    // is also what PurchaseAsync gives.
    for (StoreOrder order; lines >> order.transactionId >> order.sku;) orders.push_back(order);
    return orders;
}

void LocalStore::WriteUnfinished(const std::vector<StoreOrder>& orders) {
    std::string text;
    for (const StoreOrder& order : orders) text += order.transactionId + ' ' + order.sku + '\n';
    if (text.empty())
        _deps.settings.DeleteKey(UnfinishedKey);
    else
        _deps.settings.SetString(UnfinishedKey, text);
}

Task<bool> LocalStore::Ask(std::string priceText) {
    // The popup layer lies under the purchase blocker, so the question gets a layer of its own.
    const Handle<Node> layer = _deps.stage.PersistentScene().Root().Instantiate("shop/local_store");
    // Takes the layer away on every way out, an exception included. The handle is checked because
    // the layer may be gone by then.
    const Guard removeLayer([layer] {
        if (layer) layer->Destroy();
    });

    // Only the confirming button sets it, so closing the question in another way counts as a
    // refusal. The callback may refer to this local because the coroutine waits until the question
    // is closed.
    bool buys = false;
    auto& question = layer->Find("question").Add<ConfirmationPopup>();
    co_await question.ShowUntilClosed(ConfirmationPopupData::Confirm(
        Loc::Get("Shop/PretendPurchase"), Loc::Format("Shop/NoMoneyIsCharged", priceText), [&buys] { buys = true; }, {},
        {}, Loc::Get("Shop/Buy")));
    co_return buys;
}

} // namespace vg
