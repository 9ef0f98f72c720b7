#pragma once

#include "config/tables/RewardItem.h"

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

/// A chest beyond the last step; the list of them repeats.
struct SeasonPassOverflowStepConfig {
    int xpRequired = 0; ///< Counted from the chest before.
    std::vector<RewardItem> rewards;
};
BOOST_DESCRIBE_STRUCT(SeasonPassOverflowStepConfig, (), (xpRequired, rewards))

/// One variant of the season pass.
struct SeasonPassFeatureConfig {
    std::string attachmentName;
    int unlockLevel = 0;
    std::vector<SeasonPassOverflowStepConfig> overflowSteps;
    std::vector<SeasonPassStepConfig> steps;
};
BOOST_DESCRIBE_STRUCT(SeasonPassFeatureConfig, (), (attachmentName, unlockLevel, overflowSteps, steps))

struct SeasonPassRemoteConfig {
    std::vector<SeasonPassFeatureConfig> features;
};
BOOST_DESCRIBE_STRUCT(SeasonPassRemoteConfig, (), (features))

} // namespace vg
