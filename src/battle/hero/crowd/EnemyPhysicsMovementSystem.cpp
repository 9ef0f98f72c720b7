#include "battle/hero/crowd/EnemyPhysicsMovementSystem.h"

#include "base/math/Math.h"
#include "battle/hero/crowd/Immobility.h"
#include "config/tuning/EnemySeparationConfigSo.h"
#include "engine/ecs/LookAhead.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace vg {
namespace {

/// The smoothing factor is tuned as a share for each of this many steps a second.
constexpr float ReferenceStepRate = 60;
/// Any closer, and an enemy would spin on the spot.
constexpr float MinFacingDistance = 0.1f;

} // namespace

EnemyPhysicsMovementSystem::EnemyPhysicsMovementSystem(Deps deps)
    : System(deps.world), _smoothingFactor(deps.separation.GetConfig("default").smoothingFactor) {}

void EnemyPhysicsMovementSystem::OnUpdate(float deltaTime) {
    const MovementComponent* hero = _hero.Single();
    if (!hero) return;
    ApplyMovement(hero->worldPosition, deltaTime);
    ProcessDirectionalEnemies(deltaTime);
    ApplyDeadEnemyKnockback(deltaTime);
    UpdateFacing(hero->worldPosition);
}

// Nearly every chaser's node keeps its pose after a frame's drawing. Those that don't work it out as they take their
// steps, in order with the placing of the bodies that the physics doesn't simulate.
void EnemyPhysicsMovementSystem::ApplyMovement(Vec2 heroPosition, float deltaTime) {
    _chasing.clear();
    for (auto [enemy, movement, physics] : _chasers) _chasing.push_back({enemy, &movement, &physics});

    const float smoothing = GetSmoothingFactor(deltaTime);
    // Each chaser's body, node and records lie all over memory, each reached from the one before: they are asked for
    // in stages, a few chasers ahead.
    const auto fetchOwn = Ahead<16>([this](const Chaser& next) {
        __builtin_prefetch(next.physics);
        _world.PrefetchHoldings(next.enemy);
        _world.PrefetchFind<SeparationComponent>(next.enemy);
        _world.PrefetchFind<Rigidbody2DComponent>(next.enemy);
    });
    const auto fetchBody = Ahead<8>([this](const Chaser& next) {
        next.physics->rigidbody2D->PrefetchSelf();
        PrefetchComponents<SeparationComponent, Rigidbody2DComponent>(_world, next.enemy);
    });
    const auto fetchNode = Ahead<4>([](const Chaser& next) { next.physics->rigidbody2D->PrefetchState(); });
    for (Chaser& chaser : LookAhead(_chasing, fetchOwn, fetchBody, fetchNode)) {
        chaser.hasChased = chaser.physics->rigidbody2D->GetNode().KeptLocalToWorld() != nullptr;
        if (chaser.hasChased) Chase(chaser, heroPosition, deltaTime, smoothing);
    }
    for (Chaser& chaser : _chasing) {
        if (!chaser.hasChased) Chase(chaser, heroPosition, deltaTime, smoothing);
        if (!chaser.isPlaced)
            ApplyRigidbodyPosition(chaser.enemy, *chaser.physics->rigidbody2D, chaser.movement->worldPosition);
    }
}

// The smoothing comes before the effects, so that a freeze bites at once and lets go at once.
void EnemyPhysicsMovementSystem::Chase(Chaser& chaser, Vec2 heroPosition, float deltaTime, float smoothing) const {
    MovementComponent& movement = *chaser.movement;
    PhysicsMovementComponent& physics = *chaser.physics;
    const Vec2 position = physics.rigidbody2D->Position();
    movement.direction = Normalized(heroPosition - position);

    Vec2 velocity = movement.direction * movement.moveSpeedConfig;
    if (const auto* separation = _world.Find<SeparationComponent>(chaser.enemy))
        velocity = LerpUnclamped(physics.previousVelocity, velocity + separation->separationForce, smoothing);
    physics.previousVelocity = velocity;
    movement.worldPosition = position + CalculateVelocityWithEffects(chaser.enemy, velocity) * deltaTime;

    // Aiming a simulated body touches that body alone; placing any other moves the physics' own records too.
    const auto* simulation = _world.Find<Rigidbody2DComponent>(chaser.enemy);
    if (simulation && simulation->isSimulated) {
        physics.rigidbody2D->MovePosition(movement.worldPosition);
        chaser.isPlaced = true;
    }
}

