#pragma once

#include "core/enums/BaseRarity.h"

#include <string>

// The one ladder that gear and runes climb. Runes stop at Mythic.

namespace vg {

/// The same step as gear counts it; None for a number that is no rune rarity.
constexpr EquipmentRarity ToLadderStep(RuneRarity rarity) {
    return ToBaseRarity(rarity) == RuneBaseRarity::None ? EquipmentRarity::None : static_cast<EquipmentRarity>(rarity);
}

/// The first step of a colour: Legendary for Legendary.
constexpr EquipmentRarity ToPlainRarity(EquipmentBaseRarity rarity) {
    if (rarity == EquipmentBaseRarity::Legendary) return EquipmentRarity::Legendary;
    if (rarity == EquipmentBaseRarity::Mythic) return EquipmentRarity::Mythic;
    return rarity < EquipmentBaseRarity::Legendary ? static_cast<EquipmentRarity>(rarity) : EquipmentRarity::None;
}

/// The small number on a card: 2 for LegendaryPlus2.
constexpr int GetPlusLevel(EquipmentRarity rarity) {
    const EquipmentRarity plain = ToPlainRarity(ToBaseRarity(rarity));
    return plain == EquipmentRarity::None ? 0 : static_cast<int>(rarity) - static_cast<int>(plain);
}
constexpr int GetPlusLevel(RuneRarity rarity) { return GetPlusLevel(ToLadderStep(rarity)); }

/// What a merge makes; None at the top.
constexpr EquipmentRarity GetNextRarity(EquipmentRarity rarity) {
    using enum EquipmentRarity;
    return rarity >= Normal && rarity < MythicPlus4 ? static_cast<EquipmentRarity>(static_cast<int>(rarity) + 1) : None;
}
constexpr RuneRarity GetNextRarity(RuneRarity rarity) {
    return rarity < RuneRarity::Mythic ? static_cast<RuneRarity>(GetNextRarity(ToLadderStep(rarity)))
                                       : RuneRarity::None;
}

std::string ToDisplayName(EquipmentRarity rarity);
std::string ToDisplayName(EquipmentBaseRarity rarity);
/// Empty for None.
std::string ToDisplayName(RuneRarity rarity);

/// A bonus line of a table in the player's language. Empty when the table has none there.
std::string LocalizeBonus(std::string_view key, std::string_view tableText);

} // namespace vg
