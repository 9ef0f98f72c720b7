/*
 * Turns rarities and table bonus lines into text for the player. The base and rune overloads first
 * map their value to a gear rarity, so one table of keys names them all.
 */
#include "meta/model/items/RarityLadder.h"

#include "core/text/Loc.h"

#include <array>

namespace vg {

std::string ToDisplayName(EquipmentRarity rarity) {
    static constexpr std::array Keys{
        "Equipment/None",    "Common/Normal",     "Common/Good",       "Common/Rare",
        "Common/Epic",       "Common/Epic1",      "Common/Epic2",      "Common/Legendary",
        "Common/Legendary1", "Common/Legendary2", "Common/Legendary3", "Common/Mythic",
        "Equipment/Mythic1", "Equipment/Mythic2", "Equipment/Mythic3", "Equipment/Mythic4"};
    // A negative value wraps to a huge index, so the single bound check also sends it to the plain
    // number.
    const auto step = static_cast<std::size_t>(rarity);
    return step < Keys.size() ? Loc::Get(Keys[step]) : std::to_string(static_cast<int>(rarity));
}

std::string ToDisplayName(EquipmentBaseRarity rarity) {
    // Checked before the mapping, which would turn a number above Mythic into None and show None's
    // name.
    const bool named = rarity >= EquipmentBaseRarity::None && rarity <= EquipmentBaseRarity::Mythic;
    return named ? ToDisplayName(ToPlainRarity(rarity)) : std::to_string(static_cast<int>(rarity));
}

std::string ToDisplayName(RuneRarity rarity) {
    const EquipmentRarity step = ToLadderStep(rarity);
    return step == EquipmentRarity::None ? "" : ToDisplayName(step);
}

std::string LocalizeBonus(std::string_view key, std::string_view tableText) {
    return tableText.empty() || tableText == "N/A" ? "" : Loc::Get(key, tableText);
}

} // namespace vg
