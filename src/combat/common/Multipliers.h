#pragma once

#include "combat/components/HeroSkills.h"
#include "engine/ecs/World.h"

namespace vg {

/// For factors that the effect tables leave at 0 when they don't set them.
[[nodiscard]] constexpr float PositiveOrOne(float factor) { return factor > 0 ? factor : 1; }

/// Swings and orbitals aren't copied by the owner's shadow. They hit this much harder instead while it is out.
[[nodiscard]] inline float ShadowMultiplier(const World& world, Entity owner) {
    const auto* mode = world.Find<ShadowModeComponent>(owner);
    return mode && mode->isActive ? mode->otherMultiplier + 1 : 1;
}

} // namespace vg
