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

/// Works out each chaser's push away from its neighbours, for the physics steps that follow, and makes newcomers solid.
/// Each push reads the grid and writes its own enemy alone; the newcomers' bodies are changed once all are worked out.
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
    [[nodiscard]] bool IsNewcomer(Entity enemy) const;
    void EnableCollision(Entity enemy) const;

    struct Mover {
        Entity enemy;
        Vec2 position;
        SeparationComponent* separation;
        bool isNewcomer; ///< It pushes, but doesn't collide with the others yet.
    };

    float _strength;
    FlatArraySpatialGrid _grid;
    std::vector<Mover> _movers; ///< Kept from frame to frame, so that the usual crowd needs no memory.
    Filter<MovementComponent, SeparationComponent> _enemies{
        _world, With<PhysicsMovementComponent, EnemyTagComponent, PhysicsReadyTag>,
        Without<IsSpawningTag, IsDeadTagComponent, BossTagComponent, DirectionalMovementComponent>};
};

} // namespace vg
