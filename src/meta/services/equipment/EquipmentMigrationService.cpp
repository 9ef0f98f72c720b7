#include "meta/services/equipment/EquipmentMigrationService.h"

#include "base/containers/OrderedMap.h"
#include "base/log/GameLogger.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "meta/services/equipment/EquipmentService.h"

#include <algorithm>
#include <utility>

namespace vg {

void EquipmentMigrationService::NormalizeSlotLevels() {
    const std::vector<EquipmentConfig>& equipments = _deps.tables.database.equipments;
    if (equipments.empty()) return;

    // Nothing below adds or removes a piece, so the pointers hold.
    OrderedMap<EquipmentType, std::vector<EquipmentItemData*>> slots;
    for (EquipmentItemData& item : _deps.equipment.GetData().items) {
        item.Level = std::max(item.Level, 1);
        if (const EquipmentConfig* config = EquipmentUtil::FindEquipmentConfig(equipments, item.ItemId))
            slots[config->slot].push_back(&item);
    }

    int swaps = 0;
    int resets = 0;
    int unworn = 0;
    for (const auto& [slot, pieces] : slots) {
        EquipmentItemData* highest = std::ranges::max(pieces, {}, &EquipmentItemData::Level);
        EquipmentItemData* keeper = highest;
        for (EquipmentItemData* piece : pieces)
            if (piece->IsEquipped) keeper = piece;

        if (keeper->Level < highest->Level) {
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
    if (swaps > 0 || unworn > 0) _deps.equipment.Commit();
    GameLogger::Log("EQUIPMENT", "[EquipmentMigration] Normalized {} slot(s): {} swap(s), {} item(s) reset to Level 1.",
                    slots.size(), swaps, resets);
}

} // namespace vg
