/*
 * Fills one action queue from three sources and decides which lobby features show.
 * SetupLobbyActions hands over the level-up step first, then the tutorial's actions, then those of
 * each provider in list order. The tutorial and the providers share the path through AddActionsOf.
 */
#include "menu/lobby/LobbyController.h"

#include "menu/tutorial/TutorialActions.h"
#include "meta/screens/profile/PlayerLevelUpService.h"
#include "meta/tutorial/IFTUEService.h"
#include "quests/rules/SevenDayChallengeService.h"
#include "ui/lobby/LobbyAction.h"
#include "ui/lobby/LobbyFeatureVisibility.h"

namespace vg {

void LobbyController::UpdateFeatureVisibility() {
    // Both answers are worked out anew at each call, and a challenge with exactly zero time left
    // counts as over.
    _deps.features.Set(_deps.ftue.HasSeenPatrolIntro(),
                       _deps.ftue.HasSeenSevenDayChallengeIntro() && _deps.challenge.GetTimeRemaining() > TimeSpan());
}

void LobbyController::SetupLobbyActions(PanelGroup& blocker, ActionTriggerSource source) {
    TryShowPlayerLevelUp(blocker);
    TryShowFTUE(blocker, source);
    ShowOpenAtLobbyActions(blocker, source);
}

// Queued every time: the step itself finds out whether a reward waits.
void LobbyController::TryShowPlayerLevelUp(PanelGroup& blocker) {
    // The step runs later from the queue and reaches the service through this controller, which
    // must therefore outlive it.
    _actions.AddAction(MakeLobbyAction(blocker, {"PlayerLevelUpAction", LobbyPriority::Progress,
                                                 [this] { return _deps.levelUps.TryShowLevelUpPopup(); }}));
}

void LobbyController::TryShowFTUE(PanelGroup& blocker, ActionTriggerSource source) {
    AddActionsOf(_deps.tutorial, blocker, source);
}

void LobbyController::ShowOpenAtLobbyActions(PanelGroup& blocker, ActionTriggerSource source) {
    for (ILobbyActionProvider* provider : _deps.providers) AddActionsOf(*provider, blocker, source);
}

void LobbyController::AddActionsOf(ILobbyActionProvider& provider, PanelGroup& blocker, ActionTriggerSource source) {
    for (auto& action : provider.GetLobbyActions(blocker, source)) _actions.AddAction(std::move(action));
}

} // namespace vg
