#pragma once

#include "base/records/Reflect.h"
#include "config/tables/RewardItem.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// One step of the season pass: the xp that reaches it, the gems that skip it, and each track's rewards.
struct SeasonPassStepConfig {
    int xpRequired = 0; ///< A running total.
    int skipGemCost = 0;
    std::vector<RewardItem> freeRewards;
    std::vector<RewardItem> epicRewards;
    std::vector<RewardItem> legendaryRewards;
};
BOOST_DESCRIBE_STRUCT(SeasonPassStepConfig, (), (xpRequired, skipGemCost, freeRewards, epicRewards, legendaryRewards))
VG_DESCRIBE_RANGES(SeasonPassStepConfig, {"xpRequired", 0, ValueRanges::Amounts},
                   {"skipGemCost", 0, ValueRanges::Prices}, {"freeRewards", 0, ValueRanges::Entries},
                   {"epicRewards", 0, ValueRanges::Entries}, {"legendaryRewards", 0, ValueRanges::Entries})

/// A chest beyond the last step; the list of them repeats.
struct SeasonPassOverflowStepConfig {
    int xpRequired = 0; ///< Counted from the chest before. The pass leaves out a chest of 0 or less.
    std::vector<RewardItem> rewards;
};
BOOST_DESCRIBE_STRUCT(SeasonPassOverflowStepConfig, (), (xpRequired, rewards))
VG_DESCRIBE_RANGES(SeasonPassOverflowStepConfig, {"xpRequired", ValueRanges::LeastInt, ValueRanges::Amounts},
                   {"rewards", 0, ValueRanges::Entries})

/// One variant of the season pass.
struct SeasonPassFeatureConfig {
    std::string attachmentName;
    int unlockLevel = 0;
    std::vector<SeasonPassOverflowStepConfig> overflowSteps;
    std::vector<SeasonPassStepConfig> steps;
};
BOOST_DESCRIBE_STRUCT(SeasonPassFeatureConfig, (), (attachmentName, unlockLevel, overflowSteps, steps))
VG_DESCRIBE_RANGES(SeasonPassFeatureConfig, {"unlockLevel", ValueRanges::OpenGate, ValueRanges::Levels},
                   {"overflowSteps", 0, ValueRanges::Entries}, {"steps", 0, ValueRanges::Entries})

struct SeasonPassRemoteConfig {
    std::vector<SeasonPassFeatureConfig> features;
};
BOOST_DESCRIBE_STRUCT(SeasonPassRemoteConfig, (), (features))
VG_DESCRIBE_RANGES(SeasonPassRemoteConfig, {"features", 0, ValueRanges::Entries})

} // namespace vg
