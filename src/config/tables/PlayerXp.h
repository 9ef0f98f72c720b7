#pragma once

#include <boost/describe/class.hpp>

namespace vg {

/// One account level, with what reaching it pays.
struct PlayerXp {
    int level = 0;
    int xp = 0;
    int cumulative = 0;
    int energyReward = 0;
    int gemReward = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerXp, (), (level, xp, cumulative, energyReward, gemReward))

} // namespace vg
