/*
 * Holds the numbers that auto-play is tuned by, each with a default that applies until something
 * sets it, and describes them for code that walks fields by name.
 */
#pragma once

#include <boost/describe/class.hpp>

namespace vg {

/// How long auto-play waits before each choice, and how it steers.
struct AutoPlayConfigSo {
    float autoSelectDelaySeconds = 3;
    // Shorter than the plain delay at the defaults: 2.5 seconds against 3.
    float autoSelectInteractedDelaySeconds = 2.5f;
    float autoSelectPressScale = 0.8f;
    float autoSelectPressDuration = 0.1f;
    float autoSelectPressHoldSeconds = 0.15f;
    float autoSelectTimerPunchStrength = 0.4f;
    float autoSelectTimerPunchDuration = 0.3f;
    float autoSelectTimerPunchFrequency = 5;
    // Equal to the delay below by default, but a separate field, so either can be tuned alone.
    float bargainOptOutDelaySeconds = 2.5f;
    float bargainInteractedDelaySeconds = 2.5f;
    float luckyTrainStartDelaySeconds = 0.5f;
    float luckyTrainSkipDelaySeconds = 0.5f;
    float luckyTrainClaimDelaySeconds = 0.5f;
    float coinWheelStartDelaySeconds = 0.5f;
    float coinWheelSkipDelaySeconds = 0.5f;
    float coinWheelRewardCloseDelaySeconds = 0.5f;
    float speedUpMultiplier = 2;
    float autoMoveIdleDelaySeconds = 2;
    float collectionWeight = 1;
    float evasionWeight = 1;
    float steerWeight = 4;
    float evasionDistance = 4;
    int evasionEnemyCount = 10;
    // A fraction, not a figure out of 100: 0.2 is a fifth farther, so an enemy evaded from 4 away
    // is let go at 4.8. The gap keeps one at the edge from being taken up and dropped in turn.
    float evasionRangeExitPercent = 0.2f; ///< How much farther an evaded enemy must get to be forgotten.
};
// A field missing from this list still compiles but stays invisible to code that goes by the
// description.
BOOST_DESCRIBE_STRUCT(AutoPlayConfigSo, (),
                      (autoSelectDelaySeconds, autoSelectInteractedDelaySeconds, autoSelectPressScale,
                       autoSelectPressDuration, autoSelectPressHoldSeconds, autoSelectTimerPunchStrength,
                       autoSelectTimerPunchDuration, autoSelectTimerPunchFrequency, bargainOptOutDelaySeconds,
                       bargainInteractedDelaySeconds, luckyTrainStartDelaySeconds, luckyTrainSkipDelaySeconds,
                       luckyTrainClaimDelaySeconds, coinWheelStartDelaySeconds, coinWheelSkipDelaySeconds,
                       coinWheelRewardCloseDelaySeconds, speedUpMultiplier, autoMoveIdleDelaySeconds, collectionWeight,
                       evasionWeight, steerWeight, evasionDistance, evasionEnemyCount, evasionRangeExitPercent))

} // namespace vg
