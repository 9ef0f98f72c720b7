#pragma once

#include "config/tables/RewardItem.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// What a kind of room in the tower holds: its reward and fail crates, and the price of one more crate.
struct TreasureTowerRoomConfig {
    std::string roomType;
    int rewardCrateCount = 0;
    int failCrateCount = 0;
    int extraCratePrice = 0;
};
BOOST_DESCRIBE_STRUCT(TreasureTowerRoomConfig, (), (roomType, rewardCrateCount, failCrateCount, extraCratePrice))

struct TreasureTowerCategoryWeight {
    std::string roomType;
    std::string rewardCategory;
    float weight = 0;
};
BOOST_DESCRIBE_STRUCT(TreasureTowerCategoryWeight, (), (roomType, rewardCategory, weight))

struct TreasureTowerRewardEntry {
    std::string rewardCategory;
    RewardItem rewardItem;
    float weight = 0;
};
BOOST_DESCRIBE_STRUCT(TreasureTowerRewardEntry, (), (rewardCategory, rewardItem, weight))

/// The price of a revive for up to `failCount` failures.
struct TreasureTowerReviveConfig {
    int failCount = 0;
    int gemCost = 0;
};
BOOST_DESCRIBE_STRUCT(TreasureTowerReviveConfig, (), (failCount, gemCost))

/// The treasure tower: its floors, and the odds of what their crates hold.
struct TreasureTowerConfig {
    std::vector<std::string> floorList; ///< Room types, ground floor first.
    std::vector<TreasureTowerRoomConfig> roomConfigs;
    std::vector<TreasureTowerCategoryWeight> roomCategoryWeights;
    std::vector<TreasureTowerRewardEntry> rewardEntries;
    std::vector<TreasureTowerReviveConfig> reviveConfigs;
    int unlockWinLevel = 0;
};
BOOST_DESCRIBE_STRUCT(TreasureTowerConfig, (),
                      (floorList, roomConfigs, roomCategoryWeights, rewardEntries, reviveConfigs, unlockWinLevel))

} // namespace vg
