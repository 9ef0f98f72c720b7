#pragma once

#include "core/enums/LevelType.h"

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

/// The tuning of the PvP mode: the step, the arena and what the rules are built with.
struct PvpModeConfig {
    float fixedDt = 1.f / 60;
    float arenaHalfWidth = 5;
    float arenaHalfHeight = 10;
    float bulletDespawnPadding = 2;
    float heroRowSpacingFraction = 0.1f;
    float sideColumnInsetFraction = 0.15f;
    float frontHeroColumnInsetFraction = 0.3f;
    float fighterKnockbackModifier = 0; ///< Knockback is off in PvP as long as this is 0.
    float vampireHealMultiplier = 0.001f;
    float sanctuaryInvulnDurationMultiplier = 1;
    float bulwarkInvulnDurationMultiplier = 1;
    float weaponRangeSeekFraction = 0.7f;
    float weaponRangeChaseFraction = 1;
    float wanderWaitMinSeconds = 0.75f;
    float wanderWaitMaxSeconds = 2.5f;
    float wanderLengthMin = 1;
    float wanderLengthMax = 2.5f;
    float avoidRadius = 1.5f;
    float avoidWeight = 0.5f;
    float fighterSeparationDistance = 1;
    float fighterColliderRadius = 0.35f; ///< What hit tests take a fighter to be: a circle of this radius.
    float muzzleReach = 0.45f;           ///< How far in front of the hand a shot starts, along the aim.
    float orbitalCollisionRadius = 0.5f; ///< Of an orbital's hit circle, before its size.
    float shieldOrbitalCollisionRadius = 0.55f;
    float meteorImpactSeconds = 0.6f;   ///< From a meteor's call to its landing, in the match's steps.
    float meteorLifetimeSeconds = 1.4f; ///< Its entity's; below the impact time it never lands.
    float lightningImpactSeconds = 0.12f;
    float lightningLifetimeSeconds = 0.7f;
    std::string backgroundImageId = "Road_1";
    LevelType backgroundLevelType = LevelType::Open;
};
BOOST_DESCRIBE_STRUCT(PvpModeConfig, (),
                      (fixedDt, arenaHalfWidth, arenaHalfHeight, bulletDespawnPadding, heroRowSpacingFraction,
                       sideColumnInsetFraction, frontHeroColumnInsetFraction, fighterKnockbackModifier,
                       vampireHealMultiplier, sanctuaryInvulnDurationMultiplier, bulwarkInvulnDurationMultiplier,
                       weaponRangeSeekFraction, weaponRangeChaseFraction, wanderWaitMinSeconds, wanderWaitMaxSeconds,
                       wanderLengthMin, wanderLengthMax, avoidRadius, avoidWeight, fighterSeparationDistance,
                       fighterColliderRadius, muzzleReach, orbitalCollisionRadius, shieldOrbitalCollisionRadius,
                       meteorImpactSeconds, meteorLifetimeSeconds, lightningImpactSeconds, lightningLifetimeSeconds,
                       backgroundImageId, backgroundLevelType))

} // namespace vg
