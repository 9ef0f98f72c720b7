#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// The shape of a battlefield: endless, a corridor, or walled in.
enum class LevelType { Open, Vertical, Box };
BOOST_DESCRIBE_ENUM(LevelType, Open, Vertical, Box)

} // namespace vg
