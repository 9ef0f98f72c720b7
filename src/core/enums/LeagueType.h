#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// The arena leagues, from bronze up to master.
enum class LeagueType { League_0, League_1, League_2, League_3, League_4 };
BOOST_DESCRIBE_ENUM(LeagueType, League_0, League_1, League_2, League_3, League_4)

} // namespace vg
