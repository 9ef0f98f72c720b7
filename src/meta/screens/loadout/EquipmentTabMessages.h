#pragma once

#include "core/enums/EquipmentEnums.h"
#include "meta/model/items/EquipmentGridModels.h"

namespace vg {

/// The three sections of the equipment tab.
enum class EquipmentSection { Equipment, Runes, Heroes };

/// A piece was tapped: in the inventory, with no level buttons, or in its slot, with them. The gear screen opens its
/// details.
struct EquipmentItemClickedEvent {
    EquipmentItemModel Model;
    bool ShowLevelButtons = false;
};

/// A section button was tapped while its section is open; the selector shows it unless it is already shown.
struct EquipmentSectionSelectedEvent {
    EquipmentSection Section = EquipmentSection::Equipment;
};

/// Also published for the gear section whenever the tab itself comes into view.
struct EquipmentSectionShownEvent {
    EquipmentSection Section = EquipmentSection::Equipment;
};

struct EquipmentEquippedEvent {
    EquipmentType SlotType = EquipmentType::Weapon;
    /// Another piece came off.
    bool IsSwap = false;
};

struct EquipmentUnequippedEvent {
    EquipmentType SlotType = EquipmentType::Weapon;
};

} // namespace vg
