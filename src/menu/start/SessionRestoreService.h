#pragma once

namespace vg {

class GameplaySessionRepo;
class InventoryDataRepo;
class PlayerDataRepo;
struct RemoteConfig;

/// Decides whether the lobby offers to go on with a battle that was interrupted.
class SessionRestoreService final {
public:
    struct Deps {
        GameplaySessionRepo& session;
        PlayerDataRepo& player;
        InventoryDataRepo& inventory;
        RemoteConfig& remoteConfig;
    };
    explicit SessionRestoreService(Deps deps) : _deps(deps) {}

    /// There is a valid checkpoint of the selected chapter, and it isn't of the tutorial run.
    bool HasRestorableSession() const;
    void ClearSession();

private:
    Deps _deps;
};

} // namespace vg
