/*
 * Holds the default timings, scales and easings of three battle animations: the wave counter, the
 * boss warning and the squash of a hit enemy. The structs are independent plain data with no
 * logic, each described for generic code.
 */
#pragma once

#include "engine/tween/Ease.h"

#include <boost/describe/class.hpp>

namespace vg {

/// The wave counter's change from one group to the next.
struct WaveIndicatorAnimationConfig {
    float smallIndicatorFadeDuration = 0.2f;
    float largeIndicatorFadeDuration = 0.2f;
    float transitionOverlapDelay = 0.2f;
    float largeIndicatorShowDelay = 0.5f;
    float itemSwipeDuration = 0.4f;
    float leftItemFadeOutDuration = 0.3f;
    float rightItemFadeInDuration = 0.3f;
    float arrowFadeDuration = 0.2f;
    float currentWaveScale = 1.6f;
    float maskAnimationDuration = 0.3f;
    float maskScaleTarget = 3.8f;
    // As long as the default `bossAlertDelay` of EnemyTuning, 6 seconds. Nothing ties the two
    // together, so consider both when changing one.
    float bossComingIndicatorDuration = 6;
};
BOOST_DESCRIBE_STRUCT(WaveIndicatorAnimationConfig, (),
                      (smallIndicatorFadeDuration, largeIndicatorFadeDuration, transitionOverlapDelay,
                       largeIndicatorShowDelay, itemSwipeDuration, leftItemFadeOutDuration, rightItemFadeInDuration,
                       arrowFadeDuration, currentWaveScale, maskAnimationDuration, maskScaleTarget,
                       bossComingIndicatorDuration))

/// The warning before a boss.
struct BossComingIndicatorConfig {
    float animationDuration = 0.3f;
    Ease fadeEase = Ease::OutQuad;
    float fadeOutDuration = 0.3f;
    float pulseDuration = 0.3f;
    float pulseScaleMax = 1.4f;
    Ease pulseEase = Ease::InOutQuad;
    // Much longer than the 0.3 second animations around it. At 0.3 seconds a pulse, 3 seconds have
    // room for ten.
    float displayDuration = 3;
    // The sign shrinks into place from 1.5 to 1, while the text below grows from nothing, 0 to 1.
    float warningSignInitialScale = 1.5f;
    float warningSignTargetScale = 1;
    Ease warningSignScaleEase = Ease::OutQuad;
    float textInitialScale = 0;
    float textTargetScale = 1;
    Ease textScaleEase = Ease::OutQuad;
    // Negative, so the backdrop starts on the side of lower x and slides towards higher x.
    float backgroundStartOffsetX = -10;
    Ease backgroundSlideEase = Ease::OutQuad;
};
BOOST_DESCRIBE_STRUCT(BossComingIndicatorConfig, (),
                      (animationDuration, fadeEase, fadeOutDuration, pulseDuration, pulseScaleMax, pulseEase,
                       displayDuration, warningSignInitialScale, warningSignTargetScale, warningSignScaleEase,
                       textInitialScale, textTargetScale, textScaleEase, backgroundStartOffsetX, backgroundSlideEase))

/// The squeeze and stretch of an enemy that is hit.
struct DamageAnimConfigSo {
    float duration = 0.2f;
    // Below 1 squeezes and above 1 stretches. Together 0.7 and 1.2 leave 0.84 of the drawn area,
    // so the enemy also looks a little smaller.
    float squeezeTarget = 0.7f;
    float stretchTarget = 1.2f;
    Ease ease = Ease::OutQuad;
};
BOOST_DESCRIBE_STRUCT(DamageAnimConfigSo, (), (duration, squeezeTarget, stretchTarget, ease))

} // namespace vg
