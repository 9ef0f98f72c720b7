#pragma once

#include "base/containers/SmallVector.h"
#include "base/math/Vec2.h"
#include "base/text/Interned.h"
#include "combat/components/DamageContext.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>

namespace vg {

/// Room for all that a strike or a piercing shot meets in a dense crowd, which would otherwise go to the allocator
/// in a burst.
using EntityList = SmallVector<Entity, 32>;

// On every bullet.

/// The hit that a bullet carries to whatever it strikes.
struct BulletComponent {
    DamageContext damageContext;
    float weaponDamageModifier = 1; ///< Only sizes the bullet.
};
struct BulletPositionComponent {
    Vec2 position;
    Vec2 prevPosition;
};
struct BulletVelocityComponent {
    Vec2 direction; ///< Its length is the speed.
};
struct BulletRangeComponent {
    float maxDistance = 0;
    float distanceTraveled = 0;
    float effectiveDistance = 0; ///< Includes the flight of the bullets that this one came from.
    float distanceDamageMultiplier = 1;
};
/// What a bullet or an area may hit.
struct BulletCollisionComponent {
    LayerMask layerMask = 0;
    float rayWidth = 0;
    EntityList excludedEntityIds;
};
struct BulletKnockbackComponent {
    float knockbackMultiplier = 1;
};
struct BulletScaleComponent {
    float scaleMultiplier = 1;
    float damageScalePart = 1;
    float itemScaleRatio = 1;
    float damageScaleInfluence = 1;
    int lastKnownDamage = -1; ///< The damage for which `damageScalePart` was worked out.
};
struct BulletConfigComponent {
    InternedName configId; ///< Interned, since every hit passes it on.
    bool isRotating = false;
};
/// All zero on a bullet that doesn't chain.
struct ChainComponent {
    int maxAmount = 0;
    int chained = 0;
    int mythicSplitShotLimit = 0;
    float effectiveDamageMultiplier = 0;
    int extraChains = 0;
};

// As the shot needs them.

struct SingleHitComponent {};
struct PierceComponent {};
struct MultipleHitComponent {
    DamageContext initialDamageContext;
    int pierced = 0;
    int maxAmount = 0;
    float effectiveDamageMultiplier = 0;
};
struct SplashOnHitComponent {
    float damageMultiplier = 0;
};
struct SplitShotOnHitComponent {
    int maxSequence = 0;
    int currentSequence = 0;
};
/// Zeros stand for the usual slow.
struct SlowDownEffectComponent {
    float slowPercent = 0;
    float duration = 0;
};
/// A wide bullet, which is tested with several rays.
struct ExtraHitComponent {};
/// How many lightning strikes lie behind this beam or strike, and the last of them.
struct GenerationComponent {
    std::uint8_t generationIndex = 0;
    Entity parentEntityId;
};
struct BounceCountComponent {
    int bouncesRemaining = 0;
};
/// Drawn dark, as the work of the hero's shadow.
struct ShadowTintComponent {};

// Hits.

/// Follow-up effects, as a set of flags.
enum class BulletHitKind { None = 0, Pierce = 1, Chain = 2, Split = 4 };

constexpr BulletHitKind operator|(BulletHitKind a, BulletHitKind b) { return BulletHitKind(int(a) | int(b)); }
constexpr bool HasKind(BulletHitKind set, BulletHitKind kind) { return (set | kind) == set; }

/// Asks for the on-hit effects that `fromEntity` carries. The damage itself goes by BulletHitRequest.
struct EnemyHitRequest {
    Entity fromEntity;
    Entity targetEntity;
    Vec2 hitPoint;
    DamageContext damageContext;
    Vec2 direction;
    float knockbackMultiplier = 0;
    BulletHitKind excludedKinds = BulletHitKind::None;
};
/// An event of the world, read in the next update.
struct EnemyHitEvent {
    Entity targetEntity;
    Vec2 hitPoint;
    InternedName sourceBulletConfigId;
    std::uint8_t sourceBulletGeneration = 0;
    Entity sourceBulletParentEntityId;
};

struct BurstRequest {
    Entity bulletEntity;
};

} // namespace vg
