#pragma once

#include "combat/components/Hero.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Movement.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

#include <optional>

namespace vg {

/// Lets a press of the skill button through when the cooldown is over. One that comes too early is dropped.
class ActiveSkillGateSystem final : public System {
public:
    using System::System;

    void OnUpdate(float deltaTime) override;

private:
    Filter<ActiveSkillComponent> _hero{_world, With<PlayerTagComponent>};
};

/// The hero, as a skill sees it during one update.
struct SkillCaster {
    Entity entity;
    Vec2 position;
    HeroAbilityComponent& ability;
    ActiveSkillComponent& gate;
    /// The skill has been switched on in this update.
    bool isNewlyArmed = false;
    /// How many uses the gate has let through.
    std::size_t casts = 0;
};

/// One skill's side of the gate. It is given the two fields of the hero's ability that belong to that skill.
class SkillTrigger final {
public:
    SkillTrigger(World& world, bool HeroAbilityComponent::* enabled, float HeroAbilityComponent::* cooldown)
        : _world(world), _enabled(enabled), _cooldown(cooldown) {}

    /// Once an update: arms the gate if need be, and takes what it let through. Nothing unless the hero has the skill.
    [[nodiscard]] std::optional<SkillCaster> Poll();

private:
    World& _world;
    bool HeroAbilityComponent::* _enabled;
    float HeroAbilityComponent::* _cooldown;
    Filter<HeroAbilityComponent, ActiveSkillComponent, MovementComponent> _hero{_world, With<PlayerTagComponent>};
};

} // namespace vg
