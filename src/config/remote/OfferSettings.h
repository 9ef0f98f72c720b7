/*
 * Sets the size of revival coin packs in three tiers, chosen by how many packs the player has
 * already bought.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/tables/RewardItem.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// Packs of revival coins, which grow with the number already bought.
struct RevivalPackConfig {
    bool enabled = false;
    int minLevel = 2;
    // The three amounts belong to rising tiers: 2, 5 and 11 coins by default.
    int coinRewardAmount = 2;
    int coinRewardAmount2 = 5;
    int coinRewardAmount3 = 11;
    // Keep this below `tier3Threshold`, or the middle amount gets no purchases of its own. The
    // defaults 2 and 4 leave it two.
    int tier2Threshold = 2;
    int tier3Threshold = 4;
};
BOOST_DESCRIBE_STRUCT(RevivalPackConfig, (),
                      (enabled, minLevel, coinRewardAmount, coinRewardAmount2, coinRewardAmount3, tier2Threshold,
                       tier3Threshold))
VG_DESCRIBE_RANGES(RevivalPackConfig, {"minLevel", 0, ValueRanges::Levels},
                   {"coinRewardAmount", 0, ValueRanges::Amounts}, {"coinRewardAmount2", 0, ValueRanges::Amounts},
                   {"coinRewardAmount3", 0, ValueRanges::Amounts}, {"tier2Threshold", 0, ValueRanges::Times},
                   {"tier3Threshold", 0, ValueRanges::Times})

} // namespace vg
