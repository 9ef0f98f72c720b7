#pragma once

#include <boost/describe/class.hpp>

namespace vg {

/// One level of the coin cave.
struct CoinCaveDifficulty {
    int difficulty = 0;
    int coinReward = 0;
    float enemyHpMultiplier = 0;
    float enemyDamageMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(CoinCaveDifficulty, (), (difficulty, coinReward, enemyHpMultiplier, enemyDamageMultiplier))

} // namespace vg
