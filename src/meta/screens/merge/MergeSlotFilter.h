#pragma once

#include "core/enums/EquipmentEnums.h"
#include "ui/widgets/Dropdown.h"

#include <optional>

namespace vg {

/// Narrows the gear merge's grid to one slot, or to none for all of them. It tells the log how its options look each
/// time they are shown again.
class MergeSlotFilter final : public DropdownController<std::optional<EquipmentType>> {
public:
    using DropdownController::DropdownController;

    /// Folds the list shut and goes back to all slots, raising nothing.
    void Reset();

private:
    void OnOpened() override { LogLooks(); }
    /// A slot is named by its icon alone; all slots by the text.
    bool NamesChoiceByPicture() const override { return true; }
    void LogLooks() const;
};

} // namespace vg
