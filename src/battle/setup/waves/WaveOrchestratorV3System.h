#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Waves.h"
#include "engine/ecs/System.h"

#include <vector>

namespace vg {

class ActiveWaves;
class IWaveNotificationHandler;
class WaveEnemyKeeper;
class WaveSpawner;
struct EnemyKilledEvent;
struct GameplayConfig;

/// Plays the battle's wave groups one after another. A regular group ends by kills or by time; a boss's group comes
/// after an alert, and ends when no boss is left.
class WaveOrchestratorV3System final : public System {
public:
    struct Deps {
        World& world;
        const ActiveWaves& waves;
        const GameplayConfig& config;
        WaveSpawner& spawner;
        WaveEnemyKeeper& keeper;
        IWaveNotificationHandler& notifications;
    };
    explicit WaveOrchestratorV3System(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    void Begin();
    void CountKill(const EnemyKilledEvent& kill);
    void CountDownBossAlert(float deltaTime);
    void ProcessRegularWaveGroup(float deltaTime);
    void ProcessBossWaveGroup(float deltaTime);
    void AdvanceToNextWaveGroup();
    void ActivateWaveGroup();
    void ResetGroupCounts();

    Deps _deps;
    Filter<EnhancedWaveStateComponent> _waves{_world};
    Filter<GameplayStateComponent> _runState{_world};
    Filter<GameDataComponent> _statistics{_world};
    Filter<> _bosses{_world, With<BossTagComponent>, Without<IsDestroyedComponent>};
    EnhancedWaveProgressComponent* _progress = nullptr; ///< Null until the first update.
    /// The waves of the group being played, in the order of their rows. Kept here rather than found, because a group
    /// that starts the battle is played in the very update that creates its waves.
    std::vector<Entity> _currentGroupWaves;
};

} // namespace vg
