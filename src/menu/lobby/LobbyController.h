#pragma once

#include "base/container/Resolver.h"
#include "core/actions/ActionManager.h"
#include "core/actions/ILobbyActionProvider.h"

namespace vg {

class PlayerLevelUpService;
class PopupLoader;
class TutorialActions;

/// Gathers all that is due when the lobby opens or the player comes back to it, and shows it one thing at a time.
class LobbyController final {
public:
    struct Deps {
        PlayerLevelUpService& levelUps;
        TutorialActions& tutorial;
        const PopupLoader& popups;
        List<ILobbyActionProvider> providers;
    };
    /// How long the lobby shows, free to tap, between a popup's closing and the next step: so that the player sees
    /// where they are, rather than one popup taking the place of the last.
    static constexpr float BeatSeconds = 0.8f;

    explicit LobbyController(Deps deps) : _deps(std::move(deps)) {}

    /// Drops what still waits from before a battle: whatever of it is still due comes up again.
    void SetupLobbyActions(PanelGroup& blocker, ActionTriggerSource source);
    /// Once a frame, while the lobby has the player. A step starts only once no popup has shown for a beat: after
    /// the previous step's, or after one that the player opened meanwhile.
    void ProcessQueue(float unscaledDeltaTime);
    /// Steps are queued or one is running, perhaps waiting for its beat.
    bool HasPendingSteps() const { return _actions.HasPendingActions(); }

private:
    void AddActionsOf(ILobbyActionProvider& provider, PanelGroup& blocker, ActionTriggerSource source);

    Deps _deps;
    ActionManager _actions;
    /// Since a popup was last in sight; the first step of an opening doesn't wait.
    float _sincePopup = BeatSeconds;
};

} // namespace vg
