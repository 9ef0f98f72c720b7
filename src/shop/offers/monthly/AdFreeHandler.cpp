#include "shop/offers/monthly/AdFreeHandler.h"

#include "base/tasks/TaskScope.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "shop/offers/monthly/MonthlyCardOffer.h"

namespace vg {

bool AdFreeHandler::ShouldShowPopup() const { return _deps.offer.ShouldShow(MonthlyPackType::AdFree); }

AdFreeSection AdFreeHandler::BuildAdFreeSection() const { return _deps.offer.BuildAdFreeSection(); }

Future<bool> AdFreeHandler::HandlePurchase() { return _deps.tasks.Spawn(Buy()); }

// In a battle, where the gems are shown without flying anywhere.
Task<bool> AdFreeHandler::Buy() {
    const PurchaseResult result = co_await _deps.offer.Purchase(MonthlyPackType::AdFree);
    if (!result.rewards.empty()) _deps.rewards.Execute(result.rewards);
    co_return result.success;
}

bool VeilgateBoosterHandler::ShouldShowPopup() const {
    return _deps.offer.ShouldShow(MonthlyPackType::VeilgateBooster);
}

VeilgateBoosterSection VeilgateBoosterHandler::BuildSection() const {
    return _deps.offer.BuildVeilgateBoosterSection();
}

Future<bool> VeilgateBoosterHandler::HandlePurchase() { return _deps.tasks.Spawn(Buy()); }

Task<bool> VeilgateBoosterHandler::Buy() {
    const PurchaseResult result = co_await _deps.offer.Buy(MonthlyPackType::VeilgateBooster);
    if (!result.rewards.empty()) co_await _deps.rewards.Execute(result.rewards);
    co_return result.success;
}

} // namespace vg
