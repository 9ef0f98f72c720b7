/*
 * Gathers the durations, eases and sizes of a reward flight with their defaults, and describes the
 * fields to Boost.Describe.
 */
#pragma once

#include "engine/tween/Ease.h"

#include <boost/describe/class.hpp>

namespace vg {

/// How icons fly to their counters. Times are real seconds.
struct RewardCollectionConfig {
    // With these defaults an icon flies for 0.3 + 0.1 + 0.5 = 0.9 s.
    float iconScaleDuration = 0.3f;
    Ease iconScaleEase = Ease::OutBack;
    float iconScaleToFlyDelay = 0.1f;
    float iconFlyDuration = 0.5f;
    Ease iconFlyEase = Ease::InOutQuad;
    float iconSpawnDelay = 0.08f;
    float bagDuration = 0.8f;
    Ease bagEase = Ease::OutBack;
    float bagOffscreenOffset = 2000;
    float bagBouncePunchStrength = 0.2f;
    float bagBounceDuration = 0.3f;
    float bagBounceFrequency = 10;
    float spawnAreaWidth = 800;
    float spawnAreaHeight = 800;
};
// A new field has to be listed here too, or code that walks the described members will pass over
// it.
BOOST_DESCRIBE_STRUCT(RewardCollectionConfig, (),
                      (iconScaleDuration, iconScaleEase, iconScaleToFlyDelay, iconFlyDuration, iconFlyEase,
                       iconSpawnDelay, bagDuration, bagEase, bagOffscreenOffset, bagBouncePunchStrength,
                       bagBounceDuration, bagBounceFrequency, spawnAreaWidth, spawnAreaHeight))

} // namespace vg
