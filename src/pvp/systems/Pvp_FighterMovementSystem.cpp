#include "pvp/systems/Pvp_FighterMovementSystem.h"

#include "base/math/Math.h"
#include "base/math/PortableMath.h"
#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/Stats.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/systems/PvpMatchQueries.h"

#include <cmath>
#include <limits>

namespace vg {
namespace {

constexpr float Tiny = 0.0001f;

} // namespace

Pvp_FighterMovementSystem::Pvp_FighterMovementSystem(World& world, const PvpModeConfig& mode)
    : System(world), _mode(mode), _bodies(world, mode.fighterColliderRadius) {}

float Pvp_FighterMovementSystem::Draw(Pvp_MatchComponent& match, float min, float max) const {
    return min + (max - min) * match.rng.NextFloat01();
}

Vec2 Pvp_FighterMovementSystem::ClampToArena(Vec2 position, const Pvp_MatchComponent& match) {
    return {Clamp(position.x, -match.arenaHalfWidth, match.arenaHalfWidth),
            Clamp(position.y, -match.arenaHalfHeight, match.arenaHalfHeight)};
}

void Pvp_FighterMovementSystem::OnUpdate(float dt) {
    Pvp_MatchComponent* match = RunningMatch(_match);
    if (!match) return;
    for (auto [fighter, steering, movement, team] : _moving) {
        if (auto* knockback = _world.Find<KnockbackComponent>(fighter); knockback && knockback->timeRemaining > 0) {
            knockback->timeRemaining -= dt;
            if (knockback->timeRemaining <= 0) {
                knockback->timeRemaining = 0;
                knockback->isKnocking = false;
                knockback->force = {};
            }
        }
        const Vec2 walking = Avoid(fighter, WalkingVelocity(fighter, steering, *match, dt));
        _world.Get<MovementComponent>(fighter).worldPosition += Knockback(fighter, walking) * dt;
        _world.Get<MovementComponent>(fighter).direction = walking;
    }
    ResolveOverlaps();
    for (auto [fighter, steering, movement, team] : _moving)
        movement.worldPosition = ClampToArena(movement.worldPosition, *match);
}

bool Pvp_FighterMovementSystem::IsIncapacitated(Entity fighter) const {
    if (const auto* shock = _world.Find<ShockingComponent>(fighter); shock && shock->timeRemaining > 0) return true;
    const auto* freeze = _world.Find<FreezingComponent>(fighter);
    return freeze && freeze->timeRemaining > 0;
}

Vec2 Pvp_FighterMovementSystem::WalkingVelocity(Entity fighter, Pvp_MoveTargetComponent& steering,
                                                Pvp_MatchComponent& match, float dt) {
    if (IsIncapacitated(fighter)) return {};
    if (!std::exchange(steering.moveStartSeeded, true)) {
        const float wait = Draw(match, _mode.wanderWaitMinSeconds, _mode.wanderWaitMaxSeconds);
        steering.moveStartTick = SaturatingAdd(match.roundStartTick, RoundToInt(wait / dt));
    }
    const Vec2 self = _world.Get<MovementComponent>(fighter).worldPosition;
    const std::optional<Vec2> opponent = ClosestOpponent(self, _world.Get<Pvp_TeamComponent>(fighter).teamId);
    if (!opponent) return {};

    const float reach =
        WeaponReach(fighter, _world.Get<WeaponComponent>(fighter).weaponType == WeaponType::BaseballBat);
    const float distance = Distance(self, *opponent);
    const float chaseRange = reach * _mode.weaponRangeChaseFraction;
    if (distance <= chaseRange && match.tick < steering.moveStartTick) return {};

    if (!steering.isChasing && distance > chaseRange) {
        steering.isChasing = true;
        steering.hasTarget = false;
    }
    if (steering.isChasing) {
        const Vec2 away = (self - *opponent) / distance;
        const Vec2 point = ClampToArena(*opponent + away * reach * _mode.weaponRangeSeekFraction, match);
        return StepToward(fighter, steering, match, self, point, dt);
    }
    if (steering.hasTarget) return StepToward(fighter, steering, match, self, steering.targetPosition, dt);
    steering.wanderWaitTimer -= dt;
    if (steering.wanderWaitTimer > 0) return {};
    const float angle = match.rng.NextFloat01() * 2 * PortableMath::Pi;
    const float length = Draw(match, _mode.wanderLengthMin, _mode.wanderLengthMax);
    steering.targetPosition =
        ClampToArena(self + Vec2{PortableMath::Cos(angle), PortableMath::Sin(angle)} * length, match);
    steering.hasTarget = true;
    return StepToward(fighter, steering, match, self, steering.targetPosition, dt);
}

Vec2 Pvp_FighterMovementSystem::StepToward(Entity fighter, Pvp_MoveTargetComponent& steering, Pvp_MatchComponent& match,
                                           Vec2 self, Vec2 target, float dt) {
    const float speed = FoldedSpeed(fighter);
    const Vec2 offset = target - self;
    const float distance = Length(offset);
    if (distance > speed * dt) return offset / distance * speed;
    // It arrives in this very step, exactly on the point, and rests a while.
    steering.isChasing = false;
    steering.hasTarget = false;
    steering.wanderWaitTimer = Draw(match, _mode.wanderWaitMinSeconds, _mode.wanderWaitMaxSeconds);
    return distance > Tiny ? offset / dt : Vec2{};
}

float Pvp_FighterMovementSystem::FoldedSpeed(Entity fighter) const {
    const auto* stat = _world.Find<MovementSpeedStatComponent>(fighter);
    float speed = stat ? stat->effective : FallbackMoveSpeed;
    if (const auto* slow = _world.Find<SlowEffectComponent>(fighter)) speed *= slow->speedMultiplier;
    return speed;
}

float Pvp_FighterMovementSystem::WeaponReach(Entity fighter, bool melee) const {
    const auto& weapon = _world.Get<WeaponComponent>(fighter);
    const auto& range = _world.Get<RangeStatComponent>(fighter);
    if (!melee) return weapon.bulletRangeMultiplier * range.effective;
    const float growth = range.baseValue > 0 ? range.effective / range.baseValue - 1 : 0;
    const auto* area = _world.Find<AOEStatComponent>(fighter);
    const float areaGrowth = area ? area->effective - 1 : 0;
    return weapon.meleeRangeMultiplier * range.baseValue *
           (weapon.meleeRangeItemScaling * growth + 1 +
            (weapon.meleeAOEMultiplier / weapon.meleeRangeMultiplier) * areaGrowth);
}

Vec2 Pvp_FighterMovementSystem::Avoid(Entity fighter, Vec2 velocity) const {
    if (_mode.avoidWeight <= 0 || _mode.avoidRadius <= 0) return velocity;
    const float speed = Length(velocity);
    if (speed < Tiny) return velocity;
    const Vec2 self = _world.Get<MovementComponent>(fighter).worldPosition;
    Vec2 push{};
    for (auto [other, movement, team] : _standing) {
        const Vec2 away = self - movement.worldPosition;
        const float distance = Length(away);
        if (distance > Tiny && distance < _mode.avoidRadius) push += away / distance * (_mode.avoidRadius - distance);
    }
    const Vec2 steer = velocity + push * _mode.avoidWeight;
    if (SqrLength(steer) <= Tiny) return velocity;
    const float length = Length(steer);
    return length <= 0.00001f ? Vec2{} : steer / length * speed;
}

Vec2 Pvp_FighterMovementSystem::Knockback(Entity fighter, Vec2 velocity) const {
    const auto* knockback = _world.Find<KnockbackComponent>(fighter);
    return knockback && knockback->timeRemaining > 0 ? velocity + knockback->force * knockback->multiplier : velocity;
}

void Pvp_FighterMovementSystem::ResolveOverlaps() {
    const float separation = _mode.fighterSeparationDistance;
    if (separation <= 0) return;
    std::size_t count = 0;
    for (auto [fighter, steering, movement, team] : _moving) {
        if (count == _overlap.size()) break;
        _overlap[count++] = fighter;
    }
    for (std::size_t j = 0; j < count; ++j)
        for (std::size_t k = j + 1; k < count; ++k) {
            Vec2& first = _world.Get<MovementComponent>(_overlap[j]).worldPosition;
            Vec2& second = _world.Get<MovementComponent>(_overlap[k]).worldPosition;
            const Vec2 apart = first - second;
            const float distance = Length(apart);
            if (distance >= separation || distance <= Tiny) continue;
            const Vec2 shift = apart / distance * (separation - distance) * 0.5f;
            first += shift;
            second -= shift;
        }
}

std::optional<Vec2> Pvp_FighterMovementSystem::ClosestOpponent(Vec2 from, int ownTeam) {
    // One standing on the very spot is passed over: there is no way toward it.
    const auto nearest =
        _bodies.Gather().Nearest({.from = from, .team = ownTeam, .includeReviving = true, .minSqrDistance = Tiny});
    if (!nearest) return std::nullopt;
    return nearest->position;
}

} // namespace vg
