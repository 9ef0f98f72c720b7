/*
 * Runs the ticket popup: every showing and refresh reads counts and price anew from the arena
 * service, with the buttons bound back to this flow. A purchase and a granted advert both end in
 * `Taken`, which hides the popup before the visit is redrawn. The popup pointer is set only while
 * `Open` waits for the close, so `Refresh` and `Hide` do nothing at other times.
 */
#include "pvp/arena_ui/PvpArenaTicketFlow.h"

#include "base/Guard.h"
#include "base/tasks/TaskScope.h"
#include "platform/ads/IAdmonService.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena_ui/ArenaVisit.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

PvpArenaTicketPurchaseData PvpArenaTicketFlow::BuildData() {
    return {.tickets = _deps.arena.GetTicketCount(),
            .price = _deps.arena.GetTicketPurchaseCost(),
            .gemChances = _deps.arena.GetRemainingPurchasesToday(),
            .adChances = _deps.arena.GetRemainingAdChancesToday(),
            .onBuy = _visit.scope.Bind(this, &PvpArenaTicketFlow::Buy),
            .onWatchAd = _visit.scope.Bind(this, &PvpArenaTicketFlow::WatchAd)};
}

Task<> PvpArenaTicketFlow::Open() {
    _popup = _deps.popups.GetOrLoad<PvpArenaTicketPurchasePopup>();
    if (!_popup) co_return _visit.notices.Toast(ArenaNotices::ErrorToast);
    co_await _popup->ShowUntilClosed(BuildData());
    _popup = nullptr;
}

void PvpArenaTicketFlow::Refresh() {
    if (_popup) _popup->Refresh(BuildData());
}

void PvpArenaTicketFlow::Hide() {
    if (_popup) _popup->Hide();
}

Task<> PvpArenaTicketFlow::Buy() {
    if (_deps.arena.GetRemainingPurchasesToday() <= 0)
        co_return _visit.notices.Toast("PvpArena/NoMoreTicketChancesToday");
    if (_deps.arena.TryPurchaseTickets(1, "pvp_arena_buy")) Taken();
}

void PvpArenaTicketFlow::Taken() {
    // The ticket is there; the next challenge is the player's to start.
    Hide();
    _visit.redraw();
}

Task<> PvpArenaTicketFlow::WatchAd() {
    if (_visit.busy) co_return;
    if (_deps.arena.GetRemainingAdChancesToday() > 0 && !_deps.ads.IsRewardedReady())
        co_return _visit.notices.Toast("LimitedTimeOffer/AdNotReady");
    // Held across the wait for the advert, so a second tap returns at the first check. It is still
    // raised while `Taken` redraws the visit.
    const Guard busy = Guard::Raise(_visit.busy);
    if (co_await _deps.arena.WatchAdForTicket()) Taken();
}

} // namespace vg
