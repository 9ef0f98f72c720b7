/*
 * Turns a rolled hit into the damage for one target, and reads the world without changing it.
 * Targets come with two kinds of health: an amount beside its initial maximum, or a fighter's
 * share of its maximum, and both the bonuses and the execute have a branch for each. The execute
 * has to come last, since it overwrites the final damage with what the target has left, and a
 * later multiplier would spoil that.
 */
#include "combat/damage/HitResolution.h"

#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Elements.h"
#include "combat/components/Enemies.h"
#include "combat/components/Gear.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "engine/ecs/World.h"

#include <algorithm>

namespace vg {
namespace {

// A negative bonus counts as 0, so no entry passed through here can lower the sum.
float BonusIf(bool applies, float bonus) { return applies ? std::max(bonus, 0.f) : 0; }

int InflictedElementCount(const World& world, Entity target) {
    const auto* freeze = world.Find<FreezingComponent>(target);
    const auto* shock = world.Find<ShockingComponent>(target);
    // Burning and poison count by being there. A freezing component stays on through its cooldown,
    // and a shocking one while its tick is pending, so these two count only while time remains.
    return world.Has<BurningComponent>(target) + world.Has<PoisonComponent>(target) +
           (freeze && freeze->timeRemaining > 0) + (shock && shock->timeRemaining > 0);
}

// The order of the sum shows in the rounding.
float DamageBonus(const World& world, Entity attacker, Entity target) {
    float sum = 0;
    const auto* health = world.Find<HealthComponent>(target);
    const auto* initial = world.Find<InitialHealthComponent>(target);
    const auto* share = world.Find<HealthStatComponent>(target); // A fighter's health is a share of its maximum.
    // The two amulet bonuses exclude each other: a target with 99 of 100 health is already
    // wounded.
    if (const auto* amulet = world.Find<AmuletComponent>(attacker); amulet && health && initial) {
        sum += BonusIf(health->amount == initial->maxHealth, amulet->fullHpEnemyDamageBonus);
        sum += BonusIf(health->amount < initial->maxHealth, amulet->woundedEnemyDamageBonus);
    } else if (amulet && share) {
        sum += BonusIf(share->current >= 1, amulet->fullHpEnemyDamageBonus);
        sum += BonusIf(share->current < 1, amulet->woundedEnemyDamageBonus);
    }
    if (const auto* weak = world.Find<WeakenedComponent>(target)) {
        // Strengths stay in the component after their time is up, which is why the timers are
        // tested here. The skip flag leaves out a shock bonus that began since the last countdown.
        sum += BonusIf(weak->shockedEnemyDamageIncreaseTimeRemaining > 0 && !weak->skipCurrentFrameDamageIncrease,
                       weak->shockedEnemyDamageAddition);
        // Purge has no timer to test, so it counts for as long as its value is above 0.
        sum += BonusIf(true, weak->purgeDamageAddition);
        sum += BonusIf(weak->aoeDamageIncreaseTimeRemaining > 0, weak->aoeDamageIncreaseAddition);
        sum += BonusIf(weak->impaleTimeRemaining > 0, weak->impaleDamageBonus);
        sum += BonusIf(weak->exposeTimeRemaining > 0, weak->exposeDamageBonus);
    }
    if (const auto* rune = world.Find<PrimalRuneComponent>(attacker); rune && rune->inflictedElementDamageAddition > 0)
        sum += rune->inflictedElementDamageAddition * static_cast<float>(InflictedElementCount(world, target));
    return sum;
}

DamageContext ApplyBrittleDamageBonus(const World& world, Entity target, const DamageContext& hit) {
    const auto* freeze = world.Find<FreezingComponent>(target);
    // A new freeze starts with the skip flag set, so the hits before its first step, the freezing
    // one included, gain nothing from it.
    const bool isBrittle =
        freeze && freeze->brittleDamageMultiplier > 0 && freeze->timeRemaining > 0 && !freeze->skipCurrentFrameBrittle;
    return isBrittle ? hit.WithMultiplier(freeze->brittleDamageMultiplier) : hit;
}

DamageContext TryApplyCritExecute(const World& world, Entity attacker, Entity target, DamageContext hit) {
    // Bosses can't be executed, and neither can anyone by a hit that isn't critical.
    if (!hit.isCritical || world.Has<BossTagComponent>(target)) return hit;
    const auto* rune = world.Find<PrimalRuneComponent>(attacker);
    const auto* health = world.Find<HealthComponent>(target);
    const auto* initial = world.Find<InitialHealthComponent>(target);
    if (const auto* share = world.Find<HealthStatComponent>(target); rune && share && !health) {
        // A fighter at or below the threshold takes exactly what it has left.
        if (rune->critExecuteHpThreshold <= 0 || share->current > rune->critExecuteHpThreshold) return hit;
        // Rounding up leaves no fraction of a point alive: 0.25 of 90 is 22.5, so the hit deals
        // 23.
        hit.finalDamage = std::max(CeilToInt(share->current * static_cast<float>(share->effectiveMax)), 0);
        hit.isExecute = true;
        return hit;
    }
    if (!rune || !health || !initial) return hit;

    // A savage hit needs no threshold, so with the rune's switch on it kills from any health.
    const bool savageKill = hit.isSavage && rune->savageInstantKillEnabled;
    // With a threshold of 0.1 and a maximum of 500, a target dies at 50 health or less.
    const bool thresholdKill =
        rune->critExecuteHpThreshold > 0 && initial->maxHealth >= 1 &&
        rune->critExecuteHpThreshold * static_cast<float>(initial->maxHealth) >= static_cast<float>(health->amount);
    if (!savageKill && !thresholdKill) return hit;

    // A corpse's health is below zero, and a negative hit would heal it.
    hit.finalDamage = std::max(SaturatingCast(health->amount), 0);
    hit.isExecute = true;
    return hit;
}

} // namespace

DamageContext ResolveHit(const World& world, Entity attacker, Entity target, DamageContext hit) {
    // Bonuses of 0.2 and 0.3 make a single factor of 1.5, where applying them in turn would give
    // 1.56.
    if (const float bonus = DamageBonus(world, attacker, target); bonus > 0) hit = hit.WithMultiplier(1 + bonus);
    return TryApplyCritExecute(world, attacker, target, ApplyBrittleDamageBonus(world, target, hit));
}

} // namespace vg
