#pragma once

#include "combat/components/Elements.h"
#include "engine/ecs/World.h"

// Both statuses stay on an enemy for a while after they have let go of it.
namespace vg {

[[nodiscard]] inline bool IsFrozen(const Holdings& enemy) {
    const auto* freezing = enemy.Find<FreezingComponent>();
    return freezing && freezing->timeRemaining > 0;
}

[[nodiscard]] inline bool IsStunned(const Holdings& enemy) {
    const auto* shocking = enemy.Find<ShockingComponent>();
    return shocking && shocking->timeRemaining > 0;
}

[[nodiscard]] inline bool IsFrozen(const World& world, Entity enemy) { return IsFrozen(world.HoldingsOf(enemy)); }
[[nodiscard]] inline bool IsStunned(const World& world, Entity enemy) { return IsStunned(world.HoldingsOf(enemy)); }

} // namespace vg
