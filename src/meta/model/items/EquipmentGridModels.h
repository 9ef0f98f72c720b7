#pragma once

#include "core/enums/EquipmentEnums.h"
#include "data/loadout/EquipmentData.h"

#include <optional>
#include <string>
#include <vector>

namespace vg {

// What the gear grids are filled from: plain copies of the saved record, cut into rows.

/// A piece of gear as a cell shows it.
struct EquipmentItemModel {
    EquipmentItemData Data;
    /// The slot that the piece's row of the table names.
    EquipmentType Type = EquipmentType::Weapon;
    bool IsBetterThanEquipped = false;
};

/// A stack of scrolls for one slot.
struct ScrollItemModel {
    vg::EquipmentType EquipmentType = vg::EquipmentType::Weapon;
    int Count = 0;
};

/// A stack of merge material for one slot and base rarity.
struct MaterialItemModel {
    vg::EquipmentType EquipmentType = vg::EquipmentType::Weapon;
    EquipmentBaseRarity Rarity = EquipmentBaseRarity::None;
    int Count = 0;
};

enum class EquipmentRowType { ItemRow, Title, ScrollRow, MaterialRow };

/// One row of the inventory: only the payload of its type is set, with one to five entries (the grid's empty
/// placeholder row is an item row with none).
struct EquipmentRowItem {
    EquipmentRowType RowType = EquipmentRowType::ItemRow;
    std::vector<EquipmentItemModel> Items = {};
    std::vector<ScrollItemModel> Scrolls = {};
    std::vector<MaterialItemModel> Materials = {};
    std::string Title = {};
};

/// A cell of the merge grid, which holds either a piece or a material.
struct EquipmentCellModel {
    bool IsMaterial = false;
    std::optional<EquipmentItemModel> ItemModel;
    std::optional<MaterialItemModel> MaterialModel;

    static EquipmentCellModel FromItem(EquipmentItemModel item) { return {false, std::move(item), std::nullopt}; }
    static EquipmentCellModel FromMaterial(MaterialItemModel material) { return {true, std::nullopt, material}; }
};

/// One row of the merge grid: one to five cells, or none for the empty row.
struct EquipmentMergeRowItem {
    std::vector<EquipmentCellModel> Cells = {};
};

} // namespace vg
