/*
 * Works out how a hit on a hero is weakened, dodged or answered, and moves the hero's health down
 * or up. Health is a share of the maximum, where 1 is full, so damage and heals given in points
 * are converted by way of the effective maximum. The steps before the wound only read the world
 * and hand back a result, while wounds, heals and regeneration write to components. Regeneration
 * only reports what is due, and the caller has to heal with it.
 */
#include "combat/damage/HeroVitals.h"

#include "base/math/RandomSource.h"
#include "combat/components/Damage.h"
#include "combat/components/Gear.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Runes.h"
#include "combat/components/Stacks.h"
#include "combat/components/Stats.h"
#include "combat/damage/CriticalRoll.h"
#include "engine/ecs/World.h"

#include <algorithm>

namespace vg::HeroVitals {
namespace {

// However high the dodge stat grows, one hit in five still lands on average.
constexpr float MaxDodgeChance = 0.8f;

// The floor of 1 keeps the divisions below from dividing by 0.
float MaxPoints(const HealthStatComponent& health) { return static_cast<float>(std::max(health.effectiveMax, 1)); }

bool Restore(HealthStatComponent& health, float fraction) {
    // The exchange gives the old share, so the result tells whether there was room before the
    // heal: 0.95 plus 0.1 stops at 1 and still gives true.
    return std::exchange(health.current, Clamp01(health.current + fraction)) < 1;
}

} // namespace

float ApplyHpEffectivenessBonus(const World& world, Entity hero, float heal) {
    const auto* rune = world.Find<PrimalRuneComponent>(hero);
    return rune && rune->hpEffectivenessBonus > 0 ? heal * (1 + rune->hpEffectivenessBonus) : heal;
}

DamageContext Deflect(const World& world, Entity hero, const DamageContext& hit) {
    const auto* armour = world.Find<BodyArmourComponent>(hero);
    return armour && armour->deflectionDamageMultiplier > 0 ? hit.WithMultiplier(armour->deflectionDamageMultiplier)
                                                            : hit;
}

bool RollDodge(const World& world, RandomSource& random, Entity hero) {
    const auto* dodge = world.Find<DodgeStatComponent>(hero);
    return dodge && random.Chance(std::min(dodge->effective, MaxDodgeChance));
}

DamageContext Reduce(const World& world, Entity hero, const DamageContext& hit, float maxReduction) {
    float reduction = 0;
    const auto* endurance = world.Find<EnduranceComponent>(hero);
    // Stacks count only with a belt to give them worth: 4 stacks at 0.05 take off 0.2.
    if (const auto* belt = world.Find<BeltComponent>(hero); belt && endurance)
        reduction += belt->endurancePerStackDamageReduction * static_cast<float>(endurance->activeStacks);
    if (const auto* rune = world.Find<IronRuneComponent>(hero)) {
        reduction += rune->runeDamageReduction;
        if (const auto* dodge = world.Find<DodgeStatComponent>(hero); dodge && rune->dodgeStatReductionScale > 0)
            reduction += dodge->effective * rune->dodgeStatReductionScale;
    }
    // The cap falls on the sum, not on its parts: 0.2 from the belt and 0.15 from the rune make
    // 0.35, and with a maximum of 0.3 the hit keeps 0.7.
    return reduction > 0 ? hit.WithMultiplier(1 - std::min(reduction, maxReduction)) : hit;
}

std::optional<DamageContext> RollThorns(const World& world, RandomSource& random, Entity hero) {
    const auto* armour = world.Find<BodyArmourComponent>(hero);
    const auto* damage = world.Find<DamageStatComponent>(hero);
    if (!armour || armour->thornsDamageMultiplier <= 0 || !damage) return std::nullopt;
    // Thorns scale the hero's own damage stat, not the hit received, and the critical roll then
    // works on that scaled number.
    return CriticalRoll::RollHitContext(world, random, ScaleDamage(damage->effective, armour->thornsDamageMultiplier),
                                        hero);
}

Wound TakeDamage(World& world, Entity hero, int damage) {
    auto& health = world.Get<HealthStatComponent>(hero);
    // Goes through points and back: a share of 0.5 of 200 less 30 damage is 70 points, or 0.35.
    health.current = (health.current * MaxPoints(health) - static_cast<float>(damage)) / MaxPoints(health);
    if (health.current > 0) return {};

    auto* bulwark = world.Find<BulwarkComponent>(hero);
    // While the bulwark cools down it can't step in, so a second deadly hit in that time kills.
    if (!bulwark || bulwark->cooldownRemaining > 0) return {.isLethal = true};
    SetHealthToOne(world, hero);
    bulwark->cooldownRemaining = bulwark->cooldown;
    return {.bulwarkSeconds = bulwark->invulnerabilityDuration};
}

bool HealByPercentage(World& world, Entity hero, float fraction) {
    return Restore(world.Get<HealthStatComponent>(hero), ApplyHpEffectivenessBonus(world, hero, fraction));
}

bool HealByAmount(World& world, Entity hero, float points) {
    auto& health = world.Get<HealthStatComponent>(hero);
    // The bonus grows the points before they become a share: 30 points with a bonus of 0.5 are 45,
    // or 0.15 of a maximum of 300.
    return Restore(health, ApplyHpEffectivenessBonus(world, hero, points) / MaxPoints(health));
}

void SetHealthToOne(World& world, Entity hero) {
    auto& health = world.Get<HealthStatComponent>(hero);
    health.current = 1 / MaxPoints(health);
}

std::optional<float> AdvanceRegeneration(World& world, Entity hero, float deltaTime) {
    const auto* health = world.Find<HealthStatComponent>(hero);
    auto* boots = world.Find<BootsComponent>(hero);
    if (!health || health->current <= 0 || world.Has<IsDeadTagComponent>(hero)) return std::nullopt;
    if (!boots || boots->hpRegenAmount <= 0 || boots->hpRegenInterval <= 0) return std::nullopt;

    boots->hpRegenTimer += deltaTime;
    if (boots->hpRegenTimer < boots->hpRegenInterval) return std::nullopt;
    // Subtracting keeps the overshoot for the next round. The timer also runs at full health,
    // where the heal that falls due is dropped instead of saved up.
    boots->hpRegenTimer -= boots->hpRegenInterval;
    return health->current < 1 ? std::optional(boots->hpRegenAmount) : std::nullopt;
}

} // namespace vg::HeroVitals
