#pragma once

#include "base/text/Interned.h"
#include "combat/components/Bullets.h"
#include "core/enums/ItemEnums.h"

namespace vg {

// In all of these, a speed, range or knockback of 0 and an empty projectile id stand for the shooter's own.

/// A shot of the hero or a companion. The bonuses are added to a multiplier of 1.
struct SpawnDirectionalBulletRequest {
    std::string bulletId;
    Vec2 position;
    Vec2 direction;
    float damageBonus = 0;
    float speedBonus = 0;
    float rangeBonus = 0;
    float knockbackMultiplier = 0;
    bool fromShadow = false;
};

struct SpawnShotgunBulletRequest {
    std::string shapeId;
    int bulletCount = 0;
    float spreadAngle = 0;
    Vec2 position;
    Vec2 baseDirection;
    float damageBonus = 0;
    bool fromShadow = false;
};

/// Enemies fire all the time, so the bullet's name is held once, not copied with each shot.
struct SpawnEnemyBulletRequest {
    InternedName bulletId;
    Vec2 position;
    Vec2 direction;
    int damage = 0;
    float speed = 0;
    float range = 0;
    Entity ownerEntityId;
};

/// A boss's shot that is moved by physics. One that bounces lasts until its bounces are used up.
struct SpawnRigidbodyBulletRequest {
    std::string bulletId;
    Vec2 position;
    Vec2 direction;
    int damage = 0;
    float speed = 0;
    float lifetime = 0;
    int maxBounces = 0;
    Entity ownerEntityId;
};

struct SpawnSplittedBulletRequest {
    Vec2 position;
    Vec2 direction;
    float speed = 0;
    DamageContext damageContext;
    int currentSequence = 0;
    Entity excludedEntityId;
    std::string projectileId;
    float sourceMaxRange = 0;
    float knockbackMultiplier = 0;
    float weaponDamageModifier = 0;
    bool shadowed = false;
    float inheritedEffectiveDistance = 0;
};

struct SpawnChainedBulletRequest {
    Vec2 position;
    Vec2 direction;
    float speed = 0;
    int chained = 0;
    float newRange = 0;
    bool isOriginalBullet = false; ///< Flies on in place of the bullet that hit, and chains no further.
    DamageContext damageContext;
    EntityList excludedEntityIds;
    std::string projectileId;
    bool skipSplitShot = false;
    float knockbackMultiplier = 0;
    int extraChains = 0;
    float weaponDamageModifier = 0;
    bool shadowed = false;
    float inheritedEffectiveDistance = 0;
};

/// A ball sent flying by a hit of the bat.
struct SpawnBaseballBulletRequest {
    Vec2 position;
    Vec2 normalizedDirection;
    DamageContext damageContext;
    Entity excludedEntityId;
    std::string projectileId;
    float weaponDamageModifier = 0;
};

struct SpawnOrbProjectileRequest {
    Vec2 position;
    Vec2 normalizedDirection;
    DamageContext damageContext;
    Entity excludedEntityId;
    Entity orbitalEntity;
    OrbitalEffectType elementType = OrbitalEffectType::None;
    std::string bulletId;
    float damageScaleInfluence = 0;
    bool applyBulletModifiers = false;
};

/// A beam thrown off by a lightning strike.
struct SpawnBeamBulletRequest {
    Vec2 position;
    Vec2 normalizedDirection;
    DamageContext damageContext;
    EntityList excludedEntityIds;
    std::string projectileId;
    float speed = 0;
    float knockbackMultiplier = 0;
    int extraChains = 0;
    std::uint8_t generation = 0;
    Entity parentEntityId;
};

} // namespace vg
