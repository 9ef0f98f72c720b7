/*
 * Works out a slot's level from the owned pieces and the gear table on every call, and keeps no
 * copy.
 */
#include "meta/services/equipment/SlotLevelService.h"

#include "config/tables/SheetDatabaseSo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "meta/model/items/EquipmentUtil.h"

namespace vg {

int SlotLevelService::Get(EquipmentType slot) const {
    return EquipmentUtil::GetMaxLevelInSlot(_deps.equipment.GetData().items, _deps.tables.database.equipments, slot);
}

} // namespace vg
