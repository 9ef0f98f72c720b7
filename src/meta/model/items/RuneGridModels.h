#pragma once

#include "core/enums/RuneEnums.h"
#include "data/loadout/RuneData.h"

namespace vg {

/// A rune as a cell of a rune grid shows it: a plain copy of the saved record.
struct RuneCellModel {
    RuneItemData Data;
    /// Of the rune's row of the table; `None` where the table has none.
    RuneCategory Category = RuneCategory::None;
    bool IsBetterThanEquipped = false;
};

} // namespace vg
