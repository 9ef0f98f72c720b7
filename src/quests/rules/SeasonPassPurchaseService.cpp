#include "quests/rules/SeasonPassPurchaseService.h"

#include "base/log/GameLogger.h"
#include "quests/rules/SeasonPassService.h"

namespace vg {

SeasonPassPurchaseService::SeasonPassPurchaseService(Deps deps) : _deps(std::move(deps)) {
    _seasonStarts = _deps.seasonPass.OnSeasonStateChanged.Subscribe([this](LiveOpState state) {
        if (state == LiveOpState::Active) _deps.store->RetryPendingDeliveries();
    });
}

PurchaseGrant SeasonPassPurchaseService::OnPurchaseCompleted(const std::string& productId) {
    const bool isEpic = productId == EpicPassSku;
    if (!isEpic && productId != LegendaryPassSku) return {};
    // A pass opens a track of the season that runs; one bought outside a season waits for the next.
    if (_deps.seasonPass.GetState() != LiveOpState::Active) return PurchaseGrant::Pending();
    _deps.seasonPass.PurchaseTier(isEpic ? SeasonPassTier::Epic : SeasonPassTier::Legendary);
    if (isEpic)
        GameLogger::Log(SeasonPassService::Tag, "[SeasonPassPurchase] Epic pass activated via IAP");
    else
        GameLogger::Log(SeasonPassService::Tag, "[SeasonPassPurchase] Legendary pass activated via IAP");
    return {};
}

} // namespace vg
