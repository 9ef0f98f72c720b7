#include "liveops/race/RushArenaHandler.h"

#include "base/Guard.h"
#include "base/signals/Router.h"
#include "core/flow/GameModeSelector.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/scenes/SceneTransitionController.h"
#include "core/text/Loc.h"
#include "data/player/InventoryDataRepo.h"
#include "inbox/InboxService.h"
#include "liveops/race/RushArenaPopup.h"
#include "liveops/race/RushArenaService.h"
#include "meta/screens/profile/IPlayerProfiles.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<> RushArenaHandler::Execute() {
    _popup = _deps.popups.GetOrLoad<RushArenaPopup>(PopupKeys::RushArenaPopup);
    if (!_popup) co_return;
    _deps.race.OnNotificationSeen();
    const Guard open = Guard::Raise(_isOpen);
    const Subscription boards = _deps.race.ScoreSubmitted.Subscribe(Bind(this, &RushArenaHandler::Redraw));
    co_await _popup->ShowUntilClosed(BuildPopupData());
    // A window may have ended meanwhile, and left mail.
    _deps.router.Publish(RefreshInboxCommand{});
}

RushArenaPopupData RushArenaHandler::BuildPopupData() {
    RushArenaService& race = _deps.race;
    return {.state = race.GetCardState(),
            .dailyRows = race.BoardRows(LeaderboardType::Daily),
            .eventRows = race.BoardRows(LeaderboardType::Event),
            .dailyRemaining = race.TryGetRemainingDailyTime(),
            .eventRemaining = race.TryGetRemainingEventTime(),
            .tickets = race.GetTicketCount(),
            .gemCost = race.GetEntryGemCost(),
            .onPlayWithTicket = Bind([this] { return Play(false); }),
            .onPlayWithGems = Bind([this] { return Play(true); }),
            .onRowTapped = Bind([this](const RushArenaLeaderboardViewItemData& row) { return ShowPlayer(row); })};
}

void RushArenaHandler::Redraw() {
    if (_isOpen) _popup->Refresh(BuildPopupData());
}

void RushArenaHandler::Toast(std::string_view key) { _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get(key)}); }

Task<> RushArenaHandler::Play(bool withGems) {
    if (_isStarting || _deps.transitions.IsTransitioning()) co_return;
    RushArenaService& race = _deps.race;
    if (race.GetCardState() != RushArenaCardState::Active) co_return Toast("RushArena/NotAvailable");
    if (!withGems && !race.HasTickets()) co_return Toast("Common/NoTicketsAvailable");
    if (withGems && (race.GetEntryGemCost() <= 0 || _deps.inventory.GetData().gems < race.GetEntryGemCost()))
        co_return Toast("Common/NotEnoughGems");
    const Guard starting = Guard::Raise(_isStarting);
    // Nothing is paid before the server has given the run its id.
    if (!co_await race.StartRunAsync()) co_return Toast("RushArena/CouldNotStart");
    if (!(withGems ? race.TryPurchaseEntry("rush_arena_entry") : race.TrySpendTicket("rush_arena_entry"))) {
        race.ClearRun();
        co_return Toast(withGems ? "Common/NotEnoughGems" : "Common/NoTicketsAvailable");
    }
    _deps.modes.SetGameMode(GameModeType::RushArena);
    _popup->Hide();
    _deps.router.Publish(SceneTransitionCommand{SceneIndex::Gameplay});
}

Task<> RushArenaHandler::ShowPlayer(RushArenaLeaderboardViewItemData row) {
    if (_isShowingPlayer) co_return;
    const Guard showing = Guard::Raise(_isShowingPlayer);
    if (row.isLocal)
        co_await _deps.profiles.ShowLocalPlayerAsync(false);
    else
        co_await _deps.profiles.ShowPlayerAsync(row.ownerId, row.username, row.avatarKey, false);
}

} // namespace vg
