#pragma once

#include "combat/components/DamageContext.h"
#include "engine/ecs/Entity.h"

#include <optional>

namespace vg {
class RandomSource;
class World;
} // namespace vg

/// What stands between a hit and a hero's health, and what restores it.
namespace vg::HeroVitals {

/// Body armour turns part of a shot aside.
DamageContext Deflect(const World& world, Entity hero, const DamageContext& hit);
/// Draws once for a hero with a dodge stat.
bool RollDodge(const World& world, RandomSource& random, Entity hero);
/// Endurance and the iron rune, together taking off no more than `maxReduction`.
DamageContext Reduce(const World& world, Entity hero, const DamageContext& hit, float maxReduction);
/// The hit that a touching enemy gets back, if the hero's armour has thorns: the critical roll's draws, and only then.
std::optional<DamageContext> RollThorns(const World& world, RandomSource& random, Entity hero);

/// What a hit has done to the hero: whether it kills, and whether the bulwark stepped in.
struct Wound {
    bool isLethal = false;
    /// Set when the bulwark has just saved the hero, who is then owed this many seconds of invulnerability.
    std::optional<float> bulwarkSeconds;
};
Wound TakeDamage(World& world, Entity hero, int damage);

/// A heal grown by the primal rune's bonus, for a hero that has one.
float ApplyHpEffectivenessBonus(const World& world, Entity hero, float heal);
/// Both give false when the hero was at full health already.
bool HealByPercentage(World& world, Entity hero, float fraction);
bool HealByAmount(World& world, Entity hero, float points);
void SetHealthToOne(World& world, Entity hero);

/// Runs the boots' timer, and gives the fraction of health that is due now, if any.
std::optional<float> AdvanceRegeneration(World& world, Entity hero, float deltaTime);

} // namespace vg::HeroVitals
