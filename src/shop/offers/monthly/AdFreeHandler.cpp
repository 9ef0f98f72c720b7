/*
 * Puts the ad-free and booster passes on sale outside the shop's own passes popup. Whether to show
 * a popup and what it says is asked of a monthly cards handler created for each call, so these
 * classes keep no state of their own. The booster's purchase goes through that handler as well,
 * while the ad-free one calls the store directly in Buy.
 */
#include "shop/offers/monthly/AdFreeHandler.h"

#include "base/tasks/TaskScope.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "shop/offers/monthly/MonthlyCardService.h"
#include "shop/offers/monthly/MonthlyCardsHandler.h"

namespace vg {

bool AdFreeHandler::ShouldShowPopup() const { return _deps.cards.Create()->ShouldShowPopup(MonthlyPackType::AdFree); }

AdFreeSection AdFreeHandler::BuildAdFreeSection() const { return _deps.cards.Create()->BuildAdFreeSection(); }

Future<bool> AdFreeHandler::HandlePurchase() { return _deps.tasks.Spawn(Buy()); }

// In a battle, where the gems are shown without flying anywhere, and no attempt is told.
Task<bool> AdFreeHandler::Buy() {
    const PurchaseResult result =
        co_await _deps.store.Purchase(std::string(_deps.service.GetSku(MonthlyPackType::AdFree)));
    // A purchase that didn't succeed ends here, before the event is logged and before any reward
    // is shown.
    if (!result) co_return false;
    _deps.cards.Create()->LogMonthlyCardEvent("ad_free", "purchase");
    // Shows what the purchase result already carries; an empty list opens no reward display.
    if (!result.rewards.empty()) _deps.rewards.Execute(result.rewards);
    co_return true;
}

bool VeilgateBoosterHandler::ShouldShowPopup() const {
    return _deps.cards.Create()->ShouldShowPopup(MonthlyPackType::VeilgateBooster);
}

VeilgateBoosterSection VeilgateBoosterHandler::BuildSection() const {
    return _deps.cards.Create()->BuildVeilgateBoosterSection();
}

Future<bool> VeilgateBoosterHandler::HandlePurchase() {
    return _deps.cards.Create()->HandlePurchase(MonthlyPackType::VeilgateBooster);
}

} // namespace vg
