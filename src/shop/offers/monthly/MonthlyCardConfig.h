/*
 * Holds the passes' remote settings with their defaults, and describes the fields and their
 * permitted ranges for reflection.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

/// The passes' remote section, `monthlyCardConfig`: ad-free, monthly card and booster.
struct MonthlyCardConfig {
    // Off unless the section turns it on, and then no pass counts as active, even a bought one.
    bool isEnabled = false;
    int triggerStartLevel = 1;
    // An empty sku takes its pass off sale: it matches no product and never counts as purchased.
    std::string adFreeSku;
    std::string monthlyCardSku;
    std::string veilgateBoosterSku;
    int dailyFreeGems = 200;
    int dailyFreeBetterKey = 1;
    int dailyFreeExtraReroll = 1;
    // Used twice: added to the maximum energy while the booster runs, and as the upper limit of
    // the top-up at purchase.
    int veilgateBoosterExtraEnergy = 30;
    // A fraction, not a percentage: 0.2 makes the multiplier 1.2.
    float veilgateBoosterExtraPercentage = 0.2f;
    int purchaseRewardGems = 300;
};
// A new field must be added to this list too, as Boost.Describe reflects only the members named.
BOOST_DESCRIBE_STRUCT(MonthlyCardConfig, (),
                      (isEnabled, triggerStartLevel, adFreeSku, monthlyCardSku, veilgateBoosterSku, dailyFreeGems,
                       dailyFreeBetterKey, dailyFreeExtraReroll, veilgateBoosterExtraEnergy,
                       veilgateBoosterExtraPercentage, purchaseRewardGems))
VG_DESCRIBE_RANGES(MonthlyCardConfig, {"triggerStartLevel", 0, ValueRanges::Levels},
                   {"dailyFreeGems", 0, ValueRanges::Amounts}, {"dailyFreeBetterKey", 0, ValueRanges::Amounts},
                   {"dailyFreeExtraReroll", 0, ValueRanges::Amounts}, {"veilgateBoosterExtraEnergy", 0, 9'999},
                   {"veilgateBoosterExtraPercentage", 0, ValueRanges::Factor},
                   {"purchaseRewardGems", 0, ValueRanges::Amounts})

} // namespace vg
