#pragma once

#include "base/math/Vec2.h"
#include "combat/components/BulletRequests.h"
#include "combat/components/Bullets.h"
#include "combat/components/DamageContext.h"
#include "combat/components/Elements.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>
#include <string>

namespace vg {

// What the weapons and abilities of a match ask of each other. A request has one reader; one published before its
// reader's turn in the step is read in that step, one published after it in the next. An event is seen during the
// next step by every reader.

/// One aimed shot of a fighter or of its companion. The bonuses are added to a factor of 1.
struct Pvp_SpawnBulletRequest {
    Entity owner;
    int weaponIndex = 0; ///< Carried along, read by nobody.
    std::string bulletId;
    Vec2 position;
    Vec2 direction; ///< Any length: the spawner takes its direction.
    float damageBonus = 0;
    float speedBonus = 0;
    float rangeBonus = 0;
    bool fromShadow = false;
};

/// A volley of `bulletCount` pellets spread over `spreadAngle` degrees about `baseDirection`.
struct Pvp_SpawnShotgunBulletRequest {
    Entity owner;
    int weaponIndex = 0;
    std::string bulletId;
    Vec2 position;
    Vec2 baseDirection;
    int bulletCount = 0;
    float spreadAngle = 0;
    float damageBonus = 0;
    bool fromShadow = false;
};

// The bullets that come of a hit are the chapter's, with the fighter whose they are. Their directions are used as
// they stand: the velocity is the speed times the direction.

struct Pvp_SpawnChainedBulletRequest : SpawnChainedBulletRequest {
    Entity owner;
};
struct Pvp_SpawnSplittedBulletRequest : SpawnSplittedBulletRequest {
    Entity owner;
};
/// A ball or a tooth that a swing sends off.
struct Pvp_SpawnBaseballBulletRequest : SpawnBaseballBulletRequest {
    Entity owner;
};
/// A beam of a lightning strike, at `speed` along `direction` as it stands.
struct Pvp_SpawnBeamBulletRequest {
    Entity owner;
    Vec2 position;
    Vec2 direction;
    float speed = 0;
    DamageContext damageContext;
    EntityList excludedEntityIds;
    int extraChains = 0;
    std::uint8_t generation = 0;
    Entity parentEntityId;
};

struct Pvp_StartMeleeAttackRequest {
    Entity owner;
};

/// A blast around `position`. One that is neither a beam's nor unbatched waits to be set off with its neighbours.
struct Pvp_ExplosionRequest {
    Entity owner; ///< Credited with the damage.
    Vec2 position;
    float radius = 0;
    DamageContext damageContext;
    Entity excludeEntityId; ///< Spared; the null entity spares nobody.
    bool fromBeam = false;
    bool skipBatch = false;
};

/// A status for a fighter, with the payload of whatever hit it. Only the hit's final damage is read.
template <class Values> struct Pvp_ApplyElementRequest : ApplyElementRequest<Values> {
    Entity attacker; ///< The fighter that owns what dealt the hit.
};
using Pvp_ApplyBurnRequest = Pvp_ApplyElementRequest<BurningValues>;
using Pvp_ApplyPoisonRequest = Pvp_ApplyElementRequest<PoisonValues>;
using Pvp_ApplyFreezeRequest = Pvp_ApplyElementRequest<FreezingValues>;
using Pvp_ApplyShockRequest = Pvp_ApplyElementRequest<ShockingValues>;

struct Pvp_ApplyLinkRequest {
    Entity targetEntity;
    Entity attacker; ///< Whose gloves give the link its time and its share.
};
/// On a linked fighter, which passes a share of every damage it takes to the others of its side.
struct Pvp_LinkedComponent {
    float timeRemaining = 0;
    float damageShare = 0;
};

/// A hit on a fighter, for those that react to hits: the chapter's account of it, with whose hit it was.
struct Pvp_EnemyHitEvent : EnemyHitEvent {
    Entity owner;
    int ownerTeamId = 0;
};

// The places where a zone is spawned, for its looks and its later hits.

struct Pvp_ZoneAt {
    Entity owner;
    Vec2 position;
    float radius = 0;
};
struct Pvp_SpawnSplashZoneRequest : Pvp_ZoneAt {};
struct Pvp_SpawnLightningSplashZoneRequest : Pvp_ZoneAt {};
struct Pvp_SpawnClusterSplashZoneRequest : Pvp_ZoneAt {};
struct Pvp_SpawnCorpseSplashZoneRequest : Pvp_ZoneAt {};
/// A zone that deals its stored hit every `pulsePeriod` seconds for `duration` seconds.
struct Pvp_SpawnRotZoneRequest : Pvp_ZoneAt {
    float duration = 0;
    float pulsePeriod = 0;
    DamageContext damageContext; ///< Already rolled.
};
struct Pvp_SpawnMeteorRotZoneRequest : Pvp_SpawnRotZoneRequest {
    bool fromShadow = false;
};
struct Pvp_SpawnBulletRainRotZoneRequest : Pvp_SpawnRotZoneRequest {};

// A zone of the match, as its rules and its look read it.

struct Pvp_PositionComponent {
    Vec2 position; ///< The centre, followed each step by a zone that is bound to a fighter.
};
struct Pvp_AoeCircleComponent {
    float radius = 0;
};
enum class Pvp_TargetKind : std::uint8_t { Opponents };
struct Pvp_TargetingComponent {
    Pvp_TargetKind affects = Pvp_TargetKind::Opponents;
    LayerMask mask = 0;
};
/// The hit that a ticking zone deals at each tick.
struct Pvp_DamageEffectComponent {
    DamageContext damageContext;
};
struct Pvp_PeriodicEffectComponent {
    float timer = 0;  ///< Seconds until the next tick.
    float period = 0; ///< Seconds between ticks.
};
struct Pvp_PulseComponent {
    int pulseCount = 0;
    int activeTicksRemaining = 0;   ///< Further full pulses of the series under way.
    int cooldownTicksRemaining = 0; ///< Ordinary pulses before the next roll for a series.
};
struct Pvp_AoeSortingOrderComponent {
    int sortingOrder = 0;
};
/// The zone follows this entity.
struct Pvp_BindPositionComponent {
    Entity target;
};
/// A zone's stored hit, due now.
struct Pvp_DamageRequest {
    Entity source;
};
/// An aura that pulses now.
struct Pvp_PulseRequest {
    Entity source;
};

/// The look of a grenade in flight, beside the plain entity that counts its fuse: it decides nothing.
struct Pvp_GrenadeLookTagComponent {};

/// On a fighter whose orbitals are enhanced: seconds since they were.
struct Pvp_OrbitalEnhancementComponent {
    float alternationTime = 0;
};

} // namespace vg
