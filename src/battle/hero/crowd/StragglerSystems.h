#pragma once

#include "battle/hero/camera/ActiveZoom.h"
#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"

// What becomes of enemies that are far from the hero. Both systems look at only a few of them in each frame.
namespace vg {

struct GameplayConfig;

/// Takes far enemies out of the physics, and puts them back as they come near.
class Rigidbody2DSimulationSystem final : public System {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
    };
    explicit Rigidbody2DSimulationSystem(Deps deps) : System(deps.world), _config(deps.config) {}
    void OnUpdate(float deltaTime) override;

    /// Squared: the active wave's zoom times the tuning's factor, or the tuning's radius between waves.
    [[nodiscard]] float CalculateSimulationRadiusSquared() const;

private:
    const GameplayConfig& _config;
    ActiveZoom _zoom{_world};
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<Rigidbody2DComponent, MovementComponent> _chasers{
        _world, With<EnemyTagComponent>,
        Without<DirectionalMovementComponent, IsDeadTagComponent, BossTagComponent, IsSpawningTag>};
    Filter<Rigidbody2DComponent> _flyers{_world, With<DirectionalMovementComponent, EnemyTagComponent>,
                                         Without<IsDeadTagComponent, IsSpawningTag>};
};

/// Has a wave's enemy that was left behind brought back, and removes any other, with no death and no loot.
class EnemyDespawnSystem final : public System {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
    };
    explicit EnemyDespawnSystem(Deps deps) : System(deps.world), _config(deps.config) {}
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

    /// Squared: the active wave's zoom times the tuning's factor, or the tuning's distance between waves.
    [[nodiscard]] float CalculateDespawnDistanceSquared() const;
    /// Frozen or shocked for a while yet.
    [[nodiscard]] bool IsEnemyImmobilized(Entity enemy) const;

private:
    /// Removed with no death: no effects, no loot and no kill.
    void KillEnemy(Entity enemy);
    /// Asks the waves to bring it back on the hero's other side.
    void TeleportEnemy(Entity enemy);

    const GameplayConfig& _config;
    ActiveZoom _zoom{_world};
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<DespawnableComponent, MovementComponent> _enemies{_world, With<EnemyTagComponent>,
                                                             Without<IsDeadTagComponent, IsDestroyedComponent>};
    int _batchIndex = 0; ///< Where the next frame's batch starts.
};

} // namespace vg
