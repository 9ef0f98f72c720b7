/*
 * Moves one vertical offset at each open end, so a lone row, both first and last, reaches out both
 * ways.
 */
#include "meta/screens/merge/MergeGrid.h"

#include "engine/scene/Node.h"

namespace vg {

void ReachBeyondEnds(Node& row, Node& background, bool isFirst, bool isLast) {
    background.SetOffsets({background.OffsetMin().x, isLast ? -MergeRowBackgroundReach : 0},
                          {background.OffsetMax().x, isFirst ? MergeRowBackgroundReach : 0});
    if (isLast) row.SetAsLastSibling();
}

} // namespace vg
