#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

/// One weighted outcome of a chest.
struct ChestRewardEntry {
    std::string chestTier;
    std::string rewardType; ///< A label for designers; the draw ignores it.
    int amount = 0;
    float weight = 0; ///< Chance in percent within the tier. What is missing to 100 pays nothing.
    std::string rewardId;
};
BOOST_DESCRIBE_STRUCT(ChestRewardEntry, (), (chestTier, rewardType, amount, weight, rewardId))
VG_DESCRIBE_RANGES(ChestRewardEntry, {"amount", 0, ValueRanges::Amounts}, {"weight", 0, 100})

} // namespace vg
