#pragma once

#include "base/container/Resolver.h"
#include "base/tasks/Task.h"

namespace vg {

class ActiveWaves;
class BaseWaveGameMode;
class IGameplayAnalytics;
class IPerformanceReporter;
class Introduction;
class Router;
class RunSessionOpener;
class RunStartingItems;
struct RunLoadout;
class Scheduler;
class SessionRestoreController;
class TaskScope;
struct WaveGameModeSessionData;
class World;

/// Opens a run, new or resumed. What follows is shared among WaveTransitions, DeathFlow and RunEnding.
class WaveGameModeCoordinator final {
public:
    struct Deps {
        World& world;
        const BaseWaveGameMode& mode;
        const ActiveWaves& waves;
        const RunLoadout& loadout;
        WaveGameModeSessionData& session;
        SessionRestoreController& checkpoint;
        Introduction& introduction;
        IGameplayAnalytics& analytics;
        List<IPerformanceReporter> performance;
        RunSessionOpener& opener;
        RunStartingItems& startingItems;
        Scheduler& scheduler;
        TaskScope& tasks;
        Router& router;
    };
    explicit WaveGameModeCoordinator(Deps deps) : _deps(std::move(deps)) {}

    /// Settles which run this is, and where it starts. Before the systems are built.
    void CreateGameplayState();
    /// The camera's half height for the group that the run starts in; 0 when there are no waves.
    [[nodiscard]] float GetInitialCameraZoom() const;
    /// Once the hero stands.
    void StartGame();

private:
    void OnGameStarted() const;
    Task<> ComponentsReadyAsync();
    void InitializeRerolls();

    Deps _deps;
};

} // namespace vg
