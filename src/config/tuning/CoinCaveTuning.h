#pragma once

#include <boost/describe/class.hpp>

namespace vg {

/// Item odds in the coin cave, in place of a chapter's.
struct CoinCaveItemWeightConfig {
    int common = 70;
    int fine = 20;
    int rare = 8;
    int epic = 2;
    int legendary = 0;
};
BOOST_DESCRIBE_STRUCT(CoinCaveItemWeightConfig, (), (common, fine, rare, epic, legendary))

/// How one enemy's coins are split into pickups: so many of each size, holding such a share between them.
struct CoinDropConfig {
    int smallCount = 1;
    float smallShare = 1;
    int mediumCount = 0;
    float mediumShare = 0;
    int bigCount = 0;
    float bigShare = 0;
};
BOOST_DESCRIBE_STRUCT(CoinDropConfig, (), (smallCount, smallShare, mediumCount, mediumShare, bigCount, bigShare))

struct CoinCaveSpawnConfig {
    float goldenEnemyPercentage = 0.2f;
    CoinDropConfig regularDrop;
    CoinDropConfig eliteDrop{.smallCount = 2, .smallShare = 0.3f, .mediumCount = 1, .mediumShare = 0.7f};
    CoinDropConfig bossDrop{
        .smallCount = 2, .smallShare = 0.15f, .mediumCount = 2, .mediumShare = 0.35f, .bigCount = 1, .bigShare = 0.5f};
};
BOOST_DESCRIBE_STRUCT(CoinCaveSpawnConfig, (), (goldenEnemyPercentage, regularDrop, eliteDrop, bossDrop))

} // namespace vg
