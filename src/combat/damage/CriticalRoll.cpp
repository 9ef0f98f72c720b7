/*
 * Rolls an owner's critical hit, and a savage one inside it, from the stats the owner holds in the
 * world, and packs the outcome into a damage context.
 */
#include "combat/damage/CriticalRoll.h"

#include "base/math/RandomSource.h"
#include "combat/components/Damage.h"
#include "combat/components/Stats.h"
#include "engine/ecs/World.h"

namespace vg {

DamageContext CriticalRoll::RollHitContext(const World& world, RandomSource& random, int baseDamage, Entity owner,
                                           float bonusCritChance) {
    const auto* chance = world.Find<CriticalHitChanceStatComponent>(owner);
    const auto* factor = world.Find<CriticalHitDamageStatComponent>(owner);
    if (!chance || !factor || !random.Chance(chance->effective + bonusCritChance))
        return DamageContext::Default(baseDamage);

    const auto* savagery = world.Find<SavageryComponent>(owner);
    const bool isSavage = savagery && savagery->chance > 0 && random.Chance(savagery->chance);
    // Savagery multiplies the critical factor instead of adding to it: a factor of 2 and a
    // savagery multiplier of 1.5 turn 100 into 300.
    const float multiplier = isSavage ? factor->effective * savagery->multiplier : factor->effective;
    DamageContext hit(baseDamage, ScaleDamage(baseDamage, multiplier), true, false, false);
    hit.isSavage = isSavage;
    return hit;
}

} // namespace vg
