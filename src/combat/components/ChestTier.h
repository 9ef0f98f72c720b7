#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

BOOST_DEFINE_ENUM_CLASS(ChestTier, Normal, Good, Rare, Epic)

} // namespace vg
