/*
 * Builds a fighter's velocity in links that each take a velocity and return a new one. The first
 * link ignores its input and chases or wanders, the second turns a moving fighter away from its
 * neighbours, and the third adds knockback. Chase and wander progress lives in
 * Pvp_MoveTargetComponent, which Modify and StepToward both change. Waits, angles and leg lengths
 * are drawn from the match's own generator, so the number and order of draws affect every later
 * result.
 */
#include "pvp/systems/Pvp_MovementModifiers.h"

#include "base/math/Math.h"
#include "base/math/PortableMath.h"
#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/Stats.h"
#include "engine/ecs/World.h"

#include <limits>

namespace vg {
namespace {

constexpr float Tiny = 0.0001f;

} // namespace

Vec2 Pvp_MoveToTargetModifier::Modify(Vec2, Entity entity, float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    // Leaves before any random draw or timer change, so a shocked or frozen fighter resumes its
    // leg or rest where it stopped.
    if (IsIncapacitated(entity) || !match) return {};
    auto& mt = _world.Get<Pvp_MoveTargetComponent>(entity);
    // The exchange returns the old flag and sets it, so the opening wait is drawn once until the
    // flag is cleared. A wait of 0.5 s at a step of 0.02 s puts the start 25 ticks after the
    // round's.
    if (!std::exchange(mt.moveStartSeeded, true)) {
        const float wait = NextRange(match->rng, _settings.wanderWaitMinSeconds, _settings.wanderWaitMaxSeconds);
        mt.moveStartTick = SaturatingAdd(match->roundStartTick, RoundToInt(wait / deltaTime));
    }
    const Vec2 selfPos = _world.Get<MovementComponent>(entity).worldPosition;
    Vec2 opponent;
    if (!TryGetClosestOpponent(selfPos, _world.Get<Pvp_TeamComponent>(entity).teamId, opponent)) return {};

    const float reach =
        GetWeaponReach(entity, _world.Get<WeaponComponent>(entity).weaponType == WeaponType::BaseballBat);
    const float dist = Distance(selfPos, opponent);
    const float chaseRange = reach * _settings.weaponRangeChaseFraction;
    // The opening wait holds back only a fighter that already has an opponent in chase range; one
    // farther off sets out at once.
    if (dist <= chaseRange && match->tick < mt.moveStartTick) return {};

    // A chase starts beyond the chase range but ends only on arrival in StepToward, so a fighter
    // doesn't stop and start at the edge of that range. The wander leg is dropped, and a new one
    // is chosen after the chase.
    if (!mt.isChasing && dist > chaseRange) {
        mt.isChasing = true;
        mt.hasTarget = false;
    }
    if (mt.isChasing) {
        // The distance can't be 0 here, because TryGetClosestOpponent passes over opponents on the
        // same spot.
        const Vec2 away = (selfPos - opponent) / dist;
        // The point lies on the fighter's own side of the opponent. With the opponent at x = 10,
        // the fighter at x = 0, a reach of 4 and a seek fraction of 0.5, it is x = 8.
        const Vec2 point = ClampToArena(opponent + away * reach * _settings.weaponRangeSeekFraction, *match);
        return StepToward(mt, *match, entity, selfPos, point, deltaTime);
    }
    if (mt.hasTarget) return StepToward(mt, *match, entity, selfPos, mt.targetPosition, deltaTime);
    mt.wanderWaitTimer -= deltaTime;
    if (mt.wanderWaitTimer > 0) return {};
    const float angle = match->rng.NextFloat01() * 2 * PortableMath::Pi;
    const float length = NextRange(match->rng, _settings.wanderLengthMin, _settings.wanderLengthMax);
    mt.targetPosition =
        ClampToArena(selfPos + Vec2{PortableMath::Cos(angle), PortableMath::Sin(angle)} * length, *match);
    mt.hasTarget = true;
    return StepToward(mt, *match, entity, selfPos, mt.targetPosition, deltaTime);
}

bool Pvp_MoveToTargetModifier::IsIncapacitated(Entity entity) const {
    if (const auto* shock = _world.Find<ShockingComponent>(entity); shock && shock->timeRemaining > 0) return true;
    const auto* freeze = _world.Find<FreezingComponent>(entity);
    return freeze && freeze->timeRemaining > 0;
}

bool Pvp_MoveToTargetModifier::TryGetClosestOpponent(Vec2 fromPosition, int ownerTeamId, Vec2& enemyPos) const {
    float bestSqrDistance = std::numeric_limits<float>::max();
    int bestHeroIndex = std::numeric_limits<int>::max();
    bool found = false;
    for (auto [other, movement, team] : _opponents) {
        if (team.teamId == ownerTeamId) continue;
        // One standing on the very spot is passed over: there is no way toward it.
        const float sqrDistance = SqrDistance(fromPosition, movement.worldPosition);
        if (sqrDistance <= Tiny) continue;
        // At equal distance the lower heroIndex wins, so the choice doesn't hang on the order of
        // iteration.
        if (sqrDistance > bestSqrDistance || (sqrDistance == bestSqrDistance && team.heroIndex >= bestHeroIndex))
            continue;
        bestSqrDistance = sqrDistance;
        bestHeroIndex = team.heroIndex;
        enemyPos = movement.worldPosition;
        found = true;
    }
    return found;
}

float Pvp_MoveToTargetModifier::GetWeaponReach(Entity entity, bool melee) const {
    const auto& weapon = _world.Get<WeaponComponent>(entity);
    const auto& range = _world.Get<RangeStatComponent>(entity);
    if (!melee) return weapon.bulletRangeMultiplier * range.effective;
    // Growth is the gain over the base: 6 effective on a base of 4 gives 0.5. A base of 0 counts
    // as no growth, which avoids a division by 0.
    const float growth = range.baseValue > 0 ? range.effective / range.baseValue - 1 : 0;
    const auto* area = _world.Find<AOEStatComponent>(entity);
    const float areaGrowth = area ? area->effective - 1 : 0;
    return weapon.meleeRangeMultiplier * range.baseValue *
           (weapon.meleeRangeItemScaling * growth + 1 +
            (weapon.meleeAOEMultiplier / weapon.meleeRangeMultiplier) * areaGrowth);
}

Vec2 Pvp_MoveToTargetModifier::StepToward(Pvp_MoveTargetComponent& mt, Pvp_MatchComponent& match, Entity entity,
                                          Vec2 selfPos, Vec2 target, float deltaTime) const {
    const float speed = FoldedSpeed(entity);
    const Vec2 d = target - selfPos;
    const float dist = Length(d);
    // At speed 3 and a step of 0.02 s a fighter covers 0.06, so any point farther than that is
    // approached at full speed.
    if (dist > speed * deltaTime) return d / dist * speed;
    // It arrives in this very step, exactly on the point, and rests a while.
    mt.isChasing = false;
    mt.hasTarget = false;
    mt.wanderWaitTimer = NextRange(match.rng, _settings.wanderWaitMinSeconds, _settings.wanderWaitMaxSeconds);
    // Dividing by the step gives the velocity that covers exactly the remaining way. A step of 0
    // doesn't get here with distance left, since the test above has already returned.
    return dist > Tiny ? d / deltaTime : Vec2{};
}

float Pvp_MoveToTargetModifier::FoldedSpeed(Entity entity) const {
    const auto* stat = _world.Find<MovementSpeedStatComponent>(entity);
    float speed = stat ? stat->effective : FallbackMoveSpeed;
    if (const auto* slow = _world.Find<SlowEffectComponent>(entity)) speed *= slow->speedMultiplier;
    return speed;
}

float Pvp_MoveToTargetModifier::NextRange(Pvp_SeededRng& rng, float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * rng.NextFloat01();
}

Vec2 Pvp_MoveToTargetModifier::ClampToArena(Vec2 position, const Pvp_MatchComponent& match) {
    return {Clamp(position.x, -match.arenaHalfWidth, match.arenaHalfWidth),
            Clamp(position.y, -match.arenaHalfHeight, match.arenaHalfHeight)};
}

Vec2 Pvp_AvoidanceModifier::Modify(Vec2 velocity, Entity entity, float) {
    if (_avoidWeight <= 0 || _avoidRadius <= 0) return velocity;
    const float speed = Length(velocity);
    if (speed < Tiny) return velocity;
    const Vec2 self = _world.Get<MovementComponent>(entity).worldPosition;
    Vec2 push{};
    for (auto [other, movement, team] : _obstacles) {
        const Vec2 r = self - movement.worldPosition;
        const float t = Length(r);
        // The push grows as the gap closes: with a radius of 2, a neighbour at 0.5 adds 1.5 and
        // one at 1.5 adds 0.5. The lower bound also leaves out the fighter itself, at distance 0.
        if (t > Tiny && t < _avoidRadius) push += r / t * (_avoidRadius - t);
    }
    const Vec2 steer = velocity + push * _avoidWeight;
    // When the push all but cancels the velocity, no usable direction is left, so the fighter
    // keeps its course.
    if (SqrLength(steer) <= Tiny) return velocity;
    const float length = Length(steer);
    return length <= 0.00001f ? Vec2{} : steer / length * speed;
}

Vec2 Pvp_KnockbackModifier::Modify(Vec2 velocity, Entity entity, float) {
    const auto* knockback = _world.Find<KnockbackComponent>(entity);
    return knockback && knockback->timeRemaining > 0 ? velocity + knockback->force * knockback->multiplier : velocity;
}

} // namespace vg
