/*
 * Holds the starter pack's settings, described through Boost.Describe along with ranges for their
 * numbers and lists.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/tables/RewardItem.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// One tier of the starter pack.
struct OfferConfig {
    std::string sku;
    int giftValue = 0;
    // Index 0 is day 1; a day past the end of the list can't be claimed.
    std::vector<DayRewards> dailyRewards;
};
BOOST_DESCRIBE_STRUCT(OfferConfig, (), (sku, giftValue, dailyRewards))
VG_DESCRIBE_RANGES(OfferConfig, {"giftValue", 0, ValueRanges::Amounts}, {"dailyRewards", 0, ValueRanges::Days})

/// The starter pack's remote section, `starterPackConfig`.
struct StarterPackConfig {
    bool isEnabled = false;
    int triggerStartLevel = 0;
    // With 3, a sale opened in game day 10 ends when game day 14 begins.
    int offerDurationDays = 0;
    int autoPopupCooldownHours = 0;
    // Their order is the order of the tabs.
    std::vector<OfferConfig> tierConfigs;
};
BOOST_DESCRIBE_STRUCT(StarterPackConfig, (),
                      (isEnabled, triggerStartLevel, offerDurationDays, autoPopupCooldownHours, tierConfigs))
VG_DESCRIBE_RANGES(StarterPackConfig, {"triggerStartLevel", 0, ValueRanges::Levels},
                   {"offerDurationDays", 1, ValueRanges::Days}, {"autoPopupCooldownHours", 0, ValueRanges::Hours},
                   {"tierConfigs", 0, ValueRanges::Entries})

} // namespace vg
