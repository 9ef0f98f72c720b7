#pragma once

#include "combat/components/Hero.h"
#include "engine/ecs/Filter.h"

#include <string>
#include <vector>

namespace vg {

class AcquisitionLog;
class BaseWaveGameMode;
class GameplaySessionRepo;
class IRunLevels;
class PlayerDataRepo;
struct RemoteConfig;
struct RunLoadout;
struct WaveGameModeSessionData;

/// Keeps the checkpoint from which a chapter run goes on after the game was closed. Other modes never touch it.
class SessionRestoreController final {
public:
    struct Deps {
        World& world;
        const BaseWaveGameMode& mode;
        const RunLoadout& loadout;
        WaveGameModeSessionData& session;
        AcquisitionLog& acquisitions;
        IRunLevels& levels;
        GameplaySessionRepo& checkpoints;
        PlayerDataRepo& player;
        const RemoteConfig& remote;
    };
    explicit SessionRestoreController(Deps deps);

    [[nodiscard]] bool CanRestoreSession() const;
    /// Takes over the checkpoint's run and its items, before the systems are built.
    void RestoreSession();
    /// Gives the hero its saved numbers, once the first update has set it up.
    void ApplyRestoredState();

    /// Does nothing for a run that could not be resumed: the tutorial, one that is over, or one whose hero lies dead.
    void SaveSessionCheckpoint();
    void ClearSession();

private:
    bool IsChapter() const;
    bool IsWorthSaving() const;
    void MakeRoomForPicks();
    template <class T> const T& HeroValue() const;

    Deps _deps;
    Filter<> _hero{_deps.world, With<PlayerTagComponent>};
    /// Room for the ids of the picks that the run adds to the checkpoint.
    std::vector<std::string> _spareIds;
};

} // namespace vg
