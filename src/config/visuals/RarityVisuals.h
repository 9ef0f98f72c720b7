#pragma once

#include "base/math/Color.h"
#include "config/visuals/SpriteName.h"

#include <boost/describe/class.hpp>

namespace vg {

// The records that the gear's and the runes' pictures are looked up by, one per step of a rarity ladder.

/// A background of one rarity.
template <class Rarity> struct RarityBackground {
    Rarity rarity = Rarity::None;
    SpriteName background;
    BOOST_DESCRIBE_CLASS(RarityBackground, (), (rarity, background), (), ())
};

/// The colour that a rarity's name is written in.
template <class Rarity> struct RarityTextColor {
    Rarity rarity = Rarity::None;
    Color color;
    BOOST_DESCRIBE_CLASS(RarityTextColor, (), (rarity, color), (), ())
};

/// The mark of an ability line of one rarity, as it reads once the item reaches it and before.
template <class Rarity> struct AbilityRarityIcon {
    Rarity rarity = Rarity::None;
    SpriteName unlockedIcon;
    SpriteName lockedIcon;
    BOOST_DESCRIBE_CLASS(AbilityRarityIcon, (), (rarity, unlockedIcon, lockedIcon), (), ())
};

} // namespace vg
