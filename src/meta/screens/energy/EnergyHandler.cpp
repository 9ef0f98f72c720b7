/*
 * Runs one opening of the energy popup from start to end. `Execute` gathers the prices and the
 * claims left, hands the popup its callbacks and waits until it closes. Meanwhile the buttons come
 * back to the two claim methods, which leave the payment to the refill service and only decide
 * what the player sees. Both rely on `_popup`, which `Execute` sets before it shows anything.
 */
#include "meta/screens/energy/EnergyHandler.h"

#include "config/remote/PlayerSettings.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "meta/model/rewards/IVeilgateBoosterProvider.h"
#include "meta/screens/energy/EnergyPopup.h"
#include "meta/screens/energy/EnergyRefillService.h"
#include "meta/services/energy/EnergyService.h"
#include "ui/popups/CloseForShop.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> EnergyHandler::Execute() {
    _popup = _deps.popups.GetOrLoad<EnergyPopup>();
    if (!_popup) co_return;
    // Held in the coroutine's frame, so it lasts until the popup has closed and `Execute` ends.
    const Subscription shop = CloseForShop(_deps.router, *_popup);
    const EnergyConfig& config = _deps.energy.Config();
    EnergyPopupData data{.energyForAd = config.energyCostPerGame,
                         .remainingClaims = _deps.refills.GetRemainingClaims(),
                         .energyForGems = config.energyForGem,
                         .gemCost = config.gemCost,
                         .onAdShowRequested = Bind(this, &EnergyHandler::HandleAdClaim),
                         .onGemClaimRequested = Bind(this, &EnergyHandler::HandleGemClaim)};
    // The first offer that wants to be shown wins and later ones are ignored. With an empty list,
    // or none willing, the flag stays false and the purchase callback stays empty.
    for (IVeilgateBoosterOffer* booster : _deps.booster) {
        if (!booster->ShouldShowPopup()) continue;
        data.shouldShowVeilgateBooster = true;
        data.veilgateBooster = booster->BuildSection();
        data.onVeilgateBoosterPurchase = [booster] { return booster->HandlePurchase(); };
        break;
    }
    co_await _popup->ShowUntilClosed(std::move(data));
}

Task<> EnergyHandler::HandleAdClaim() {
    const EnergyAdResult result = co_await _deps.refills.ClaimWithAd();
    // Redrawn before the result is looked at, because the count may differ after any outcome, such
    // as when the game day turned during the advert.
    _popup->ShowRemainingClaims(_deps.refills.GetRemainingClaims());
    switch (result) {
    case EnergyAdResult::Rewarded:
        // It goes with the claims it has left, and without the pass's card.
        _popup->HideBooster();
        _popup->Hide();
        break;
    case EnergyAdResult::NoClaimsLeft:
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Energy/NoMoreClaimsForToday")});
        break;
    case EnergyAdResult::AdNotReady:
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("LimitedTimeOffer/AdNotReady")});
        break;
    case EnergyAdResult::NotRewarded: break;
    }
}

// On a failed purchase the popup stays open, and the service has already published the command
// about the missing gems.
void EnergyHandler::HandleGemClaim() {
    if (_deps.refills.TryBuyWithGems()) _popup->Hide();
}

} // namespace vg
