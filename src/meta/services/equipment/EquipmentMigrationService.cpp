#include "meta/services/equipment/EquipmentMigrationService.h"

#include "base/containers/OrderedMap.h"
#include "base/log/GameLogger.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/services/equipment/EquipmentService.h"

#include <algorithm>
#include <utility>

namespace vg {

void EquipmentMigrationService::NormalizeSlotLevels() {
    const std::vector<EquipmentConfig>& equipments = _deps.tables.database.equipments;
    if (equipments.empty()) return;

    // Nothing below adds or removes a piece, so the pointers hold.
    OrderedMap<EquipmentType, std::vector<EquipmentItemData*>> slots;
    int beyondTables = 0;
    for (EquipmentItemData& item : _deps.equipment.GetData().items) {
        item.Level = std::max(item.Level, 1);
        const EquipmentConfig* config = EquipmentUtil::FindEquipmentConfig(equipments, item.ItemId);
        if (!config) continue;
        slots[config->slot].push_back(&item);
        // A level past the last that the tables give the slot was never paid for, so the level-down below refunds none
        // of it. The level belongs to the slot, so a piece may hold one past its own rarity's last.
        const EquipmentUtil::LevelTable& levels =
            EquipmentUtil::GetStatsArrayForType(config->type, _deps.tables.database);
        int highest = 1;
        for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>)
            highest = std::max(highest, EquipmentUtil::GetMaxLevel(config->slot, rarity, levels));
        if (item.Level > highest) {
            item.Level = highest;
            ++beyondTables;
        }
    }
    if (beyondTables > 0)
        GameLogger::LogWarning("EQUIPMENT",
                               "[EquipmentMigration] Held {} piece(s) in equipment_data.json to the last level that "
                               "the tables give their slot",
                               beyondTables);

    int swaps = 0;
    int resets = 0;
    int unworn = 0;
    for (const auto& [slot, pieces] : slots) {
        EquipmentItemData* highest = std::ranges::max(pieces, {}, &EquipmentItemData::Level);
        EquipmentItemData* keeper = highest;
        for (EquipmentItemData* piece : pieces)
            if (piece->IsEquipped) keeper = piece;

        // Where the worn piece already has the slot's level there is nothing to hand over, so a later start, which
        // meets such a slot again, finds nothing to do.
        if (keeper->Level < highest->Level) {
            GameLogger::Log("EQUIPMENT", "[EquipmentMigration] {0} swap: {1} {2}->{3}, {4} {3}->{2}", EnumName(slot),
                            keeper->ItemId, keeper->Level, highest->Level, highest->ItemId);
            std::swap(keeper->Level, highest->Level);
            ++swaps;
        }
        // A slot wears one piece; each other that a damaged save wears there would add its stats too.
        for (EquipmentItemData* piece : pieces)
            if (piece != keeper && std::exchange(piece->IsEquipped, false)) ++unworn;
        for (const EquipmentItemData* piece : pieces)
            if (piece != keeper && _deps.service.TryLevelDown(piece->ItemGuid) == LevelDownResult::Success) ++resets;
    }

    if (unworn > 0)
        GameLogger::LogWarning("EQUIPMENT", "[EquipmentMigration] Took off {} piece(s) worn in a slot beside another",
                               unworn);
    if (swaps > 0 || unworn > 0 || beyondTables > 0) _deps.equipment.Commit();
    GameLogger::Log("EQUIPMENT",
                    "[EquipmentMigration] Normalized {0} slot(s): {1} swap(s), {2} item(s) reset to Level 1.",
                    slots.size(), swaps, resets);
}

} // namespace vg
