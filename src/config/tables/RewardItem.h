#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// One configured reward, which the reward factory turns into the real thing.
struct RewardItem {
    std::string type; ///< The reward id, such as "gem".
    int amount = 0;

    bool operator==(const RewardItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(RewardItem, (), (type, amount))
VG_DESCRIBE_RANGES(RewardItem, {"amount", 0, ValueRanges::Amounts})

/// What one day of a multi-day offer pays.
struct DayRewards {
    std::vector<RewardItem> rewards;
};
BOOST_DESCRIBE_STRUCT(DayRewards, (), (rewards))
VG_DESCRIBE_RANGES(DayRewards, {"rewards", 0, ValueRanges::Entries})

} // namespace vg
