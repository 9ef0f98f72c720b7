#pragma once

#include "core/enums/EquipmentEnums.h"

namespace vg {

/// The three sections of the equipment tab.
enum class EquipmentSection { Equipment, Runes, Heroes };

/// Also published for the gear section whenever the tab itself comes into view.
struct EquipmentSectionShownEvent {
    EquipmentSection section = EquipmentSection::Equipment;
};

struct EquipmentEquippedEvent {
    EquipmentType slotType = EquipmentType::Weapon;
    /// Another piece came off.
    bool isSwap = false;
};

struct EquipmentUnequippedEvent {
    EquipmentType slotType = EquipmentType::Weapon;
};

} // namespace vg