void EnemyPhysicsMovementSystem::ProcessDirectionalEnemies(float deltaTime) {
    for (auto [enemy, movement, physics, course] : _flyers) {
        const Vec2 velocity = CalculateVelocityWithEffects(enemy, course.fixedDirection * course.baseSpeed);
        movement.direction = course.fixedDirection;
        movement.worldPosition = physics.rigidbody2D->Position() + velocity * deltaTime;
        ApplyRigidbodyPosition(enemy, *physics.rigidbody2D, movement.worldPosition);
    }
}

void EnemyPhysicsMovementSystem::ApplyDeadEnemyKnockback(float deltaTime) {
    for (auto [enemy, movement, physics, knockback] : _corpses) {
        if (knockback.timeRemaining <= 0 || knockback.duration <= 0) continue;
        const float left = knockback.timeRemaining / knockback.duration;
        const float strength = left * left * knockback.deathMultiplier;
        movement.worldPosition = physics.rigidbody2D->Position() + knockback.baseForce * strength * deltaTime;
        ApplyRigidbodyPosition(enemy, *physics.rigidbody2D, movement.worldPosition);
    }
}

void EnemyPhysicsMovementSystem::UpdateFacing(Vec2 heroPosition) {
    for (auto [enemy, movement, facing] : _facing) {
        const Vec2 offset = heroPosition - movement.worldPosition;
        if (const float distance = Length(offset); distance > MinFacingDistance) facing.direction = offset / distance;
    }
}

float EnemyPhysicsMovementSystem::GetSmoothingFactor(float deltaTime) const {
    return _smoothingFactor > 0 ? Clamp01(_smoothingFactor * deltaTime * ReferenceStepRate) : 1;
}

// Ice holds an enemy fast. A shocked one only stops walking, and can still be knocked about. Most of a crowd has none
// of the effects: the enemy's own record says which it has, and only those are looked up.
Vec2 EnemyPhysicsMovementSystem::CalculateVelocityWithEffects(Entity enemy, Vec2 baseVelocity) const {
    const Holdings held = _world.HoldingsOf(enemy);
    if (held.Has<MovementFrozenTag>() || IsFrozen(held)) return {};

    Vec2 velocity = IsStunned(held) ? Vec2{} : ApplySpeedEffects(held, baseVelocity);
    const auto* knockback = _world.Find<KnockbackComponent>(enemy);
    if (knockback && knockback->timeRemaining > 0) velocity += knockback->force * knockback->multiplier;
    return velocity;
}

Vec2 EnemyPhysicsMovementSystem::ApplySpeedEffects(const Holdings& enemy, Vec2 baseVelocity) const {
    float factor = 1;
    if (const auto* slow = enemy.Find<SlowEffectComponent>()) factor -= 1 - slow->speedMultiplier;
    if (const auto* frost = enemy.Find<PermafrostSlowComponent>()) factor -= frost->slowFraction;
    if (const auto* dash = enemy.Find<SpeedUpComponent>(); dash && dash->isActive) factor += dash->speedMultiplier - 1;
    return baseVelocity * std::max(factor, MinSpeedMultiplier);
}

void EnemyPhysicsMovementSystem::ApplyRigidbodyPosition(Entity enemy, RigidBody& body, Vec2 position) const {
    const auto* simulation = _world.Find<Rigidbody2DComponent>(enemy);
    if (simulation && simulation->isSimulated)
        body.MovePosition(position);
    else
        body.SetPosition(position);
}

} // namespace vg
