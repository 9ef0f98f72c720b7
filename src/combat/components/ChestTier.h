#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

enum class ChestTier { Normal, Good, Rare, Epic };
BOOST_DESCRIBE_ENUM(ChestTier, Normal, Good, Rare, Epic)

} // namespace vg
