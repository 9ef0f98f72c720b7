#pragma once

#include "battle/weapons/skills/ActiveSkillGateSystem.h"
#include "combat/components/Gear.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Shooters.h"

namespace vg {

class IViewSpawner;
class Router;

/// Calls up the hero's shadow, or gives the one that is out its full time again.
class ShadowSummonSystem final : public System {
public:
    struct Deps {
        World& world;
        Router& router;
        IViewSpawner& views;
    };
    explicit ShadowSummonSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    void SummonShadow(const SkillCaster& hero);
    void DespawnShadow();

    Deps _deps;
    SkillTrigger _trigger{_world, &HeroAbilityComponent::shadowEnabled, &HeroAbilityComponent::shadowCooldown};
    Filter<HeroAbilityComponent, ShadowModeComponent> _modes{_world, With<PlayerTagComponent>};
    Filter<ShadowComponent> _living{_world, Without<IsDeadTagComponent, IsDestroyedComponent>};
    Filter<VanishingComponent, ShadowComponent> _vanishing{_world};
};

/// Keeps the shadow at the hero's back, also while it fades.
class ShadowMimicSystem final : public System {
public:
    using System::System;

    void OnUpdate(float deltaTime) override;

private:
    Filter<MovementComponent> _hero{_world, With<PlayerTagComponent, GunDirectionComponent, WeaponComponent>};
    Filter<ShadowComponent> _shadows{_world};
};

} // namespace vg
