/*
 * Runs one visit to the coin cave popup, from opening it to its close. Execute picks the starting
 * difficulty and shows the popup with a record whose callbacks lead back into this handler. Each
 * callback checks its conditions, answers a refusal with a toast, and otherwise changes the state
 * and redraws from a fresh record. Play instead stores the choice for the battle, hides the popup
 * and asks for the gameplay scene.
 */
#include "liveops/coincave/CoinCaveHandler.h"

#include "base/Guard.h"
#include "base/signals/Router.h"
#include "config/tables/CoinCaveDifficulty.h"
#include "core/flow/GameModeSelector.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/scenes/SceneTransitionController.h"
#include "core/text/Loc.h"
#include "liveops/coincave/CoinCavePopup.h"
#include "liveops/coincave/CoinCaveService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "shop/offers/RevivalOffers.h"
#include "ui/popups/CloseForShop.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> CoinCaveHandler::Execute() {
    CoinCaveService& cave = _deps.cave;
    // Both limits are read once for the whole visit, and the popup starts on the hardest
    // difficulty open: with 3 beaten out of 10 that is 4, with all 10 beaten it is 10.
    _maxBeaten = cave.GetMaxBeatenDifficulty();
    _maxSelectable = cave.GetMaxSelectableDifficulty();
    _currentDifficulty = _maxSelectable;

    _popup = _deps.popups.GetOrLoad<CoinCavePopup>();
    if (!_popup) co_return;
    // Held in a local so that the subscription lasts as long as the visit.
    const Subscription shop = CloseForShop(_deps.router, *_popup);
    const Guard open = Guard::Raise(_isOpen);
    co_await _popup->ShowUntilClosed(BuildPopupData());
}

// Tickets, the advert and the ad-free offer are asked for anew each time, so a redraw also shows a
// refill that came in between. The purchase callback captures the offer itself rather than this
// handler.
CoinCavePopupData CoinCaveHandler::BuildPopupData() {
    CoinCaveService& cave = _deps.cave;
    return {.currentDifficulty = _currentDifficulty,
            .maxBeatenDifficulty = _maxBeaten,
            .maxSelectableDifficulty = _maxSelectable,
            .maxConfigDifficulty = cave.GetMaxConfigDifficulty(),
            .ticketCount = cave.GetTicketCount(),
            .hasRewardedAd = cave.HasRewardedAd(),
            .adFree = _deps.adFree.BuildAdFreeSection(),
            .shouldShowAdFreePopup = _deps.adFree.ShouldShowPopup(),
            .onIncreaseDifficulty = Bind(this, &CoinCaveHandler::HandleIncrease),
            .onDecreaseDifficulty = Bind(this, &CoinCaveHandler::HandleDecrease),
            .onRaid = Bind(this, &CoinCaveHandler::HandleRaid),
            .onPlay = Bind(this, &CoinCaveHandler::HandlePlay),
            .onWatchAd = Bind(this, &CoinCaveHandler::HandleWatchAd),
            .onAdFreePurchase = [&offer = _deps.adFree] { return offer.HandlePurchase(); }};
}

void CoinCaveHandler::RefreshDisplay() {
    // The flag is raised only after the popup was found, so the pointer is set whenever it is
    // true.
    if (_isOpen) _popup->Refresh(BuildPopupData());
}

void CoinCaveHandler::Toast(std::string_view key) { _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get(key)}); }

void CoinCaveHandler::HandleIncrease() {
    if (_currentDifficulty >= _maxSelectable) return Toast("CoinCave/FinishCurrentDifficultyToUnlock");
    ++_currentDifficulty;
    RefreshDisplay();
}

void CoinCaveHandler::HandleDecrease() {
    // Also covers difficulty 0, which is the starting value when there is no table.
    if (_currentDifficulty <= 1) return Toast("CoinCave/AlreadyAtTheLowestDifficulty");
    --_currentDifficulty;
    RefreshDisplay();
}

Task<> CoinCaveHandler::HandleRaid() {
    if (_isBusy) co_return;
    // Checked before the raid so that an empty result below can be put down to having nothing to
    // raid.
    if (!_deps.cave.HasTickets()) co_return Toast("Common/NoTicketsAvailable");
    std::vector<Reward> granted = _deps.cave.Raid();
    if (granted.empty()) co_return Toast("CoinCave/NothingToRaid");
    // Raid runs without suspending, so no second tap can come between the check above and this
    // flag. From here on it holds back both another raid and play.
    const Guard busy = Guard::Raise(_isBusy);
    // The popup shows the ticket spent once the coins have been shown.
    co_await _deps.rewards.Execute(std::move(granted));
    RefreshDisplay();
}

void CoinCaveHandler::HandlePlay() {
    if (_isBusy || _deps.transitions.IsTransitioning()) return;
    if (!_deps.cave.HasTickets()) return Toast("Common/NoTicketsAvailable");
    // Without its row the battle would be a chapter's, paid as a won cave.
    if (!_deps.cave.GetDifficultyConfig(_currentDifficulty)) return Toast("CoinCave/NotAvailable");
    // Difficulty and mode are set before the scene change is published, so they are in place when
    // the gameplay scene starts.
    _deps.cave.SetSelectedDifficulty(_currentDifficulty);
    _deps.modes.SetGameMode(GameModeType::CoinCave);
    _popup->Hide();
    _deps.router.Publish(SceneTransitionCommand{SceneIndex::Gameplay});
}

Task<> CoinCaveHandler::HandleWatchAd() {
    // The popup may have closed during the advert; RefreshDisplay then does nothing, while the
    // ticket is still kept.
    if (co_await _deps.cave.WatchAdForTicket()) RefreshDisplay();
}

} // namespace vg
