#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// Whether the player has ever bought anything; offers differ by it.
enum class PlayerSegment { Nonpayer, Payer };
BOOST_DESCRIBE_ENUM(PlayerSegment, Nonpayer, Payer)

} // namespace vg
