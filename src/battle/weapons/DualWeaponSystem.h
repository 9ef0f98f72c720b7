#pragma once

#include "battle/projectiles/IProjectileDirectionProvider.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

namespace vg {

/// Lets each of the hero's two guns choose its own target, measured from its own pivot.
class DualWeaponSystem final : public System {
public:
    struct Deps {
        World& world;
        const IProjectileDirectionProvider& targets;
    };
    explicit DualWeaponSystem(Deps deps) : System(deps.world), _targets(deps.targets) {}

    void OnUpdate(float) override {
        for (auto [hero, movement, dualWield] : _heroes)
            for (DualWieldComponent::Gun& gun : dualWield.weapons) UpdateGunTarget(movement.worldPosition, gun);
    }

private:
    void UpdateGunTarget(Vec2 heroPosition, DualWieldComponent::Gun& gun) const {
        const Vec2 pivot = heroPosition + gun.pivotOffset;
        gun.closestTarget = _targets.FindClosestFrom(pivot, gun.closestTarget);
        const auto* target = _world.Find<MovementComponent>(gun.closestTarget);
        gun.direction = target ? target->worldPosition - pivot : Vec2{};
    }

    const IProjectileDirectionProvider& _targets;
    Filter<MovementComponent, DualWieldComponent> _heroes{_world, With<PlayerTagComponent>};
};

} // namespace vg
