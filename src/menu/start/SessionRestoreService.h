#pragma once

#include "base/tasks/Task.h"
#include "core/actions/ILobbyActionProvider.h"

namespace vg {

class GameplaySessionRepo;
class IFTUEService;
class PlayerDataRepo;
class PopupLoader;
class Router;
struct RemoteConfig;

/// Offers to go on with a battle that was interrupted, as the first thing when the lobby opens.
class SessionRestoreService final : public ILobbyActionProvider {
public:
    struct Deps {
        GameplaySessionRepo& session;
        PlayerDataRepo& player;
        IFTUEService& tutorial;
        RemoteConfig& remoteConfig;
        PopupLoader& popups;
        Router& router;
    };
    explicit SessionRestoreService(Deps deps) : _deps(deps) {}

    /// There is a valid checkpoint of the selected chapter, and it isn't of the tutorial run.
    bool HasRestorableSession() const;
    void ClearSession();

    LobbyActions GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) override;

private:
    Task<> OfferToResume();

    Deps _deps;
};

} // namespace vg
