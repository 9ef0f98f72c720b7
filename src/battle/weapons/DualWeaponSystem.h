#pragma once

#include "battle/projectiles/IProjectileDirectionProvider.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

namespace vg {

struct GameplayConfig;

/// Puts a second gun in the hero's other hand once its weapon is held in two, and lets each gun choose its own target,
/// measured from its own hand, with its muzzle pointed there.
class DualWeaponSystem final : public System {
public:
    struct Deps {
        World& world;
        const IProjectileDirectionProvider& targets;
        const GameplayConfig& gameplay;
    };
    explicit DualWeaponSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float) override;

private:
    void Aim(Vec2 heroPosition, DualWieldComponent& dualWield) const;

    Deps _deps;
    Filter<MovementComponent, WeaponComponent> _oneHanded{_world, With<PlayerTagComponent>,
                                                          Without<DualWieldComponent>};
    Filter<MovementComponent, DualWieldComponent> _heroes{_world, With<PlayerTagComponent>};
};

} // namespace vg
