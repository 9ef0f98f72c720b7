#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Waves.h"
#include "engine/ecs/Filter.h"

#include <string>

namespace vg {

class BaseWaveGameMode;
class IPlayableAreaService;
class Random;
struct WaveConfig;

/// Decides when, where and how many of a wave's enemies are sent, and asks for them.
class WaveSpawner final {
public:
    struct Deps {
        World& world;
        const BaseWaveGameMode& mode;
        IPlayableAreaService& area;
        Random& random;
    };
    explicit WaveSpawner(Deps deps) : _deps(deps) { _eliteName.reserve(64); }

    /// Starts a wave: its elite comes at once, and so does its boss. Gives the wave's entity.
    Entity Activate(const WaveConfig& row, bool isLastGroup);
    /// Tops a running wave up, if it has room and its time has come.
    void ProcessWaveSpawning(Entity waveEntity, EnhancedWaveStateComponent& wave);

private:
    int CountLiveEnemies(Entity waveEntity) const;
    void SpawnWaveEnemies(Entity waveEntity, EnhancedWaveStateComponent& wave, int count, bool isLastBoss = false);
    void SpawnEliteForWave(Entity waveEntity, const EnhancedWaveStateComponent& wave, const WaveConfig& row);
    Vec2 CalculateSpawnPosition(const EnhancedWaveStateComponent& wave);

    Deps _deps;
    Filter<MovementComponent> _hero{_deps.world, With<PlayerTagComponent>};
    Filter<WaveEnemyComponent> _liveEnemies{_deps.world, With<EnemyTagComponent>,
                                            Without<IsDeadTagComponent, ChildEnemyTagComponent>};
    /// The elite's kind is spelled here, so that a wave's start makes no new text.
    std::string _eliteName;
};

} // namespace vg
