/*
 * Turns the number of targets caught by an area into a damage multiplier and applies it. The
 * overloads that take an owner look up its rune and pass the work on to the plain ones.
 */
#include "combat/areas/AoeCrowdBonus.h"

#include "combat/components/Runes.h"
#include "engine/ecs/World.h"

#include <algorithm>

namespace vg::AoeCrowdBonus {

float GetMultiplier(int enemyCount, const PrimalRuneComponent& primalRune) {
    if (enemyCount <= 1 || primalRune.aoeCrowdDamagePerEnemy <= 0) return 1;
    // The cap is on the bonus, not on the whole: at 0.1 per enemy and a maximum of 0.3, three
    // enemies give 1.2 and ten give 1.3.
    return 1 + std::min(primalRune.aoeCrowdDamagePerEnemy * static_cast<float>(enemyCount - 1),
                        primalRune.aoeCrowdDamageMaxBonus);
}

float GetMultiplier(int enemyCount, const World& world, Entity owner) {
    const auto* rune = world.Find<PrimalRuneComponent>(owner);
    return rune ? GetMultiplier(enemyCount, *rune) : 1;
}

DamageContext Apply(const DamageContext& damageContext, float multiplier) {
    return multiplier > 1 ? damageContext.WithMultiplier(multiplier) : damageContext;
}

DamageContext Apply(const DamageContext& damageContext, int enemyCount, const World& world, Entity owner) {
    return Apply(damageContext, GetMultiplier(enemyCount, world, owner));
}

} // namespace vg::AoeCrowdBonus
