#pragma once

#include "core/enums/EquipmentEnums.h"
#include "core/enums/RuneEnums.h"

namespace vg {

/// The rarity without its plus steps; None for a number that is no rarity.
constexpr EquipmentBaseRarity ToBaseRarity(EquipmentRarity rarity) {
    using enum EquipmentRarity;
    if (rarity < Normal || rarity > MythicPlus4) return EquipmentBaseRarity::None;
    if (rarity >= Mythic) return EquipmentBaseRarity::Mythic;
    if (rarity >= Legendary) return EquipmentBaseRarity::Legendary;
    if (rarity >= Epic) return EquipmentBaseRarity::Epic;
    return static_cast<EquipmentBaseRarity>(rarity);
}

/// Runes climb the same ladder as gear, and stop at Mythic.
constexpr RuneBaseRarity ToBaseRarity(RuneRarity rarity) {
    if (rarity > RuneRarity::Mythic) return RuneBaseRarity::None;
    return static_cast<RuneBaseRarity>(ToBaseRarity(static_cast<EquipmentRarity>(rarity)));
}

} // namespace vg
