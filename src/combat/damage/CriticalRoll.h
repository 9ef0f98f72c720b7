#pragma once

#include "combat/components/DamageContext.h"
#include "engine/ecs/Entity.h"

namespace vg {
class Random;
class World;
} // namespace vg

namespace vg::CriticalRoll {

/// Makes a hit of `owner`'s: critical by its chance plus `bonusCritChance`, and then perhaps savage too.
DamageContext RollHitContext(const World& world, Random& random, int baseDamage, Entity owner,
                             float bonusCritChance = 0);

} // namespace vg::CriticalRoll
