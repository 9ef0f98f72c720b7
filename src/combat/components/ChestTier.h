#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// How good a chest dropped in battle is, from plain to epic.
enum class ChestTier { Normal, Good, Rare, Epic };
BOOST_DESCRIBE_ENUM(ChestTier, Normal, Good, Rare, Epic)

} // namespace vg
