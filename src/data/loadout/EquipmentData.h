#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/enums/EquipmentEnums.h"
#include "data/common/Tally.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

// The fields of these entries are capitalised because their keys in the save file are.

/// One piece of gear.
struct EquipmentItemData {
    std::string ItemId; ///< Its row in the equipment table.
    std::string ItemGuid;
    EquipmentRarity Rarity = EquipmentRarity::None;
    int Level = 0;
    bool IsEquipped = false;

    bool operator==(const EquipmentItemData&) const = default;
};
BOOST_DESCRIBE_STRUCT(EquipmentItemData, (), (ItemId, ItemGuid, Rarity, Level, IsEquipped))
// Far beyond what the tables let a piece reach; the start holds it to those (see EquipmentMigrationService).
VG_DESCRIBE_RANGES(EquipmentItemData, {"Level", 0, ValueRanges::Levels})

struct ScrollData {
    vg::EquipmentType EquipmentType = vg::EquipmentType::Weapon;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(ScrollData, (), (EquipmentType, Count))
using ScrollStacks = Tally<ScrollData, &ScrollData::EquipmentType, &ScrollData::Count>;

struct MaterialData {
    vg::EquipmentType EquipmentType = vg::EquipmentType::Weapon;
    EquipmentBaseRarity Rarity = EquipmentBaseRarity::None;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(MaterialData, (), (EquipmentType, Rarity, Count))

struct EquipmentData {
    int dataVersion = 1;
    std::vector<EquipmentItemData> items; ///< In the order of acquisition.
    ScrollStacks scrolls;
    std::vector<MaterialData> materials;
};
BOOST_DESCRIBE_STRUCT(EquipmentData, (), (dataVersion, items, scrolls, materials))
VG_DESCRIBE_RANGES(EquipmentData, {"items", 0, ValueRanges::Holdings}, {"scrolls", 0, ValueRanges::Holdings},
                   {"materials", 0, ValueRanges::Holdings})

} // namespace vg
