/*
 * Keeps the rules of a flame cone: its charges, its damage, its ticks and whom it reaches. Cast
 * takes the cone from Shape and adds the rolled damage. Advance then ages that cone and returns
 * how many ticks are due, while IsInCone tests a point against it from whatever origin the caller
 * passes, so the cone itself stores no position of its owner.
 */
#include "combat/skills/Incinerate.h"

#include "base/math/PortableMath.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/Stats.h"
#include "combat/damage/CriticalRoll.h"
#include "combat/skills/SkillGate.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/World.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float LeastHitInterval = 0.0001f;
constexpr float LeastAimSqr = 0.000001f;
constexpr double LeastAngleDivisor = 1e-15;
constexpr float DegreesPerRadian = 57.29578f;

} // namespace

namespace Incinerate {

void Recharge(IncinerateAbility& ability, float deltaTime) {
    SkillGate::CoolDown(ability.incinerateTimer, deltaTime);
    if (ability.incinerateCharges > 1) SkillGate::CoolDown(ability.incinerateTimer2, deltaTime);
}

float& NextCharge(IncinerateAbility& ability) {
    // On a tie the first timer wins. The reference lets the caller restart the very charge it has
    // used.
    const bool isSecond = ability.incinerateCharges > 1 && ability.incinerateTimer2 < ability.incinerateTimer;
    return isSecond ? ability.incinerateTimer2 : ability.incinerateTimer;
}

BlazeConeComponent Cast(const World& world, RandomSource& random, Entity owner, const IncinerateAbility& ability,
                        Vec2 aimPoint, const StatusTuning& tuning) {
    BlazeConeComponent cone = Shape(ability, aimPoint);
    cone.damage = CriticalRoll::RollHitContext(
        world, random, CeilToInt(Damage(world, owner, ability.incinerateDamageMult, tuning)), owner);
    // Set after the roll, because the roll's result replaces the whole context.
    cone.damage.isBurning = cone.damage.isAoe = true;
    return cone;
}

BlazeConeComponent Shape(const IncinerateAbility& ability, Vec2 aimPoint) {
    // A lifetime of 2 with 4 hits gives an interval of 0.5; fewer than 1 hit counts as 1. The
    // floor below matters to Advance, whose loop would never end on an interval of 0.
    const float hitInterval = ability.incinerateLifetime / std::max(ability.incinerateHitPerLifetime, 1.f);
    return {.cachedEnemyPos = aimPoint,
            .arc = ability.incinerateArc,
            .range = ability.incinerateRange,
            .lifetime = ability.incinerateLifetime,
            .hitInterval = std::max(hitInterval, LeastHitInterval)};
}

float Damage(const World& world, Entity owner, float damageMult, const StatusTuning& tuning) {
    // The flame gains by whatever has strengthened the owner's burns.
    const float baseBurn = tuning.burningDamageMultiplier;
    const auto* burning = world.Find<BurningStatComponent>(owner);
    // A burn stat of 0.3 over a base of 0.2 gives a gain of 1.5. Without the stat, or with no
    // positive base, the gain is 1.
    const float burnGain = burning && baseBurn > 0 ? burning->effective / baseBurn : 1;
    return static_cast<float>(world.Get<DamageStatComponent>(owner).effective) * damageMult *
           world.Get<AoeDamageStatComponent>(owner).effective * burnGain;
}

int Advance(BlazeConeComponent& cone, float deltaTime) {
    cone.elapsed += deltaTime;
    int ticks = 0;
    // One long step can owe several ticks: with an interval of 0.5, going from 0.4 to 1.1 seconds
    // counts those at 0.5 and 1.0. The lifetime caps the count, however late the step comes.
    for (; cone.nextHitTime <= std::min(cone.elapsed, cone.lifetime); cone.nextHitTime += cone.hitInterval) ++ticks;
    return ticks;
}

// The angle comes from the cosine, so it never has a sign: a point as far to either side of the aim is caught alike.
bool IsInCone(const BlazeConeComponent& cone, Vec2 origin, Vec2 point) {
    const Vec2 toPoint = point - origin;
    const float distanceSqr = SqrLength(toPoint);
    if (distanceSqr > cone.range * cone.range) return false;
    const Vec2 toAim = cone.cachedEnemyPos - origin;
    // With the aim point on the origin there is no direction to take, so the cone opens along
    // positive x.
    const Vec2 axis = SqrLength(toAim) > LeastAimSqr ? toAim / Length(toAim) : Vec2{1, 0};
    // A point on the apex itself lies in every direction.
    const double divisor = std::sqrt(static_cast<double>(SqrLength(axis) * distanceSqr));
    const float angle =
        divisor < LeastAngleDivisor
            ? 0.f
            : static_cast<float>(PortableMath::AcosWide(static_cast<double>(Dot(axis, toPoint)) / divisor)) *
                  DegreesPerRadian;
    // Half the arc lies on each side, edge included: an arc of 90 reaches 45 degrees either way.
    return angle <= cone.arc * 0.5f;
}

} // namespace Incinerate

} // namespace vg
