/*
 * Orders gear, scrolls and material stacks by building a key for each entry and leaving the
 * comparison to `SortByKey`. A gear key holds four ranks, compared from the first on, and ends
 * with the item id, which settles ties. The two `Sort` overloads put one more number before that
 * key, so a group outweighs everything in `KeyOf`.
 */
#include "meta/services/equipment/EquipmentSorter.h"

#include "config/tables/EquipmentRows.h"
#include "data/loadout/EquipmentData.h"
#include "meta/model/items/EquipmentGridModels.h"
#include "meta/services/equipment/IEquipmentMergeService.h"

namespace vg::EquipmentSorter {
namespace {

// Both stay 0 for an id that the gear table doesn't have.
struct TableRanks {
    int slot = 0;
    int tier = 0;
};

TableRanks RanksOf(std::string_view itemId, const EquipmentUtil::Configs& equipments) {
    const EquipmentConfig* config = EquipmentUtil::FindEquipmentConfig(equipments, itemId);
    if (!config) return {};
    return {static_cast<int>(config->slot), HighFirst(EquipmentUtil::IsSTierType(config->type))};
}

/// 0 for a piece that can still join the merge, 1 for its base and the pieces chosen, 2 for the rest.
int GetSelectionState(const EquipmentItemData& piece, const IEquipmentMergeService& merges) {
    // This test has to come first: `IsItemSelectable` is also true for a chosen piece, which would
    // otherwise land in group 0.
    if (merges.IsBaseItem(piece.ItemGuid) || merges.IsItemSelected(piece.ItemGuid)) return 1;
    return merges.IsItemSelectable(piece) ? 0 : 2;
}

} // namespace

Key KeyOf(const EquipmentItemData& item, EquipmentSortMode mode, const EquipmentUtil::Configs& equipments) {
    const auto [slot, tier] = RanksOf(item.ItemId, equipments);
    const int rarity = HighFirst(item.Rarity);
    const int level = HighFirst(item.Level);
    if (mode == EquipmentSortMode::BySlot) return {{slot, tier, rarity, level}, item.ItemId};
    return {{tier, rarity, slot, level}, item.ItemId};
}

Key RewardKeyOf(std::string_view itemId, EquipmentBaseRarity rarity, int level,
                const EquipmentUtil::Configs& equipments) {
    const auto [slot, tier] = RanksOf(itemId, equipments);
    return {{HighFirst(level), tier, HighFirst(rarity), slot}, itemId};
}

void Sort(std::vector<EquipmentItemData>& items, EquipmentSortMode mode, const EquipmentUtil::Configs& equipments,
          const GuidSet& betterGuids) {
    SortByKey(items, [&](const EquipmentItemData& item) {
        // With no better pieces given, the first part is equal for all, and `KeyOf` alone decides.
        return std::pair(HighFirst(betterGuids.contains(item.ItemGuid)), KeyOf(item, mode, equipments));
    });
}

void Sort(std::vector<EquipmentItemModel>& models, EquipmentSortMode mode, const EquipmentUtil::Configs& equipments,
          const IEquipmentMergeService* mergeService) {
    // Tests the pointer before the call, and the key below dereferences it only when this is true.
    // Outside a merge every piece gets group 0.
    const bool merging = mergeService && mergeService->IsInMergeMode();
    SortByKey(models, [&](const EquipmentItemModel& model) {
        return std::pair(merging ? GetSelectionState(model.Data, *mergeService) : 0,
                         KeyOf(model.Data, mode, equipments));
    });
}

void SortScrolls(std::vector<ScrollData>& scrolls) { std::ranges::sort(scrolls, {}, &ScrollData::EquipmentType); }

void SortMaterials(std::vector<MaterialData>& materials, EquipmentSortMode mode) {
    // The count comes last in both modes, so it only orders stacks of equal slot and rarity.
    SortByKey(materials, [mode](const MaterialData& stack) {
        const int slot = static_cast<int>(stack.EquipmentType);
        const int rarity = HighFirst(stack.Rarity);
        const int count = HighFirst(stack.Count);
        return mode == EquipmentSortMode::BySlot ? std::array{slot, rarity, count} : std::array{rarity, slot, count};
    });
}

} // namespace vg::EquipmentSorter
