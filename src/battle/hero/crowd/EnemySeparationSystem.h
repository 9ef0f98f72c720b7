#pragma once

#include "battle/hero/crowd/FlatArraySpatialGrid.h"
#include "combat/components/Enemies.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

#include <vector>

namespace vg {

struct EnemySeparationConfigSo;
class Workers;

/// Works out each chaser's push away from its neighbours, for the physics steps that follow, and makes newcomers solid.
/// The pushes are worked out on the workers: each reads the grid and writes its own enemy alone. Only the newcomers'
/// bodies are changed afterwards, one after the other.
class EnemySeparationSystem final : public System {
public:
    struct Deps {
        World& world;
        const EnemySeparationConfigSo& config;
        Workers& workers;
    };
    explicit EnemySeparationSystem(Deps deps);
    void OnUpdate(float deltaTime) override;

private:
    void Separate(Vec2 position, SeparationComponent& separation) const;
    [[nodiscard]] bool IsNewcomer(Entity enemy) const;
    void EnableCollision(Entity enemy) const;

    struct Mover {
        Entity enemy;
        Vec2 position;
        SeparationComponent* separation;
        bool isNewcomer; ///< It pushes, but doesn't collide with the others yet.
    };

    Workers& _workers;
    float _strength;
    FlatArraySpatialGrid _grid;
    std::vector<Mover> _movers; ///< Kept from frame to frame, so that the usual crowd needs no memory.
    Filter<MovementComponent, SeparationComponent> _enemies{
        _world, With<PhysicsMovementComponent, EnemyTagComponent, PhysicsReadyTag>,
        Without<IsSpawningTag, IsDeadTagComponent, BossTagComponent, DirectionalMovementComponent>};
};

} // namespace vg
