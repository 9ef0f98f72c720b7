#pragma once

#include "battle/hero/crowd/FlatArraySpatialGrid.h"
#include "combat/components/Enemies.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

namespace vg {

struct EnemySeparationConfigSo;

/// Works out each chaser's push away from its neighbours, for the physics steps that follow, and makes newcomers solid.
class EnemySeparationSystem final : public System {
public:
    struct Deps {
        World& world;
        const EnemySeparationConfigSo& config;
    };
    explicit EnemySeparationSystem(Deps deps);
    void OnUpdate(float deltaTime) override;

private:
    void Separate(Vec2 position, SeparationComponent& separation) const;
    void EnableCollision(Entity enemy) const;

    float _strength;
    FlatArraySpatialGrid _grid;
    Filter<MovementComponent, SeparationComponent> _enemies{
        _world, With<PhysicsMovementComponent, EnemyTagComponent, PhysicsReadyTag>,
        Without<IsSpawningTag, IsDeadTagComponent, BossTagComponent, DirectionalMovementComponent>};
};

} // namespace vg
