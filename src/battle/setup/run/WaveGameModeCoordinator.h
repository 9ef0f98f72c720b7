#pragma once

#include "base/container/Resolver.h"
#include "base/tasks/Task.h"

namespace vg {

class AcquisitionLog;
class ActionManager;
class ActiveWaves;
class BaseWaveGameMode;
class GameModeSelector;
struct GameplayConfig;
class GuidSource;
class IGameplayAnalytics;
class IPerformanceReporter;
class IStartingChoices;
class Introduction;
class Router;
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
        const GameplayConfig& config;
        WaveGameModeSessionData& session;
        SessionRestoreController& checkpoint;
        AcquisitionLog& acquisitions;
        Introduction& introduction;
        IStartingChoices& startingChoices;
        const ActionManager& actions;
        IGameplayAnalytics& analytics;
        List<IPerformanceReporter> performance;
        GameModeSelector& selector;
        GuidSource& guids;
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
    void OpenSession();
    void OnGameStarted() const;
    Task<> ComponentsReadyAsync();
    void InitializeRerolls();
    Task<> StartingItemsAsync();
    void QueueStartingActions();

    Deps _deps;
};

} // namespace vg
