#pragma once

#include <boost/describe/class.hpp>

namespace vg {

/// The factors apply once for each generation.
struct BouncerBossConfig {
    float speed = 3;
    float bounceRadius = 1; ///< Keeps a new blob inside the arena.
    int maxSplits = 4;
    int childCount = 2;
    float initialScale = 2;
    float sizeScaleFactor = 0.7f;
    float healthScaleFactor = 0.5f;
    float speedScaleFactor = 1.1f;
    float childSpawnOffset = 1;
    float deathDuration = 0.5f; ///< It splits halfway through.
};
BOOST_DESCRIBE_STRUCT(BouncerBossConfig, (),
                      (speed, bounceRadius, maxSplits, childCount, initialScale, sizeScaleFactor, healthScaleFactor,
                       speedScaleFactor, childSpawnOffset, deathDuration))

struct BouncerWormConfig {
    float walkSpeed = 2;
    float runSpeed = 8;
    float directionChangeInterval = 2; ///< Also how long it crawls before it looks for the hero.
    float speedLerpRate = 3;
    float playerDetectionRange = 5;
    float runDistance = 25;
    float playerAlignmentTolerance = 0.5f;
    float boundaryBuffer = 0.5f;
    float deathDuration = 1;

    // Its bounds when it doesn't keep to the arena: around the origin.
    bool usePlayableAreaService = true;
    float rectangleWidth = 15;
    float rectangleHeight = 10;
};
BOOST_DESCRIBE_STRUCT(BouncerWormConfig, (),
                      (walkSpeed, runSpeed, directionChangeInterval, speedLerpRate, playerDetectionRange, runDistance,
                       playerAlignmentTolerance, boundaryBuffer, deathDuration, usePlayableAreaService, rectangleWidth,
                       rectangleHeight))

} // namespace vg
