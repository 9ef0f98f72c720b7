#pragma once

#include "config/tables/RewardItem.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace vg {

/// One step of the bounty pass: the player level that reaches it, and each track's rewards.
struct VeilgateBountyStepConfig {
    int levelRequired = 0;
    std::vector<RewardItem> freeRewards;
    std::vector<RewardItem> tier1Rewards;
    std::vector<RewardItem> tier2Rewards;
};
BOOST_DESCRIBE_STRUCT(VeilgateBountyStepConfig, (), (levelRequired, freeRewards, tier1Rewards, tier2Rewards))

/// The bounty pass: a free track and two paid ones along the player's levels.
struct VeilgateBountyFeatureConfig {
    int unlockLevel = 5;
    std::vector<VeilgateBountyStepConfig> steps;
};
BOOST_DESCRIBE_STRUCT(VeilgateBountyFeatureConfig, (), (unlockLevel, steps))

} // namespace vg
