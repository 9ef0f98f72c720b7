/*
 * Gathers the tuning of the heroes' skills into one component, built by inheritance from a plain
 * struct for each skill. Each struct has a switch that starts off, so a fresh component has no
 * skill enabled. LoadoutFields.h describes the structs and names them as bases of the whole, so a
 * new skill has to be added there as well. The timers sit among the tuning and are lost if the
 * component is replaced.
 */
#pragma once

#include <string>

namespace vg {

// The tuning of each hero's own skill. A field is named as its column in the effect tables.

/// The tuning of a grenade that bursts into bomblets, which may burst again.
struct ClusterGrenadeAbility {
    bool clusterGrenadeEnabled = false;
    float clusterGrenadeCooldown = 0;
    float clusterGrenadeDamageMult = 0;
    int bombletCount = 0;
    float clusterGrenadeBombRadius = 2;
    float clusterGrenadeBombletRadius = 1.5f;
    float clusterGrenadeBombletScatterMin = 1.2f;
    float clusterGrenadeBombletScatterMax = 2;
    float clusterGrenadeSubBombletScatterMin = 0.9f;
    float clusterGrenadeSubBombletScatterMax = 1.5f;
    float clusterGrenadeBombletFuseMin = 0.3f;
    float clusterGrenadeBombletFuseMax = 0.8f;
    float clusterGrenadeTravelTime = 0;
    float clusterGrenadeRadiusMult = 1;
    // `GrenadeBulletComponent` counts the tiers from 0 for the thrown grenade and breaks up those
    // below its depth: at a depth of 2, tiers 0 and 1 break up and tier 2 does not.
    bool bombletRecursion = false;
    float explosionTierDamageScale = 0;
    float clusterGrenadeTimer = 0; ///< Changes during the battle.
};

struct ElvenArchersAbility {
    bool elvenArchersEnabled = false;
    float elvenArchersCooldown = 0;
    int elvenArchersCount = 0;
    float elvenArchersDuration = 0;
    float elvenArchersDurationMult = 1;
    bool elvenArchersPermanent = false;
    float elvenArchersTimer = 0; ///< Changes during the battle.
    std::string elvenArcherViewId = "elven_archer_a";
    std::string elvenArcherViewIdB = "elven_archer_b";
    std::string elvenArcherArrowId = "bullet_archer_arrow";
    float elvenArcherFireRateMult = 1;
    float elvenArcherDamageMult = 1;
    float elvenArcherRangeMult = 1;
    float elvenArcherKnockbackMult = 1;
    // Wider than the two minimum distances of 1.5 below, which leaves the archers a ring to stand
    // in. Raising those to this radius would close it.
    float elvenArcherFollowRadius = 3;
    float elvenArcherMinPlayerDistance = 1.5f;
    float elvenArcherMinCompanionDistance = 1.5f;
    float elvenArcherFollowSpeedMult = 1.5f;
    float elvenArcherFollowCheckInterval = 2;
    float elvenArcherWanderMinDistance = 0.2f;
    float elvenArcherWanderMaxDistance = 0.6f;
    float elvenArcherWanderMinTime = 1;
    float elvenArcherWanderMaxTime = 3;
};

struct OrbitalAbility {
    bool orbitalCutsEnabled = false;
    float orbitalKatanaSizeMult = 0;
    float shieldOrbitalDamage = 0;
    bool orbitalKatanaElements = false;
    float orbitalKatanaDamageMult = 0;
    float orbitalKatanaCritBonus = 0;
};

struct IncinerateAbility {
    bool incinerateEnabled = false;
    float incinerateCooldown = 0;
    float incinerateDamageMult = 0;
    int incinerateCharges = 0;
    // In degrees, as 60 radians would be more than nine full turns.
    // `CompanionComponent::formationAngle`, by contrast, is in radians.
    float incinerateArc = 60;
    float incinerateRange = 18;
    float incinerateLifetime = 0.8f;
    // A count over the whole lifetime, not a rate: 4 hits in 0.8 make one for every 0.2, and a
    // longer lifetime alone spaces them further apart.
    float incinerateHitPerLifetime = 4;
    float incinerateTimer = 0;  ///< Changes during the battle.
    float incinerateTimer2 = 0; ///< Changes during the battle.
};

struct ShadowAbility {
    bool shadowEnabled = false;
    float shadowCooldown = 0;
    float shadowDuration = 0;
    float shadowDurationMult = 1;
    bool shadowPermanent = false;
    std::string shadowViewId = "shadow";
    float shadowOffsetX = -1.5f;
    float shadowOffsetY = 0;
    float shadowFollowSpeed = 15;
    float shadowBulletMultiplier = 1;
    float shadowOtherMultiplier = 1;
    float shadowExplosionBlackChance = 0;
};

/// Every skill's tuning. Only those of the hero in play are enabled.
struct HeroAbilityComponent : ClusterGrenadeAbility,
                              ElvenArchersAbility,
                              OrbitalAbility,
                              IncinerateAbility,
                              ShadowAbility {
    // The bases share one set of names here, so no two of them may have a field of the same name,
    // or plain access to it through this struct would be ambiguous.
    std::string heroId;
};

} // namespace vg
