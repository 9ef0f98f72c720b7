/*
 * Lets remote data replace chapter rewards and chest tables, and says what to pay when a reward
 * can't be given. The lists start empty, so nothing is overridden until data arrives. Chapters,
 * chests and fallbacks are separate sections that share no state.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ChestRewardEntry.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// Replaces the reward and patrol columns of one chapter.
struct ChapterRewardOverride {
    int chapter = 0;
    // Numbers left out of an entry stay 0 and texts stay empty, with no mark to tell "not given"
    // from a real zero. Fill in the whole row.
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
VG_DESCRIBE_RANGES(ChapterRewardOverride, {"chapter", 0, ValueRanges::Levels}, {"coinReward", 0, ValueRanges::Amounts},
                   {"xpReward", 0, ValueRanges::Amounts}, {"chestTotalCount", 0, ValueRanges::Times},
                   {"patrolHourlyXp", 0, ValueRanges::Amounts}, {"patrolHourlyCoins", 0, ValueRanges::Amounts},
                   {"patrolHourlyChests", 0, ValueRanges::Times})

struct ChapterRewardConfig {
    std::vector<ChapterRewardOverride> rewards;
};
BOOST_DESCRIBE_STRUCT(ChapterRewardConfig, (), (rewards))
VG_DESCRIBE_RANGES(ChapterRewardConfig, {"rewards", 0, ValueRanges::Entries})

/// Each list, when not empty, replaces a whole chest table.
struct LootConfig {
    // Replacement is not a merge: a list with one row leaves a table of one row. To change a
    // single chest, send the full table.
    std::vector<ChestRewardEntry> chestConfig;
    std::vector<ChestRewardEntry> additionalChestConfig; ///< For the rune table.
};
BOOST_DESCRIBE_STRUCT(LootConfig, (), (chestConfig, additionalChestConfig))
VG_DESCRIBE_RANGES(LootConfig, {"chestConfig", 0, ValueRanges::Entries},
                   {"additionalChestConfig", 0, ValueRanges::Entries})

/// What is paid in place of a reward that is unknown, or whose feature is still locked.
struct RewardFallbackEntry {
    std::string rewardId;
    std::string fallbackId;
    std::string feature;
    // 1 pays the same amount in the fallback reward, and 0.5 turns 10 into 5. The range also
    // admits 0, which pays nothing.
    double multiplier = 1;
};
BOOST_DESCRIBE_STRUCT(RewardFallbackEntry, (), (rewardId, fallbackId, feature, multiplier))
VG_DESCRIBE_RANGES(RewardFallbackEntry, {"multiplier", 0, ValueRanges::Amounts})

struct RewardFallbackConfig {
    std::vector<RewardFallbackEntry> fallbacks;
};
BOOST_DESCRIBE_STRUCT(RewardFallbackConfig, (), (fallbacks))
VG_DESCRIBE_RANGES(RewardFallbackConfig, {"fallbacks", 0, ValueRanges::Entries})

} // namespace vg
