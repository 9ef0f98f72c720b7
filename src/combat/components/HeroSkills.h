#pragma once

#include "base/math/Math.h"
#include "base/math/Vec2.h"
#include "combat/components/DamageContext.h"
#include "engine/ecs/Entity.h"

#include <string>

namespace vg {

/// The hero's active skill as its button shows it.
struct ActiveSkillComponent {
    bool available = false;
    float cooldown = 0;
    float timer = 0; ///< Ready at 0.
};
/// Fires the skill if it is ready.
struct ActivateHeroAbilityRequest {};
struct ActiveSkillFiredRequest {};

// The cluster grenade.

struct GrenadeBulletComponent {
    Vec2 startPosition;
    Vec2 landingPosition;
    int bombletCount = 0;
    float radius = 0;
    float bombletRadius = 0;
    float bombletScatterMin = 0;
    float bombletScatterMax = 0;
    float subBombletScatterMin = 0;
    float subBombletScatterMax = 0;
    float bombletFuseMin = 0;
    float bombletFuseMax = 0;
    float fuseTime = 0;   ///< Until it lands. In the air, what is left of its flight.
    float flightTime = 0; ///< From its throw to its landing, once it is in the air.
    DamageContext damageContext;
    int tier = 0;           ///< 0 for the thrown grenade, one more for each break-up.
    int recursionDepth = 0; ///< Tiers below this break up.
    float tierDamageScale = 1;
    float visualScale = 1;

    /// How far through its flight it is, from 0 at the throw to 1 at the landing.
    [[nodiscard]] float FlightProgress() const { return flightTime > 0 ? Clamp01(1 - fuseTime / flightTime) : 1; }
};
struct SpawnGrenadeBulletRequest {
    GrenadeBulletComponent grenade;
    Entity owner;
};

// Archers.

struct CompanionComponent {
    Vec2 position;
    Vec2 facing;
    float followRadius = 0;
    float followSpeedMultiplier = 0;
    float minPlayerDistance = 0;
    float minCompanionDistance = 0;
    float followCheckInterval = 0;
    float followCheckTimer = 0;
    bool followCatchingUp = false;
    int sectorIndex = 0;
    int sectorCount = 0;
    bool movingToSector = false;
    float formationAngle = 0; ///< In radians.
    Vec2 targetOffset;
    Vec2 targetPosition;
    float wanderTimer = 0;
    float wanderMinDistance = 0;
    float wanderMaxDistance = 0;
    float wanderMinTime = 0;
    float wanderMaxTime = 0;
    Vec2 aimDirection;
    Vec2 bulletOffset;
};
struct CompanionAttackComponent {
    float fireRateMultiplier = 0;
    float damageMultiplier = 0;
    float rangeMultiplier = 0;
    float knockbackMultiplier = 0;
    float attackTimer = 0;
    std::string projectileId;
};

// The cone of flame.

struct BlazeConeComponent {
    Vec2 cachedEnemyPos;
    float elapsed = 0;
    float nextHitTime = 0;
    float arc = 0;
    float range = 0;
    float lifetime = 0;
    float hitInterval = 0;
    DamageContext damage;
};

// The shadow.

/// A summon that was dismissed, in the seconds of the rules' steps until its entity ends.
struct VanishingComponent {
    float secondsLeft = 0;
};
struct ShadowComponent {
    float timer = 0;
    Vec2 position;
    Vec2 offset;
    float followDistance = 0;
    float followSpeed = 0;
    Vec2 lastMoveDir;
    Vec2 facing;
    Vec2 gun0Direction;
    Vec2 gun1Direction;
    bool isSwinging = false;
    float swingDuration = 0;
    bool isSwingingLeft = false;
};
/// On the hero: what its shadow adds while one is alive.
struct ShadowModeComponent {
    bool isActive = false;
    float bulletMultiplier = 0;
    float otherMultiplier = 0;
    float explosionBlackChance = 0;
    Entity shadowEntity;
};

} // namespace vg
