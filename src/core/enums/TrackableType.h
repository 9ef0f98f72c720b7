#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// Things that get an arrow at the edge of the screen while they are out of sight.
enum class TrackableType { None, CoinWheel, LuckyTrainChest, Bargainer, ElvenArcher };
BOOST_DESCRIBE_ENUM(TrackableType, None, CoinWheel, LuckyTrainChest, Bargainer, ElvenArcher)

} // namespace vg
