#pragma once

#include "data/loadout/EquipmentData.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/MergeAnimationCommands.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vg {

class EquipmentDataRepo;

/// The manual merge of gear, as the merge popup, its selection handler, the gear grid's sorting and the badges reach
/// it. The player picks a base piece, adds the further pieces (and, for a plus step, materials) that its rarity needs,
/// and merges them into one piece of the next rarity. Nothing here wears a piece: the caller does, as the result says.
class IEquipmentMergeService {
public:
    virtual ~IEquipmentMergeService() = default;

    /// False, with the earlier base and selection kept, for a rarity that can't be merged. `itemType` is the base's
    /// slot; the pieces and materials offered are those of that slot.
    virtual bool TryStartMerge(const EquipmentItemData& itemData, EquipmentType itemType) = 0;
    virtual void Clear() = 0;
    virtual bool TrySelectItem(const EquipmentItemData& itemData) = 0;
    virtual void DeselectItem(std::string_view itemGuid) = 0;
    virtual bool TrySelectMaterial(EquipmentType equipmentType, EquipmentBaseRarity rarity) = 0;
    /// One unit.
    virtual void DeselectMaterial(EquipmentType equipmentType, EquipmentBaseRarity rarity) = 0;
    /// On success `consumedItems` holds the base first, then the chosen pieces in the order they were chosen, then
    /// one entry per material unit; `resultItem` is the new piece, with whether it is to be worn. False, with both
    /// empty, while the selection is incomplete; false, with merge mode left, when some of it is gone.
    virtual bool ExecuteMerge(EquipmentDataRepo& equipmentDataRepo, std::vector<MergedItemInfo>& consumedItems,
                              MergedItemInfo& resultItem) = 0;
    virtual bool IsInMergeMode() const = 0;
    virtual bool IsBaseItem(std::string_view itemGuid) const = 0;
    virtual bool IsItemSelected(std::string_view itemGuid) const = 0;
    /// Whether every further piece is chosen; material units count as pieces.
    virtual bool CanMerge() const = 0;
    /// Pieces and material units.
    virtual int GetSelectedCount() const = 0;
    /// The further pieces that the base needs; 0 outside merge mode.
    virtual int GetMaxSelections() const = 0;
    virtual std::optional<EquipmentItemData> GetBaseItem() const = 0;
    /// Its type is None outside merge mode.
    virtual MergeRequirement GetRequirement() const = 0;
    /// Outside merge mode every piece is shown; in it, only those of the base's slot.
    virtual bool ShouldShowItem(EquipmentType itemType) const = 0;
    virtual bool ShouldShowMaterial(EquipmentType materialType) const = 0;
    /// Also true for a piece already chosen, which a tap takes out again.
    virtual bool IsItemSelectable(const EquipmentItemData& itemData) const = 0;
    virtual bool IsMaterialSelected(EquipmentType equipmentType, EquipmentBaseRarity rarity) const = 0;
    virtual int GetMaterialSelectionCount(EquipmentType equipmentType, EquipmentBaseRarity rarity) const = 0;
    virtual bool IsMaterialSelectable(EquipmentType equipmentType, EquipmentBaseRarity rarity) const = 0;
    /// Whether the base and every chosen piece are still owned.
    virtual bool AreSelectedItemsValid(const EquipmentDataRepo& equipmentDataRepo) const = 0;
    /// Whether the player owns enough further pieces and materials, worn or not, to merge `itemData`.
    virtual bool CanItemBeMerged(const EquipmentItemData& itemData, EquipmentType itemType) const = 0;
    /// Whether a chosen piece still owned is one of the best kind; the player is asked before such a piece is eaten.
    virtual bool HasSTierFodderSelected(const EquipmentDataRepo& equipmentDataRepo) const = 0;
};

} // namespace vg
