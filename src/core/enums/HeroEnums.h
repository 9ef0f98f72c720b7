#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// Picks a hero's column in the level and power tables.
enum class HeroTier { Normal, STier, SPTier };
BOOST_DESCRIBE_ENUM(HeroTier, Normal, STier, SPTier)

/// The colour a hero's tier is shown in.
enum class HeroRarity { Rare, Epic, Legendary };
BOOST_DESCRIBE_ENUM(HeroRarity, Rare, Epic, Legendary)

} // namespace vg
