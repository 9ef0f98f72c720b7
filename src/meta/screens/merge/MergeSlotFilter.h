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
    void LogLooks() const;
};

} // namespace vg
