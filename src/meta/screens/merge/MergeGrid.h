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

/// How far the background of the first and of the last row of a merge grid that hold cells reaches beyond the row.
constexpr float MergeRowBackgroundReach = 1500;

/// Stretches the background of a row of a merge grid: the first row's up beyond it and the last row's down, over what
/// the list shows when dragged past its ends. The last row is drawn over the others, so that its background hides none
/// of them.
void ReachBeyondEnds(Node& row, Node& background, bool isFirst, bool isLast);

} // namespace vg
