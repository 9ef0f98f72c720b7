#pragma once

#include "battle/enemies/bosses/kit/BossMarkers.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace vg {

/// The attack with which the jumper opens its fight.
enum class JumperInitialState { Jump, Dash, Crush };
BOOST_DESCRIBE_ENUM(JumperInitialState, Jump, Dash, Crush)

/// A "RefLength" is a clip's length at speed 1, and the "Length" beside it the time in which it is played. The steps of
/// an attack are given as frames of its clip.
struct JumperBossConfig : AimLineConfig {
    /// Its aim line starts unseen, and takes longer and reaches further than the others'.
    JumperBossConfig() {
        indicatorMinAlpha = 0;
        indicatorEdgeOffset = 2.2f;
        indicatorLockingDuration = 1;
        indicatorLockingEase = Ease::Linear;
    }

    JumperInitialState initialState = JumperInitialState::Jump;
    float toJump = 0.5f;     ///< The chance of more hops after a series of hops.
    float toCrush = 0.25f;   ///< That of a crush. Dashes take what is left.
    float bossRectInset = 3; ///< No attack ends nearer than this to the arena's edge.

    int jumpCount = 3;
    float jumpDistance = 2.5f;
    float jumpAnimationRefLength = 1.5f;
    float jumpAnimationLength = 1.5f;
    int jumpAnimationTotalFrames = 45;
    int jumpAnimationMoveTrigger = 6;
    int jumpIndicationTrigger = 10;
    int jumpAnimationFallTrigger = 35;
    float jumpVerticalOffset = 4;
    Ease jumpEasing = Ease::OutQuad;
    Ease landEasing = Ease::Linear;
    bool idleBeforeJump = false;
    float idleBeforeJumpTime = 1;

    int dashCount = 3;
    float dashDelay = 0.1f;
    float indicatorInitialSize = 1;
    float dashDistance = 2.5f;
    float backOffDistance = 0.9f;
    float dashAnimationRefLength = 1.66f;
    float dashAnimationLength = 1.66f;
    int dashAnimationTotalFrames = 20;
    int backOffFrame = 5;
    int settleFrame = 13;
    Ease dashBackOffEasing = Ease::OutQuint;
    Ease dashSeekEasing = Ease::OutSine;

    // As in a CrushPlan.
    float crushAnimationRefLength = 1.66f;
    float crushAnimationLength = 1.66f;
    int crushAnimationTotalFrames = 50;
    int crushIndicationTrigger = 20;
    int crushTranslateTrigger = 20;
    int crushLockTrigger = 30;
    int crushImpactTrigger = 45;
    float crushSettleTime = 1;
    std::string rotBulletId = "rot_area";
    float rotRadius = 5;
    float rotDuration = 2;
    float rotDamageMultiplier = 1;

    // The ring of shots from a crush.
    std::string enemyBulletId = "enemy_bullet";
    int bulletCount = 8;
    float bulletDamageMultiplier = 0.5f;
    float bulletSpeed = 5;
    float bulletRange = 10;
};
BOOST_DESCRIBE_STRUCT(JumperBossConfig, (AimLineConfig),
                      (initialState, toJump, toCrush, bossRectInset, jumpCount, jumpDistance, jumpAnimationRefLength,
                       jumpAnimationLength, jumpAnimationTotalFrames, jumpAnimationMoveTrigger, jumpIndicationTrigger,
                       jumpAnimationFallTrigger, jumpVerticalOffset, jumpEasing, landEasing, idleBeforeJump,
                       idleBeforeJumpTime, dashCount, dashDelay, indicatorInitialSize, dashDistance, backOffDistance,
                       dashAnimationRefLength, dashAnimationLength, dashAnimationTotalFrames, backOffFrame, settleFrame,
                       dashBackOffEasing, dashSeekEasing, crushAnimationRefLength, crushAnimationLength,
                       crushAnimationTotalFrames, crushIndicationTrigger, crushTranslateTrigger, crushLockTrigger,
                       crushImpactTrigger, crushSettleTime, rotBulletId, rotRadius, rotDuration, rotDamageMultiplier,
                       enemyBulletId, bulletCount, bulletDamageMultiplier, bulletSpeed, bulletRange))

} // namespace vg
