#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/components/Waves.h"
#include "engine/ecs/Filter.h"

#include <string_view>

namespace vg {

class IPlayableAreaService;
class Random;
struct GameplayConfig;

/// Looks after enemies once they are on the field: ties new ones to their wave, hands elites their loot, and brings
/// stragglers back.
class WaveEnemyKeeper final {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
        const IPlayableAreaService& area;
        Random& random;
    };
    explicit WaveEnemyKeeper(Deps deps) : _deps(deps) {}

    void ProcessEnemyTeleports();
    void ProcessFreshlySpawnedEnemies();

private:
    bool IsRegularWaveActive() const;
    void Teleport(Entity enemy, MovementComponent& movement);
    void LinkToWave(Entity enemy, const EnemySpawnMetadata::Wave& wave);
    void AssignEliteLoot(Entity enemy, std::string_view word);
    int DrawRiftChestCount();

    Deps _deps;
    Filter<MovementComponent> _hero{_deps.world, With<PlayerTagComponent>};
    Filter<EnhancedWaveStateComponent> _waves{_deps.world};
    Filter<FreshlySpawnedComponent, MovementComponent> _freshEnemies{_deps.world};
};

} // namespace vg
