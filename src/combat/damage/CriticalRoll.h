#pragma once

#include "combat/components/DamageContext.h"
#include "engine/ecs/Entity.h"

namespace vg {
class RandomSource;
class World;
} // namespace vg

namespace vg::CriticalRoll {

/// Makes a hit of `owner`'s: critical by its chance plus `bonusCritChance`, and then perhaps savage too. Draws nothing
/// for an owner without both critical stats, once for the critical hit, and once more for savagery when a critical hit
/// meets a savagery chance above 0.
DamageContext RollHitContext(const World& world, RandomSource& random, int baseDamage, Entity owner,
                             float bonusCritChance = 0);

} // namespace vg::CriticalRoll
