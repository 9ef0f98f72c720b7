#pragma once

#include "battle/enemies/bosses/kit/BossMarkers.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace vg {

/// The attack with which the charger opens its fight.
enum class ChargerInitialState { Chase, Charge, Stomp };
BOOST_DESCRIBE_ENUM(ChargerInitialState, Chase, Charge, Stomp)

/// A "RefLength" is a clip's length at speed 1, and the "Length" beside it the time in which it is played.
struct ChargerBossConfig : AimLineConfig {
    ChargerInitialState initialState = ChargerInitialState::Chase;

    // The weights of the attack to follow each attack.
    float chaseToChase = 0.25f;
    float chaseToCharge = 0.5f;
    float chaseToStomp = 0.25f;
    float chargeToChase = 0.7f;
    float chargeToCharge = 0.15f;
    float chargeToStomp = 0.15f;
    float stompToChase = 0.6f;
    float stompToCharge = 0.3f;
    float stompToStomp = 0.1f;

    float chaseDuration = 2;
    float chasePower = 2; ///< Its speed.
    float chaseAnimationSpeed = 1;

    float chargePreparationAnimationRefLength = 1.06f;
    float chargePreparationAnimationLength = 1.06f;
    float targetLockTimeBeforeEnd = 0.2f;
    float bossRectInset = 3; ///< No charge ends nearer than this to the arena's edge.
    float chargeVelocity = 10;
    Ease chargeRunEasing = Ease::Linear;
    float chargeEndAnimationRefLength = 0.1f;
    float chargeEndAnimationLength = 0.1f;
    std::string chargeBulletId = "area_charge_burst";
    float chargeRotRadius = 5;
    float chargeRotDamageMultiplier = 1;
    float chargeRotDelay = 2; ///< The rest after a charge.

    float stompAnimationRefLength = 2;
    float stompAnimationLength = 2;
    float stompDelay = 1;
    int rockCount = 5;
    int verticalRockCount = 3;
    float rockSpawnDelay = 0.3f;
    float rockFallDuration = 2;
    float rockPlayerHitChance = 0.05f; ///< Other rocks fall anywhere in the arena.
    float rockPlayerHitOffset = 1;
    float rockSpawnHeight = 15;
    float rockDamageRadius = 3;
    float rockDamageMultiplier = 1.5f;
    std::string rockBulletId = "area_rock_burst";

    [[nodiscard]] int GetRockCount(bool isVertical) const { return isVertical ? verticalRockCount : rockCount; }
};
BOOST_DESCRIBE_STRUCT(ChargerBossConfig, (AimLineConfig),
                      (initialState, chaseToChase, chaseToCharge, chaseToStomp, chargeToChase, chargeToCharge,
                       chargeToStomp, stompToChase, stompToCharge, stompToStomp, chaseDuration, chasePower,
                       chaseAnimationSpeed, chargePreparationAnimationRefLength, chargePreparationAnimationLength,
                       targetLockTimeBeforeEnd, bossRectInset, chargeVelocity, chargeRunEasing,
                       chargeEndAnimationRefLength, chargeEndAnimationLength, chargeBulletId, chargeRotRadius,
                       chargeRotDamageMultiplier, chargeRotDelay, stompAnimationRefLength, stompAnimationLength,
                       stompDelay, rockCount, verticalRockCount, rockSpawnDelay, rockFallDuration, rockPlayerHitChance,
                       rockPlayerHitOffset, rockSpawnHeight, rockDamageRadius, rockDamageMultiplier, rockBulletId))

} // namespace vg
