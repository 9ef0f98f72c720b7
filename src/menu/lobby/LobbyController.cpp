#include "menu/lobby/LobbyController.h"

#include "menu/tutorial/TutorialActions.h"
#include "meta/screens/profile/PlayerLevelUpService.h"
#include "ui/lobby/LobbyAction.h"

namespace vg {

void LobbyController::SetupLobbyActions(PanelGroup& blocker, ActionTriggerSource source) {
    _actions.AddAction(MakeLobbyAction(blocker, {"PlayerLevelUpAction", LobbyPriority::Progress,
                                                 [this] { return _deps.levelUps.TryShowLevelUpPopup(); }}));
    AddActionsOf(_deps.tutorial, blocker, source);
    for (ILobbyActionProvider* provider : _deps.providers) AddActionsOf(*provider, blocker, source);
}

void LobbyController::AddActionsOf(ILobbyActionProvider& provider, PanelGroup& blocker, ActionTriggerSource source) {
    for (auto& action : provider.GetLobbyActions(blocker, source)) _actions.AddAction(std::move(action));
}

} // namespace vg
