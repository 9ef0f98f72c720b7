#pragma once

#include "combat/components/DamageContext.h"
#include "engine/ecs/Entity.h"

namespace vg {

class World;

/// What a hit comes to on this target: the bonuses for its state and debuffs, added up and applied once, then
/// brittleness, then the critical execute. `attacker` may be the null entity.
DamageContext ResolveHit(const World& world, Entity attacker, Entity target, DamageContext hit);

} // namespace vg
