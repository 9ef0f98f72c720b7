/*
 * Holds the default numbers for orbiting weapons and the katana as one plain record, with a
 * Boost.Describe list that has to name every field generic code should see.
 */
#pragma once

#include <boost/describe/class.hpp>

namespace vg {

/// Orbiting weapons and the katana.
struct OrbitalConfig {
    float orbitalRotationSpeed = 90;
    float firstOrbitRadius = 1;
    float secondOrbitRadius = 2.5f;
    float thirdOrbitRadius = 4;
    float damageOrbitalMultiplier = 1;
    float elementalOrbitalMultiplier = 1;
    float orbitalKnockbackMultiplier = 0.3f;
    // Raw sizes from 0.1 to 5 correspond to drawn sizes from 0.7 to 2.5, a narrower range than
    // that of the hero's shots.
    float orbitalScaleMinRaw = 0.1f;
    float orbitalScaleMaxRaw = 5;
    float orbitalScaleMinOutput = 0.7f;
    float orbitalScaleMaxOutput = 2.5f;
    float fireRateSpeedCoefficient = 0.5f; ///< How much of a fire-rate gain becomes rotation speed.
    // With a coefficient of 0.5, a fire-rate gain of 40% adds 20% speed, and a gain of 200%
    // reaches this cap of 2.
    float fireRateSpeedMax = 2;
    float areaToRadiusCoefficient = 0.5f; ///< How much of an area gain becomes orbit radius.
    float areaRadiusMultiplierMax = 1.8f;
    // A minimum of 1 keeps a reduced area from pulling the orbits inside their base radius.
    float areaRadiusMultiplierMin = 1;
    float areaRadiusLerpSpeed = 4;
    float katanaCapsuleWidth = 1.52f;
    float katanaCapsuleHeight = 3.47f;
    float katanaCapsuleYOffset = 0;
    float katanaDamageScaleInfluence = 0.5f;
};
BOOST_DESCRIBE_STRUCT(OrbitalConfig, (),
                      (orbitalRotationSpeed, firstOrbitRadius, secondOrbitRadius, thirdOrbitRadius,
                       damageOrbitalMultiplier, elementalOrbitalMultiplier, orbitalKnockbackMultiplier,
                       orbitalScaleMinRaw, orbitalScaleMaxRaw, orbitalScaleMinOutput, orbitalScaleMaxOutput,
                       fireRateSpeedCoefficient, fireRateSpeedMax, areaToRadiusCoefficient, areaRadiusMultiplierMax,
                       areaRadiusMultiplierMin, areaRadiusLerpSpeed, katanaCapsuleWidth, katanaCapsuleHeight,
                       katanaCapsuleYOffset, katanaDamageScaleInfluence))

} // namespace vg
