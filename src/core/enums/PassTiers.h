#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// The reward tracks of the season pass.
enum class SeasonPassTier { Free, Epic, Legendary };
BOOST_DESCRIBE_ENUM(SeasonPassTier, Free, Epic, Legendary)

/// The reward tracks of the bounty pass.
enum class VeilgateBountyTier { Free, Tier1, Tier2 };
BOOST_DESCRIBE_ENUM(VeilgateBountyTier, Free, Tier1, Tier2)

} // namespace vg
