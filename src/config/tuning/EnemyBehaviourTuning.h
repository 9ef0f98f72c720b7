/*
 * Groups the numbers behind the enemies' special behaviour into one struct per kind of trick. The
 * type matters as well as the values: EnemyQuirk tells tricks apart by it, so the two aliases of
 * SpeedBurstConfig count as the same trick.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

/// A burst of speed that comes and goes.
struct SpeedBurstConfig {
    float speedUpDuration = 3;
    float speedUpMultiplier = 2;
    float speedUpCooldown = 5;
};
BOOST_DESCRIBE_STRUCT(SpeedBurstConfig, (), (speedUpDuration, speedUpMultiplier, speedUpCooldown))

using BatEnemyConfig = SpeedBurstConfig;
using SkeletonDragonEnemyConfig = SpeedBurstConfig;

// A type of its own, not an alias, so that a charger is told apart from a plain burst although it
// inherits the burst's fields.
struct MiniChargerEnemyConfig : SpeedBurstConfig {
    float rotBurstDelay = 0.3f;
    float attackAnimationDuration = 0.8f;
};
// The base is named so that the description also leads to the inherited speed fields.
BOOST_DESCRIBE_STRUCT(MiniChargerEnemyConfig, (SpeedBurstConfig), (rotBurstDelay, attackAnimationDuration))

/// The puddle that a rotting enemy leaves.
struct RotEnemyConfig {
    float rotDuration = 5;
    float rotRadius = 2;
    // Over the default 5 seconds this comes to 50.
    int rotDamagePerSecond = 10;
};
BOOST_DESCRIBE_STRUCT(RotEnemyConfig, (), (rotDuration, rotRadius, rotDamagePerSecond))

/// The bomb that a bloater leaves.
struct BloaterEnemyConfig {
    int bombBaseDamage = 10;
    float bombRadius = 2;
    float bombCountdown = 2;
    float bombInitialDelay = 1;
};
BOOST_DESCRIBE_STRUCT(BloaterEnemyConfig, (), (bombBaseDamage, bombRadius, bombCountdown, bombInitialDelay))

struct GroundSlamAttackConfig {
    float burstRadius = 2.5f;
    float burstOffset = 1.5f;
    std::string burstEffectId = "area_mini_charger_burst";
};
BOOST_DESCRIBE_STRUCT(GroundSlamAttackConfig, (), (burstRadius, burstOffset, burstEffectId))

} // namespace vg
