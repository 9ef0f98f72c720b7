/*
 * Works out the values of a grenade that bursts in tiers, without spawning anything itself. Throw
 * reads the owner's stats once and packs them, with the critical roll, into a component; Airborne
 * then settles its flight time. On landing, Explode turns it into a blast request and BombletCount
 * says how many times to call Bomblet, whose results need Airborne in their turn. A bomblet is a
 * copy of its parent one tier further on, so damage and scatter ranges pass down without another
 * look at the owner.
 */
#include "combat/skills/ClusterGrenade.h"

#include "base/math/PortableTurns.h"
#include "base/math/RandomSource.h"
#include "combat/common/Multipliers.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "combat/damage/CriticalRoll.h"
#include "combat/shots/ProjectileScaleUtil.h"
#include "config/tuning/GameplayConfig.h"

#include <algorithm>

namespace vg {
namespace {

/// Each tier's blast is drawn just over its grenades, which take the even orders.
constexpr int SortBase = 100;
/// A whole turn in radians, as the rules of the ring of bomblets write it.
constexpr float TwoPi = 6.2831855f;

DamageContext CalculateDamageContext(const World& world, RandomSource& random, Entity owner, float damageMult) {
    const float damage = static_cast<float>(world.Get<DamageStatComponent>(owner).effective) * damageMult;
    DamageContext context = CriticalRoll::RollHitContext(
        world, random, CeilToInt(world.Get<AoeDamageStatComponent>(owner).effective * damage), owner);
    context.isAoe = true;
    return context;
}

} // namespace

namespace ClusterGrenade {

GrenadeBulletComponent Throw(const World& world, RandomSource& random, Entity owner,
                             const ClusterGrenadeAbility& ability, Vec2 toTarget, const ShotTuning& tuning) {
    const Vec2 start = world.Get<MovementComponent>(owner).worldPosition;
    // The area stat widens both blast radii and the drawn size but not the scatter distances, so
    // the blasts of one burst overlap more as it grows.
    const float area = world.Get<AOEStatComponent>(owner).effective;
    return {.startPosition = start,
            .landingPosition = start + toTarget,
            .bombletCount = ability.bombletCount,
            .radius = ability.clusterGrenadeBombRadius * area * ability.clusterGrenadeRadiusMult,
            .bombletRadius = ability.clusterGrenadeBombletRadius * area * ability.clusterGrenadeRadiusMult,
            .bombletScatterMin = ability.clusterGrenadeBombletScatterMin,
            .bombletScatterMax = ability.clusterGrenadeBombletScatterMax,
            .subBombletScatterMin = ability.clusterGrenadeSubBombletScatterMin,
            .subBombletScatterMax = ability.clusterGrenadeSubBombletScatterMax,
            .bombletFuseMin = ability.clusterGrenadeBombletFuseMin,
            .bombletFuseMax = ability.clusterGrenadeBombletFuseMax,
            .fuseTime = ability.clusterGrenadeTravelTime,
            .damageContext = CalculateDamageContext(world, random, owner, ability.clusterGrenadeDamageMult),
            .recursionDepth = ability.bombletRecursion ? 2 : 1,
            .tierDamageScale = std::max(ability.explosionTierDamageScale, 1.f),
            .visualScale = ProjectileScaleUtil::ClampScale(PositiveOrOne(area), tuning)};
}

SpawnAreaOfEffectRequest Explode(const GrenadeBulletComponent& grenade) {
    // Always scaled from the first tier's damage, so that rounding up doesn't compound. The power is a product, the
    // same on every machine.
    float scale = 1;
    // At a scale of 1.5, tier 2 deals 1.5 * 1.5 = 2.25 times the thrown grenade's damage. Tier 0
    // runs no round and keeps its context as it is.
    for (int tier = 0; tier < grenade.tier; ++tier) scale *= grenade.tierDamageScale;
    return {.bulletId = std::string(ClusterSplashViewId),
            .position = grenade.landingPosition,
            .radius = grenade.radius,
            .damageContext = scale > 1 ? grenade.damageContext.WithMultiplier(scale) : grenade.damageContext,
            .sortingOrder = SortBase + 1 + 2 * grenade.tier};
}

float FlightTime(float fuseTime, float distance, const ShotTuning& tuning) {
    if (fuseTime > 0) return fuseTime;
    // Without a speed there is nothing to divide by, so the shorter of the two bounds stands in.
    if (tuning.grenadeFlightSpeed <= 0) return std::min(tuning.grenadeFlightMinSeconds, tuning.grenadeFlightMaxSeconds);
    const float flight = distance / tuning.grenadeFlightSpeed;
    return flight < tuning.grenadeFlightMinSeconds ? tuning.grenadeFlightMinSeconds
                                                   : std::min(flight, tuning.grenadeFlightMaxSeconds);
}

GrenadeBulletComponent Airborne(GrenadeBulletComponent grenade, const ShotTuning& tuning) {
    // A positive fuse comes back unchanged; a grenade without one is timed by its distance.
    grenade.fuseTime = FlightTime(grenade.fuseTime, Distance(grenade.startPosition, grenade.landingPosition), tuning);
    grenade.flightTime = grenade.fuseTime;
    return grenade;
}

int BombletCount(const GrenadeBulletComponent& grenade) {
    // A depth of 2 lets tiers 0 and 1 burst and ends at tier 2; a depth of 1 lets just the thrown
    // grenade burst.
    return grenade.tier < grenade.recursionDepth ? std::max(grenade.bombletCount, 0) : 0;
}

GrenadeBulletComponent Bomblet(const GrenadeBulletComponent& parent, int index, RandomSource& random) {
    // Divides by the count, so call this for indices below BombletCount, which is 0 when there are
    // none. With 4 bomblets a slice is about 1.571, and index 1 flies at an angle between 0.785
    // and 2.356.
    const float slice = TwoPi / static_cast<float>(parent.bombletCount);
    const float angle = static_cast<float>(index) * slice + random.Range(-slice / 2, slice / 2);
    const float distance = parent.tier == 0 ? random.Range(parent.bombletScatterMin, parent.bombletScatterMax)
                                            : random.Range(parent.subBombletScatterMin, parent.subBombletScatterMax);

    // The copy still holds the parent's flightTime, which is wrong for the new throw until
    // Airborne replaces it.
    GrenadeBulletComponent bomblet = parent;
    bomblet.startPosition = parent.landingPosition;
    bomblet.landingPosition = parent.landingPosition + PortableMath::FromRadians(angle) * distance;
    bomblet.radius = parent.bombletRadius;
    bomblet.fuseTime = random.Range(parent.bombletFuseMin, parent.bombletFuseMax);
    ++bomblet.tier;
    return bomblet;
}

} // namespace ClusterGrenade

} // namespace vg
