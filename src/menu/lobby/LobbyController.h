#pragma once

#include "base/container/Resolver.h"
#include "core/actions/ActionManager.h"
#include "core/actions/ILobbyActionProvider.h"

namespace vg {

class IFTUEService;
class LobbyFeatureVisibility;
class PlayerLevelUpService;
class SevenDayChallengeService;
class TutorialActions;

/// Gathers all that is due when the lobby opens or the player comes back to it, and shows it one thing at a time.
class LobbyController final {
public:
    struct Deps {
        PlayerLevelUpService& levelUps;
        TutorialActions& tutorial;
        List<ILobbyActionProvider> providers;
        const IFTUEService& ftue;
        SevenDayChallengeService& challenge;
        LobbyFeatureVisibility& features;
    };
    explicit LobbyController(Deps deps) : _deps(std::move(deps)) {}

    /// Adds to whatever still waits: only the start of a battle drops that. A feature that fails to say what it has due
    /// throws out of here, and the features after it are asked again only the next time; what was queued before it
    /// stays.
    void SetupLobbyActions(PanelGroup& blocker, ActionTriggerSource source);
    /// Stands the patrol's button up once its introduction has been seen, and the seven-day challenge's badge once its
    /// introduction has been seen while its week still runs, as they are now.
    void UpdateFeatureVisibility();
    /// Drops the steps that wait, as a battle starts. The one that runs is left to finish.
    void ClearAllActions() { _actions.ClearAllActions(); }
    /// Once a frame: the next step starts in the frame that finds the last one done.
    void ProcessQueue() { _actions.ProcessQueue(); }
    /// Steps are queued or one is running.
    bool HasPendingSteps() const { return _actions.HasPendingActions(); }

private:
    void TryShowPlayerLevelUp(PanelGroup& blocker);
    /// The tours and announcements are the same whichever way the player came to the lobby.
    void TryShowFTUE(PanelGroup& blocker, ActionTriggerSource source);
    void ShowOpenAtLobbyActions(PanelGroup& blocker, ActionTriggerSource source);
    void AddActionsOf(ILobbyActionProvider& provider, PanelGroup& blocker, ActionTriggerSource source);

    Deps _deps;
    ActionManager _actions;
};

} // namespace vg
