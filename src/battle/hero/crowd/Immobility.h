#pragma once

#include "combat/components/Elements.h"
#include "engine/ecs/World.h"

// Both statuses stay on an enemy for a while after they have let go of it.
namespace vg {

[[nodiscard]] inline bool IsFrozen(const World& world, Entity enemy) {
    const auto* freezing = world.Find<FreezingComponent>(enemy);
    return freezing && freezing->timeRemaining > 0;
}

[[nodiscard]] inline bool IsStunned(const World& world, Entity enemy) {
    const auto* shocking = world.Find<ShockingComponent>(enemy);
    return shocking && shocking->timeRemaining > 0;
}

} // namespace vg
