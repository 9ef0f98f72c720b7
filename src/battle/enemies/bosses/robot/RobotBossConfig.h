/*
 * Tuning values for a boss with two phases, kept as plain structs with default values and
 * described to Boost.Describe so that generic code can walk the fields by name. The second struct
 * inherits the first, so one RobotBossConfig serves the whole robot, the body that roams later and
 * the head that fights beside it. The states read it through their view and never write to it.
 * Times are in seconds on the boss's clock, and the transition weights go in pairs or triples to a
 * weighted draw.
 */
#pragma once

#include "battle/enemies/bosses/kit/BossMarkers.h"

#include <string>

namespace vg {

/// The robot's first phase, in which it is whole.
struct WholeRobotConfig : AimLineConfig {
    // The weights of the attack to follow each attack.
    float chaseToChase = 0.2f;
    float chaseToShootSingle = 0.4f;
    float chaseToShootMulti = 0.4f;
    // Each group of three is weighed against its own sum: 0.6, 0.2 and 0.2 bring a chase after
    // three single shots in five, and 3, 1 and 1 would do the same. A group of zeros brings the
    // chase.
    float shootSingleToChase = 0.6f;
    float shootSingleToShootSingle = 0.2f;
    float shootSingleToShootMulti = 0.2f;
    float shootMultiToChase = 0.6f;
    float shootMultiToShootSingle = 0.2f;
    float shootMultiToShootMulti = 0.2f;

    float chaseSpeed = 3;
    float chaseDuration = 3;
    float attackAnimationRefLength = 1; ///< How far into its clip the shot comes.

    std::string singleBulletId = "enemy_bullet";
    float singleBulletSpeed = 8;
    int singleBulletMaxBounces = 3;
    float singleDamageMultiplier = 1;
    // At 0 the shot would go off in the attack's first update, before any aim line is shown.
    float singleWindup = 0.5f;
    float singleEndDelay = 0.5f;
    float indicatorScaleX = 1;

    std::string multiBulletId = "enemy_bullet";
    int multiBulletCount = 8;
    float multiBulletSpreadAngle = 60;
    float multiBulletSpeed = 5;
    int multiBulletMaxBounces = 3;
    float multiDamageMultiplier = 0.5f;
    float multiWindup = 0.6f;
    float multiEndDelay = 0.5f;
    float multiIndicatorScaleX = 1;
};
// A new field has to be added to this list too. Left out, it still compiles, but code that walks
// the described members doesn't see it.
BOOST_DESCRIBE_STRUCT(WholeRobotConfig, (AimLineConfig),
                      (chaseToChase, chaseToShootSingle, chaseToShootMulti, shootSingleToChase,
                       shootSingleToShootSingle, shootSingleToShootMulti, shootMultiToChase, shootMultiToShootSingle,
                       shootMultiToShootMulti, chaseSpeed, chaseDuration, attackAnimationRefLength, singleBulletId,
                       singleBulletSpeed, singleBulletMaxBounces, singleDamageMultiplier, singleWindup, singleEndDelay,
                       indicatorScaleX, multiBulletId, multiBulletCount, multiBulletSpreadAngle, multiBulletSpeed,
                       multiBulletMaxBounces, multiDamageMultiplier, multiWindup, multiEndDelay, multiIndicatorScaleX))

/// Adds the second phase, in which body and head fight apart.
struct RobotBossConfig : WholeRobotConfig {
    // Belongs between 0 and 1; at either end one of the two pools would open with 0 health.
    float bodyPhase2HealthRatio = 0.5f;          ///< The first phase has the rest.
    std::string phase2BossName = "Robobot Core"; ///< Or the key of a text.
    std::string headEnemyId = "robot_boss_head";

    float bodyMoveSpeed = 5;
    float bodyMoveDirChangeMinTime = 1;
    float bodyMoveDirChangeMaxTime = 3;
    std::string bodyBulletId = "enemy_bullet";
    float bodyShootCooldown = 1.5f;
    float bodyBulletSpeed = 7;
    int bodyBulletMaxBounces = 3;
    float bodyDamageMultiplier = 0.8f;
    // The fall is timed by this value and not by its clip's length, as the split and the revival
    // are, so a longer clip needs a longer time here.
    float bodyDeathAnimationDuration = 1.5f;

    float headChaseToChase = 0.2f;
    float headChaseToCrush = 0.8f;
    float headChaseSpeed = 4;
    float headChaseDuration = 2;
    float headDeathAnimationDuration = 1.5f;

    // As in a CrushPlan.
    float headCrushAnimationRefLength = 4.583f;
    float headCrushAnimationLength = 4.583f;
    int headCrushAnimationTotalFrames = 110;
    // The four triggers are frame numbers out of the total and rise in the order of the steps.
    // With 110 frames in 4.583 seconds a frame lasts about 0.042 seconds, so frame 77 lies about
    // 3.2 seconds in.
    int headCrushIndicationTrigger = 13;
    int headCrushTranslateTrigger = 30;
    int headCrushLockTrigger = 42;
    int headCrushImpactTrigger = 77;
    float headCrushSettleTime = 0.5f;
    float headCrushRectInset = 3;
    std::string headCrushRotBulletId = "rot_area";
    float headCrushRotRadius = 5;
    float headCrushRotDuration = 2;
    float headCrushRotDamageMultiplier = 1;
};
BOOST_DESCRIBE_STRUCT(RobotBossConfig, (WholeRobotConfig),
                      (bodyPhase2HealthRatio, phase2BossName, headEnemyId, bodyMoveSpeed, bodyMoveDirChangeMinTime,
                       bodyMoveDirChangeMaxTime, bodyBulletId, bodyShootCooldown, bodyBulletSpeed, bodyBulletMaxBounces,
                       bodyDamageMultiplier, bodyDeathAnimationDuration, headChaseToChase, headChaseToCrush,
                       headChaseSpeed, headChaseDuration, headDeathAnimationDuration, headCrushAnimationRefLength,
                       headCrushAnimationLength, headCrushAnimationTotalFrames, headCrushIndicationTrigger,
                       headCrushTranslateTrigger, headCrushLockTrigger, headCrushImpactTrigger, headCrushSettleTime,
                       headCrushRectInset, headCrushRotBulletId, headCrushRotRadius, headCrushRotDuration,
                       headCrushRotDamageMultiplier))

} // namespace vg
