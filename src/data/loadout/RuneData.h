#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/enums/RuneEnums.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// One rune. Its fields are capitalised because their keys in the save file are.
struct RuneItemData {
    static constexpr int NoSlot = -1;

    std::string RuneId; ///< Its row in the rune table.
    std::string RuneGuid;
    RuneRarity Rarity = RuneRarity::None;
    bool IsEquipped = false;
    int EquippedSlotIndex = NoSlot; ///< Among the slots of the rune's category.

    bool operator==(const RuneItemData&) const = default;
};
BOOST_DESCRIBE_STRUCT(RuneItemData, (), (RuneId, RuneGuid, Rarity, IsEquipped, EquippedSlotIndex))

struct RuneData {
    int dataVersion = 1;
    std::vector<RuneItemData> items;
    bool primalSlot0Unlocked = false;
    bool primalSlot1Unlocked = false;
    bool primalSlot2Unlocked = false;
};
BOOST_DESCRIBE_STRUCT(RuneData, (), (dataVersion, items, primalSlot0Unlocked, primalSlot1Unlocked, primalSlot2Unlocked))
VG_DESCRIBE_RANGES(RuneData, {"items", 0, ValueRanges::Holdings})

} // namespace vg
