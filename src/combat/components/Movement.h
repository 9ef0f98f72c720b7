#pragma once

#include "base/math/Vec2.h"
#include "engine/ecs/Entity.h"

namespace vg {

class Collider;
class RigidBody;

/// On everything that has a place in the battle.
struct MovementComponent {
    Vec2 worldPosition;
    Vec2 direction;
    float moveSpeedConfig = 0; ///< An enemy's speed. The hero's is a stat.
};
/// Which way the hero is, seen from an enemy.
struct FacingComponent {
    Vec2 direction;
};

/// The player's steering, on an entity of its own: zero, or a unit vector.
struct InputComponent {
    Vec2 direction;
};
/// On an entity of its own.
struct AutoPlayComponent {
    bool isActive = false;
    float autoMoveIdleTime = 0;
};
struct AutoMoveEvadedTag {};

struct PhysicsMovementComponent {
    RigidBody* rigidbody2D = nullptr;
    float mass = 0;
    Vec2 previousVelocity;
};
/// Only enemies near the hero are worth simulating.
struct Rigidbody2DComponent {
    RigidBody* rigidbody2D = nullptr;
    Collider* collider2D = nullptr;
    bool isSimulated = true;
    float lastCheckTime = 0;
    bool collisionLayerEnabled = false;
};
/// The enemy has finished appearing, and may move.
struct PhysicsReadyTag {};
/// The enemy's own attack holds it in place.
struct MovementFrozenTag {};
/// Flies straight on instead of chasing the hero.
struct DirectionalMovementComponent {
    Vec2 fixedDirection;
    float baseSpeed = 0;
};

struct SeparationComponent {
    float separationRadius = 0;
    Vec2 separationForce;
    float minNeighborDistanceSqr = 0;
    bool needsCollisionEnabled = false;
};

struct KnockbackComponent {
    Vec2 force;
    Vec2 baseForce; ///< The push before the hero's bonuses; drives the slide of a corpse.
    float duration = 0;
    float timeRemaining = 0;
    float multiplier = 0;
    float deathMultiplier = 0;
    bool isKnocking = false; ///< True for one update after a hit.
};
struct SlowEffectComponent {
    float remainingDuration = 0;
    float speedMultiplier = 0;
};
struct PermafrostSlowComponent {
    float slowFraction = 0;
};
/// An enemy that dashes now and then.
struct SpeedUpComponent {
    float timer = 0;
    float cooldown = 0;
    float duration = 0;
    float speedMultiplier = 0;
    bool isActive = false;
};

struct DespawnableComponent {
    float lastCheckTime = 0;
    int batchIndex = 0;
};
/// Brings a straggler back, on the hero's other side.
struct TeleportEnemyRequest {
    Entity enemyEntity;
};

} // namespace vg
