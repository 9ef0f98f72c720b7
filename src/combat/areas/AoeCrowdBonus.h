#pragma once

#include "combat/components/DamageContext.h"
#include "engine/ecs/Entity.h"

namespace vg {

class World;
struct PrimalRuneComponent;

/// With the right rune, an area hits harder for every target beyond the first.
namespace AoeCrowdBonus {

[[nodiscard]] float GetMultiplier(int enemyCount, const PrimalRuneComponent& primalRune);
/// 1 for an owner that is gone or has no such rune.
[[nodiscard]] float GetMultiplier(int enemyCount, const World& world, Entity owner);

/// Never lowers the damage.
[[nodiscard]] DamageContext Apply(const DamageContext& damageContext, float multiplier);
[[nodiscard]] DamageContext Apply(const DamageContext& damageContext, int enemyCount, const World& world, Entity owner);

} // namespace AoeCrowdBonus

} // namespace vg
