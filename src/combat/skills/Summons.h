#pragma once

#include "combat/components/HeroSkills.h"
#include "combat/components/Lifecycle.h"
#include "engine/ecs/Filter.h"

/// What every summon of a hero or a fighter has in common: it ends by the rules' clock, and never by how it is drawn.
namespace vg::Summons {

/// As long as the heroes' death clip, which a summon's look plays while it vanishes.
inline constexpr float VanishSeconds = 1;

/// The summon is dead at once, and its entity ends once it has vanished.
inline void Dismiss(World& world, Entity summon) {
    world.Add<IsDeadTagComponent>(summon);
    world.Set(summon, VanishingComponent{VanishSeconds});
}

/// Counts the vanishing summons down by a step, and ends those that are gone.
template <class... Kind>
void AdvanceVanishing(World& world, const Filter<VanishingComponent, Kind...>& vanishing, float deltaTime) {
    for (auto&& row : vanishing) {
        const Entity summon = std::get<0>(row);
        VanishingComponent& left = std::get<1>(row);
        left.secondsLeft -= deltaTime;
        if (left.secondsLeft > 0) continue;
        world.Remove<VanishingComponent>(summon);
        world.Add<IsDestroyedComponent>(summon);
    }
}

} // namespace vg::Summons
