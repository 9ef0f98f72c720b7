/*
 * Holds the tuning values of the shooter's fight: the opening attack, the weights for drawing the
 * next one, and the timing, shape and bullets of the three attacks. The attack states read it
 * through the boss view, and the getters at the end choose between the normal and the vertical
 * value of a setting. The Boost.Describe lists make the enums and fields visible to code that
 * walks them by name.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>

namespace vg {

/// The attack with which the shooter opens its fight.
enum class ShooterInitialState { BouncyWave, RingOfDeath, WavyTurret };
// Has to stand in the enum's own namespace, and a new enumerator has to be added here too, or
// reflection won't see it.
BOOST_DESCRIBE_ENUM(ShooterInitialState, BouncyWave, RingOfDeath, WavyTurret)

enum class BouncyWaveShape { ReverseU, Line, V };
BOOST_DESCRIBE_ENUM(BouncyWaveShape, ReverseU, Line, V)

/// Each attack waits for its start delay, fires for its duration, and rests for its end delay.
struct ShooterBossConfig {
    // Used once, when the entrance clip has run out; the attacks after that are drawn by weight.
    ShooterInitialState initialState = ShooterInitialState::WavyTurret;

    // The weights of the attack to follow each attack.
    float bouncyWaveToBouncyWave = 0.5f;
    // The three weights of a row count relative to each other, so 0.5 three times gives each
    // attack one chance in three.
    float bouncyWaveToRingOfDeath = 0.5f;
    float bouncyWaveToWavyTurret = 0.5f;
    float ringToBouncyWave = 0.5f;
    float ringToRing = 0.5f;
    float ringToWavyTurret = 0.5f;
    float wavyTurretToBouncyWave = 0.5f;
    float wavyTurretToRingOfDeath = 0.5f;
    float wavyTurretToWavyTurret = 0.5f;

    // ReverseU and V both push the middle of the line ahead of its ends, the first along a curve
    // and the second along straight sides; Line keeps it flat.
    BouncyWaveShape bouncyWaveShape = BouncyWaveShape::ReverseU;
    float bouncyWaveStartDelay = 0.5f;
    // Counts from the end of the start delay: with 0.5, 3 and 0.5 the window runs from 0.5 to 3.5
    // seconds and the attack ends at 4.
    float bouncyWaveDuration = 3;
    float bouncyWaveEndDelay = 0.5f;
    // From the start of one gesture to the earliest start of the next; a gesture that is still
    // playing holds the next one back.
    float bouncyWaveFireInterval = 0.5f;
    float bouncyWaveAnimationDelay = 0.2f; ///< From the gesture to the volley.
    int bouncyWaveCount = 1;               ///< Lines in a volley, evenly all round.
    int bouncyWaveBulletCount = 5;
    // 90 gives 6 units to each side, so 5 bullets stand 3 units apart across the line.
    float bouncyWaveSpreadAngle = 90; ///< Every 15 reach one unit to each side.
    std::string bouncyWaveBulletId = "bullet_rigidbody";
    float bouncyWaveDamageMultiplier = 0.8f;
    float bouncyWaveSpeed = 10;
    float bouncyWaveLifetime = 10;

    float ringStartDelay = 0.5f;
    float ringDuration = 2;
    float ringEndDelay = 0.5f;
    float ringFireInterval = 1;
    // 12 places lie 30 degrees apart. Below 1 the ring is empty.
    int ringBulletCount = 12;
    // In bullet places, for each gap: 12 places with one gap of 1 leave 11 bullets.
    int ringGapSize = 1;
    // Spread over the ring by whole places; less than 1 counts as 1.
    int ringGapCount = 1;
    // In degrees, on top of one bullet's place: 30 + 10 turns the gap by 40 from ring to ring.
    float ringRotationPerShot = 10;
    std::string ringBulletId = "bullet_rigidbody_wall_collision";
    float ringDamageMultiplier = 0.8f;
    float ringSpeed = 8;
    float ringLifetime = 10;

    float wavyTurretStartDelay = 0.5f;
    float wavyTurretDuration = 2.5f;
    float wavyTurretEndDelay = 0.5f;
    float wavyTurretFireInterval = 0.3f;
    std::string wavyTurretBulletId = "bullet_rigidbody";
    float wavyTurretDamageMultiplier = 0.8f;
    float wavyTurretSpeed = 10;
    float wavyTurretLifetime = 10;

    // A vertical level leaves less room to dodge in.
    int verticalBouncyWaveCount = 1;
    float verticalBouncyWaveLifetime = 10;
    float verticalWavyTurretLifetime = 10;

    [[nodiscard]] int GetBouncyWaveCount(bool isVertical) const {
        return isVertical ? verticalBouncyWaveCount : bouncyWaveCount;
    }
    [[nodiscard]] float GetBouncyWaveLifetime(bool isVertical) const {
        return isVertical ? verticalBouncyWaveLifetime : bouncyWaveLifetime;
    }
    [[nodiscard]] float GetWavyTurretLifetime(bool isVertical) const {
        return isVertical ? verticalWavyTurretLifetime : wavyTurretLifetime;
    }
};
// A new field has to be added to this list as well, or code that goes through the description will
// miss it.
BOOST_DESCRIBE_STRUCT(ShooterBossConfig, (),
                      (initialState, bouncyWaveToBouncyWave, bouncyWaveToRingOfDeath, bouncyWaveToWavyTurret,
                       ringToBouncyWave, ringToRing, ringToWavyTurret, wavyTurretToBouncyWave, wavyTurretToRingOfDeath,
                       wavyTurretToWavyTurret, bouncyWaveShape, bouncyWaveStartDelay, bouncyWaveDuration,
                       bouncyWaveEndDelay, bouncyWaveFireInterval, bouncyWaveAnimationDelay, bouncyWaveCount,
                       bouncyWaveBulletCount, bouncyWaveSpreadAngle, bouncyWaveBulletId, bouncyWaveDamageMultiplier,
                       bouncyWaveSpeed, bouncyWaveLifetime, ringStartDelay, ringDuration, ringEndDelay,
                       ringFireInterval, ringBulletCount, ringGapSize, ringGapCount, ringRotationPerShot, ringBulletId,
                       ringDamageMultiplier, ringSpeed, ringLifetime, wavyTurretStartDelay, wavyTurretDuration,
                       wavyTurretEndDelay, wavyTurretFireInterval, wavyTurretBulletId, wavyTurretDamageMultiplier,
                       wavyTurretSpeed, wavyTurretLifetime, verticalBouncyWaveCount, verticalBouncyWaveLifetime,
                       verticalWavyTurretLifetime))

} // namespace vg
