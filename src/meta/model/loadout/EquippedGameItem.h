#pragma once

#include "core/enums/EquipmentEnums.h"

#include <string>

namespace vg {

/// A piece of gear that is worn.
struct EquippedGameItem {
    std::string equipmentId;
    EquipmentRarity rarity = EquipmentRarity::None;
    EquipmentType slot = EquipmentType::Weapon;
    int level = 1;
};

} // namespace vg
