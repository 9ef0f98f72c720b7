#pragma once

#include "config/tables/ChestRewardEntry.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// Replaces the reward and patrol columns of one chapter.
struct ChapterRewardOverride {
    int chapter = 0;
    int coinReward = 0;
    int xpReward = 0;
    std::string chestTier;
    int chestTotalCount = 0;
    int patrolHourlyXp = 0;
    int patrolHourlyCoins = 0;
    std::string patrolChestType;
    int patrolHourlyChests = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterRewardOverride, (),
                      (chapter, coinReward, xpReward, chestTier, chestTotalCount, patrolHourlyXp, patrolHourlyCoins,
                       patrolChestType, patrolHourlyChests))

struct ChapterRewardConfig {
    std::vector<ChapterRewardOverride> rewards;
};
BOOST_DESCRIBE_STRUCT(ChapterRewardConfig, (), (rewards))

/// Each list, when not empty, replaces a whole chest table.
struct LootConfig {
    std::vector<ChestRewardEntry> chestConfig;
    std::vector<ChestRewardEntry> additionalChestConfig; ///< For the rune table.
};
BOOST_DESCRIBE_STRUCT(LootConfig, (), (chestConfig, additionalChestConfig))

/// What is paid in place of a reward that is unknown, or whose feature is still locked.
struct RewardFallbackEntry {
    std::string rewardId;
    std::string fallbackId;
    std::string feature;
    double multiplier = 1;
};
BOOST_DESCRIBE_STRUCT(RewardFallbackEntry, (), (rewardId, fallbackId, feature, multiplier))

struct RewardFallbackConfig {
    std::vector<RewardFallbackEntry> fallbacks;
};
BOOST_DESCRIBE_STRUCT(RewardFallbackConfig, (), (fallbacks))

} // namespace vg
