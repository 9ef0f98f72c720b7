#pragma once

#include "config/visuals/ItemVisuals.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace vg {

/// The glow that runs round the lucky train's ring. Speeds are in positions a second, on unscaled time.
struct LuckTrainAnimationConfig {
    float initialSpinSpeed = 20;
    int numberOfLaps = 1;
    int minRetryCount = 0;
    int maxRetryCount = 2;
    float decelerationThreshold = 0.8f; ///< The share of the way spent slowing down; the rest is a crawl.
    float midDecelerationSpeed = 10;
    float minimumSpeed = 3;
    float snapThreshold = 0.1f;
    float showDuration = 0.3f;
    float hideDuration = 0.25f;
    float buttonHideDuration = 0.3f;
    float x3GlowInitialDelay = 0.3f;
    float x3GlowFadeDuration = 0.3f;
    float x3GlowDelay = 0.2f;
    float x3GlowEndDelay = 0.5f;
    float x5GlowInitialDelay = 0.3f;
    float x5GlowFadeDuration = 0.3f;
    float x5GlowDelay = 0.2f;
    float x5GlowEndDelay = 0.5f;
    float selectionDelay = 0.15f;
};
BOOST_DESCRIBE_STRUCT(LuckTrainAnimationConfig, (),
                      (initialSpinSpeed, numberOfLaps, minRetryCount, maxRetryCount, decelerationThreshold,
                       midDecelerationSpeed, minimumSpeed, snapThreshold, showDuration, hideDuration,
                       buttonHideDuration, x3GlowInitialDelay, x3GlowFadeDuration, x3GlowDelay, x3GlowEndDelay,
                       x5GlowInitialDelay, x5GlowFadeDuration, x5GlowDelay, x5GlowEndDelay, selectionDelay))

/// The tiles of that ring.
struct LuckyTrainItemBackgroundSo {
    SpriteName fineBackground;
    SpriteName rareBackground;
    SpriteName epicBackground;
    SpriteName legendaryBackground;
    SpriteName selectedBackground;

    [[nodiscard]] std::string_view GetBackgroundForRarity(ItemRarity rarity) const {
        return ByItemRarity(rarity, fineBackground, rareBackground, epicBackground, legendaryBackground);
    }
};
BOOST_DESCRIBE_STRUCT(LuckyTrainItemBackgroundSo, (),
                      (fineBackground, rareBackground, epicBackground, legendaryBackground, selectedBackground))

} // namespace vg
