#pragma once

#include "base/math/Vec2.h"
#include "engine/tween/Ease.h"

#include <boost/describe/class.hpp>

namespace vg {

/// The timing of a run's result: how its parts come in, and how the rewards are packed away. Distances are canvas
/// units.
struct WinLosePopupAnimationConfig {
    float ribbonDuration = 0.5f;
    Ease ribbonEase = Ease::OutBack;
    float containerDuration = 0.5f;
    Ease containerEase = Ease::OutQuad;
    float containerSlideOffset = 50;
    float buttonDuration = 0.3f;
    Ease buttonEase = Ease::OutBack;
    /// How long the race's result waits for the server to rank the run before it shows no rank.
    float rankRevealTimeoutSeconds = 10;

    float bagDuration = 0.8f;
    Ease bagEase = Ease::OutBack;
    float bagOffscreenOffset = 2000;
    int rewardIconCount = 10;
    float rewardIconSpawnDelay = 0.1f;
    float rewardIconScaleDuration = 0.3f;
    Ease rewardIconScaleEase = Ease::OutBack;
    float rewardIconFlyDuration = 0.5f;
    Ease rewardIconFlyEase = Ease::InOutQuad;
    float bagBouncePunchStrength = 0.2f;
    float bagBounceDuration = 0.3f;
    float bagBounceFrequency = 10;

    // The piggy bank's banner. Each range is drawn from, low to high.
    float piggyFillDuration = 0.8f;
    Ease piggyFillEase = Ease::OutQuad;
    int piggyGemIconCount = 6;
    float piggyGemFlySpeed = 1500;
    Vec2 piggyDeflectPopHeight = {120, 360};
    Vec2 piggyDeflectApexOffset = {60, 145};
    Vec2 piggyDeflectExitDrop = {60, 500};
    float piggyDeflectDuration = 0.35f;
    Ease piggyDeflectEase = Ease::OutQuad;
    float piggyDeflectTiltAngle = 15;
    float piggyDeflectTiltDuration = 0.25f;
};
BOOST_DESCRIBE_STRUCT(WinLosePopupAnimationConfig, (),
                      (ribbonDuration, ribbonEase, containerDuration, containerEase, containerSlideOffset,
                       buttonDuration, buttonEase, rankRevealTimeoutSeconds, bagDuration, bagEase, bagOffscreenOffset,
                       rewardIconCount, rewardIconSpawnDelay, rewardIconScaleDuration, rewardIconScaleEase,
                       rewardIconFlyDuration, rewardIconFlyEase, bagBouncePunchStrength, bagBounceDuration,
                       bagBounceFrequency, piggyFillDuration, piggyFillEase, piggyGemIconCount, piggyGemFlySpeed,
                       piggyDeflectPopHeight, piggyDeflectApexOffset, piggyDeflectExitDrop, piggyDeflectDuration,
                       piggyDeflectEase, piggyDeflectTiltAngle, piggyDeflectTiltDuration))

} // namespace vg
