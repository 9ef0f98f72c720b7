#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"

namespace vg {

class Physics;

/// Whatever hurts by touch and touches the hero asks for its damage, every frame; the hit cooldown does the rest.
class PlayerCollisionSystem final : public System {
public:
    struct Deps {
        World& world;
        Physics& physics;
    };
    explicit PlayerCollisionSystem(Deps deps);
    void OnUpdate(float deltaTime) override;

private:
    /// Of those that touch a hero, the most that are found in one update.
    static constexpr std::size_t MostTouches = 50;

    Physics& _physics;
    Filter<PlayerCollisionComponent, MovementComponent> _heroes{_world, Without<IsDeadTagComponent>};
};

/// Lets enemies with a timer of their own act on where the hero stands.
class TimedActionSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent>};
    Filter<TimedActionComponent, TimedActionViewComponent> _actors{_world};
};

} // namespace vg
