#pragma once

#include "combat/common/Pvp_SeededRng.h"
#include "combat/damage/CriticalRoll.h"

namespace vg {

/// A hit of a fighter's, rolled from the match's generator by the one rule that chapter hits follow too.
namespace Pvp_CritRoll {

/// No draw for an owner without both critical stats; one for the critical hit; one more for savagery when a
/// critical hit meets a savagery chance above 0.
inline DamageContext Roll(const World& world, int baseDamage, Entity owner, Pvp_SeededRng& rng,
                          float extraCritChance = 0) {
    return CriticalRoll::RollHitContext(world, rng, baseDamage, owner, extraCritChance);
}

} // namespace Pvp_CritRoll

} // namespace vg
