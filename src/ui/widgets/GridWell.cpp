/*
 * Limits a well's height to what the rows of its grid need.
 */
#include "ui/widgets/GridWell.h"

#include "engine/scene/Node.h"
#include "engine/scene/PrefabElement.h"
#include "engine/ui/LayoutItem.h"

#include <algorithm>

namespace vg {

void FitWellToRows(Node& well, const Node& grid, std::size_t cells, std::size_t minRows) {
    const PrefabElement& prefab = *well.Source();
    // At least one column, since the next line divides by it.
    const auto columns = static_cast<std::size_t>(std::max(1, grid.Source()->Int("columns", 1)));
    // Rounded up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows. Without cells, `minRows`
    // decides.
    const auto rows = static_cast<float>(std::max(minRows, (cells + columns - 1) / columns));
    const float fitted = std::min(prefab.Float("max-height", LayoutItem::Unlimited),
                                  prefab.Float("data-base-height") + rows * prefab.Float("data-row-height"));
    LayoutItem& item = LayoutItem::Of(well);
    item.maxSize.y = fitted;
    // A well that doesn't grow holds the height it is given.
    if (item.grow <= 0) well.SetSize({well.Size().x, std::min(prefab.Float("height", fitted), fitted)});
}

} // namespace vg
