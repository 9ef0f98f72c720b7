/*
 * Describes the tower's gem packs as reflected records, each with ranges declared beside it for
 * its number and lists.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/tables/RewardItem.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

struct TreasureTowerPackConfig {
    // The key by which a completed purchase finds its pack, so it must equal the store's product
    // id.
    std::string sku;
    int visibleValue = 0;
    // These are what is granted; `visibleValue` is only displayed. Order matters: the offer popup
    // puts the first entry in its gem cell.
    std::vector<RewardItem> rewards;
};
BOOST_DESCRIBE_STRUCT(TreasureTowerPackConfig, (), (sku, visibleValue, rewards))
VG_DESCRIBE_RANGES(TreasureTowerPackConfig, {"visibleValue", 0, ValueRanges::Amounts},
                   {"rewards", 0, ValueRanges::Entries})

/// Gem packs for a player who runs short in the tower.
struct TreasureTowerRemoteConfig {
    std::vector<TreasureTowerPackConfig> packConfigs;
};
BOOST_DESCRIBE_STRUCT(TreasureTowerRemoteConfig, (), (packConfigs))
VG_DESCRIBE_RANGES(TreasureTowerRemoteConfig, {"packConfigs", 0, ValueRanges::Entries})

} // namespace vg
