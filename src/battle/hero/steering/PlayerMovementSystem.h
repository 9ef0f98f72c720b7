#pragma once

#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

namespace vg {

class IPlayableAreaService;

/// Whether a steering vector is long enough to mean anything.
[[nodiscard]] inline bool IsSteering(Vec2 direction) { return SqrLength(direction) > 0.0001f; }

/// Walks the hero the way the input points, at full speed from the first frame, and keeps it on the playable ground.
class PlayerMovementSystem final : public System {
public:
    struct Deps {
        World& world;
        const IPlayableAreaService& area;
    };
    explicit PlayerMovementSystem(Deps deps) : System(deps.world), _area(deps.area) {}
    void OnUpdate(float deltaTime) override;

private:
    const IPlayableAreaService& _area;
    Filter<InputComponent> _input{_world};
    Filter<MovementComponent, PlayerBodyComponent, MovementSpeedStatComponent, PlayerLastDirectionComponent> _heroes{
        _world, Without<IsDeadTagComponent>};
};

} // namespace vg
