/*
 * Holds the tower screen's tuning values and its crate looks as plain data, with no logic of its
 * own. The numbers and eases have defaults that stand until something overwrites them, while the
 * crate looks are a list that starts empty. The Boost.Describe lists make the room categories and
 * the fields visible by name to generic code.
 */
#pragma once

#include "base/math/Color.h"
#include "config/visuals/SpriteName.h"
#include "engine/tween/Ease.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <vector>

namespace vg {

/// The kinds of room in the tower, which decide how their crates look.
enum class RoomCategory { Regular, Treasure, Jackpot, Top };
// Repeats the enumerators by hand: one added above but not here still compiles, yet code that goes
// through the description won't find it.
BOOST_DESCRIBE_ENUM(RoomCategory, Regular, Treasure, Jackpot, Top)

/// How the crates look on the floors of some categories.
struct TreasureTowerCrateConfig {
    // One look can serve several categories. Nothing here stops a category from being in two
    // entries or in none, so whoever searches the list must settle both cases.
    std::vector<RoomCategory> categories;
    SpriteName crateSprite;
    Color particleColor;
};
BOOST_DESCRIBE_STRUCT(TreasureTowerCrateConfig, (), (categories, crateSprite, particleColor))

/// The motion of the tower screen.
struct TreasureTowerViewConfigSo {
    float CardRevealDuration = 0.5f;
    Ease CardRevealEase = Ease::OutQuad;
    float CardParticleDuration = 0.5f;
    float CardFailParticleDuration = 0.5f;
    float CardFailGoblinAnimationDelay = 0.3f;
    float LevelScrollDuration = 0.3f;
    float CardPlacementDuration = 0.35f;
    Ease CardPlacementEase = Ease::OutQuad;
    float RewardPlacementScale = 2;
    float FailGoblinPlacementDuration = 0.35f;
    Ease FailGoblinPlacementEase = Ease::OutQuad;
    float FailOverlayFadeDuration = 0.35f;
    Ease FailOverlayFadeEase = Ease::OutQuad;
    float RewardFlyDuration = 0.45f;
    // Speeds up from rest and then brakes, unlike the OutQuad of the other eases here, which
    // starts fast and only slows down.
    Ease RewardFlyEase = Ease::InOutQuad;
    float CardRevealStaggerDelay = 0.2f;
    float RewardShowHold = 0.5f;
    float PostRevealDelay = 1;
    float AggregatedAddPunchStrength = 0.4f;
    float AggregatedAddPunchDuration = 0.35f;
    int InitialEmptyAggregatedSlotCount = 5;
    // Has no default entries, so crates get no look from this struct until the list is filled.
    std::vector<TreasureTowerCrateConfig> CrateConfigs;
    float MissedRewardCrateScale = 0.8f;
    float ChestIdleWiggleInterval = 4;
    float ChestWiggleAngle = 8;
    float ChestWiggleDuration = 0.25f;
    float PostReviveAutoOpenDelay = 1;
};
// Each field must be named here as well to be part of the description. A renamed field breaks the
// build until this list follows, but a forgotten one is left out without an error.
BOOST_DESCRIBE_STRUCT(TreasureTowerViewConfigSo, (),
                      (CardRevealDuration, CardRevealEase, CardParticleDuration, CardFailParticleDuration,
                       CardFailGoblinAnimationDelay, LevelScrollDuration, CardPlacementDuration, CardPlacementEase,
                       RewardPlacementScale, FailGoblinPlacementDuration, FailGoblinPlacementEase,
                       FailOverlayFadeDuration, FailOverlayFadeEase, RewardFlyDuration, RewardFlyEase,
                       CardRevealStaggerDelay, RewardShowHold, PostRevealDelay, AggregatedAddPunchStrength,
                       AggregatedAddPunchDuration, InitialEmptyAggregatedSlotCount, CrateConfigs,
                       MissedRewardCrateScale, ChestIdleWiggleInterval, ChestWiggleAngle, ChestWiggleDuration,
                       PostReviveAutoOpenDelay))

} // namespace vg
