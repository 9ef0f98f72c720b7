#pragma once

#include "core/enums/EquipmentEnums.h"

#include <functional>
#include <optional>

namespace vg {

class Node;
struct MergeIngredient;

/// The merge popup's grid, filled the way the kind of merge wants it.
class MergeGrid {
public:
    /// Told the ingredient of a tapped cell, and the cell, where its copy flies from.
    using OnTap = std::function<void(const MergeIngredient& ingredient, const Node& cell)>;

    virtual ~MergeGrid() = default;
    /// Fills the grid anew from what the merge at hand offers, and goes back to the top.
    virtual void Refresh(std::optional<EquipmentType> slotFilter) = 0;
};

} // namespace vg
