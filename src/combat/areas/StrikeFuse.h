#pragma once

#include "combat/components/Areas.h"
#include "combat/components/Lifecycle.h"
#include "engine/ecs/World.h"

namespace vg::StrikeFuse {

/// Sets a new strike on its way: it lands `impactTime` from now and its entity ends `totalDuration` from now, both
/// counted by the steps of the rules and never by how the strike is drawn.
inline void Light(World& world, Entity strike, float impactTime, float totalDuration) {
    world.Set(strike, StrikeFuseComponent{impactTime});
    world.Set(strike, TimedDeathComponent{totalDuration});
}

/// Counts the fuse down by a step. True once, at the step in which it runs out, which takes the fuse away.
[[nodiscard]] inline bool Burn(World& world, Entity strike, StrikeFuseComponent& fuse, float deltaTime) {
    fuse.secondsLeft -= deltaTime;
    if (fuse.secondsLeft > 0) return false;
    world.Remove<StrikeFuseComponent>(strike);
    return true;
}

} // namespace vg::StrikeFuse
