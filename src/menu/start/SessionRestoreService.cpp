/*
 * When the lobby opens, offers an interrupted battle as a single lobby action, whose question
 * leads either to the gameplay scene or to the session being cleared.
 */
#include "menu/start/SessionRestoreService.h"

#include "base/signals/Router.h"
#include "config/remote/RemoteConfig.h"
#include "core/messages/SceneMessages.h"
#include "core/text/Loc.h"
#include "data/battle/GameplaySessionRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "meta/tutorial/IFTUEService.h"
#include "ui/lobby/LobbyAction.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

bool SessionRestoreService::HasRestorableSession() const {
    // All four must hold. A checkpoint of chapter 3 isn't offered while chapter 4 is selected, but
    // it isn't cleared either, so selecting chapter 3 again can bring the offer back.
    return _deps.remoteConfig.sessionRestoreConfig && _deps.tutorial.HasSeenGameIntroduction() &&
           _deps.session.HasValidSession() &&
           _deps.player.GetData().selectedChapter == _deps.session.GetData().chapterIndex;
}

void SessionRestoreService::ClearSession() { _deps.session.ClearSession(); }

LobbyActions SessionRestoreService::GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) {
    if (source != ActionTriggerSource::LobbyOpen || !HasRestorableSession()) return {};
    return OnlyLobbyAction(blocker, {"RestoreLobbyAction", LobbyPriority::Restore, [this] { return OfferToResume(); }});
}

Task<> SessionRestoreService::OfferToResume() {
    // A question that can't be asked must not count as giving up.
    const auto* popup = _deps.popups.GetOrLoad<ConfirmationPopup>(PopupKeys::ConfirmationPopup);
    // Leaving here keeps the session, so a later opening of the lobby can ask again.
    if (!popup || popup->IsShowing()) co_return;

    if (co_await AskToConfirm(_deps.popups, Loc::Get("Actions/Tip"), Loc::Get("Actions/YouHaveAnUnfinishedBattle"),
                              Loc::Get("Confirmation/OK"), Loc::Get("Actions/GiveUp")))
        _deps.router.Publish(SceneTransitionCommand{SceneIndex::Gameplay});
    else
        ClearSession();
}

} // namespace vg
