/*
 * Runs one visit to the tower's entry: shows the popup, spends a ticket to start a run, or earns
 * one through an advert. `Execute` waits for the popup to close, while the play and advert tasks
 * start from its callbacks and share `_popup` and the two flags with it.
 */
#include "liveops/tower/TreasureTowerPopupHandler.h"

#include "base/Guard.h"
#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "liveops/tower/TreasureTowerGameHandler.h"
#include "liveops/tower/TreasureTowerPopup.h"
#include "liveops/tower/TreasureTowerService.h"
#include "shop/offers/RevivalOffers.h"
#include "ui/popups/CloseForShop.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> TreasureTowerPopupHandler::Execute() {
    _popup = _deps.popups.GetOrLoad<TreasureTowerPopup>();
    if (!_popup) co_return;
    // Kept in a local so that the subscription lasts as long as the wait below.
    const Subscription shop = CloseForShop(_deps.router, *_popup);
    const Guard open = Guard::Raise(_isOpen);
    co_await _popup->ShowUntilClosed(BuildPopupData());
}

// The record is a snapshot of the tickets and the advert's use, so it must be built again after
// either changes.
TreasureTowerPopupData TreasureTowerPopupHandler::BuildPopupData() {
    return {.ticketCount = _deps.tower.GetTicketCount(),
            .hasRewardedAd = !_deps.tower.IsRewardAdUsed(),
            .adFree = _deps.adFree.BuildAdFreeSection(),
            .shouldShowAdFreePopup = _deps.adFree.ShouldShowPopup(),
            .onPlay = Bind(this, &TreasureTowerPopupHandler::HandlePlay),
            .onWatchAd = Bind(this, &TreasureTowerPopupHandler::HandleWatchAd),
            .onAdFreePurchase = [&offer = _deps.adFree] { return offer.HandlePurchase(); }};
}

// The run is this handler's last task, so the handler lasts until the run ends.
Task<> TreasureTowerPopupHandler::HandlePlay() {
    if (_isRunning) co_return;
    // The ticket is spent before the popup closes. If none can be spent, the player gets a message
    // and the entry stays open.
    if (!_deps.tower.TrySpendTicket("treasure_tower_entry")) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Common/NoTicketsAvailable")});
        co_return;
    }
    // Raised before the close and held through the run, so another play tap returns at the first
    // check and spends no second ticket.
    const Guard running = Guard::Raise(_isRunning);
    _popup->OnClosePressed();
    co_await _deps.run.Execute();
}

Task<> TreasureTowerPopupHandler::HandleWatchAd() {
    // The entry may have closed while the advert played, so `_isOpen` is read after the wait. The
    // ticket is kept either way; only the redraw is skipped.
    if (co_await _deps.tower.WatchAdForTicket() && _isOpen) _popup->Refresh(BuildPopupData());
}

} // namespace vg
