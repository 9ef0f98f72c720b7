#pragma once

#include <span>
#include <string>

namespace vg {

class Node;
struct ItemIconDatabaseSo;
struct ItemRarityConfigSo;
struct SheetDatabase;

/// What the match's item slots draw from: the items' icons, the frames of their rarities, and the item table that
/// says each item's rarity.
struct Pvp_SkillItemLooks {
    const ItemIconDatabaseSo& icons;
    const ItemRarityConfigSo& rarities;
    const SheetDatabase* tables = nullptr;
};

/// Fills the slots `item0` to `item3` below `row` with the items learned in a lineup slot, in their order, each on the
/// frame of its rarity. An item without an icon takes no slot; those past the last slot aren't shown.
void ShowLearnedItems(Node& row, std::span<const std::string> itemIds, const Pvp_SkillItemLooks& looks);

} // namespace vg
