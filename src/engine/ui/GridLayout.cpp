/*
 * Works out one `Shape`, the columns, rows and cell size for a given width, and uses it both to
 * measure the grid and to place its children. Sharing `ShapeFor` keeps the measured size and the
 * slots in agreement.
 */
#include "engine/ui/GridLayout.h"

#include "engine/ui/LayoutItem.h"

#include <algorithm>

namespace vg {
namespace {

// 7 items in rows of 3 give (7 + 2) / 3 = 3 rows; no items give 0.
int DivideRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

} // namespace

float GridLayout::MeasureWidth() const {
    return BlockSize(ShapeFor(GatherItems(), LayoutItem::Unlimited)).x + PaddingSize().x;
}

float GridLayout::MeasureHeight(float width) const {
    return BlockSize(ShapeFor(GatherItems(), width - PaddingSize().x)).y + PaddingSize().y;
}

bool GridLayout::AcceptsAnchors(const Node& child) const {
    return child.AnchorMin() == Vec2(0.5f) && child.AnchorMax() == Vec2(0.5f);
}

GridLayout::Slots GridLayout::FindSlots(const Items& items, const Rect& area) const {
    Shape shape = ShapeFor(items, area.Width());
    // A centring grid of one short row is as wide as its cells, and lies where the alignment puts it.
    if (_settings.centerLastRow && shape.rows == 1)
        shape.columns = std::min(shape.columns, static_cast<int>(items.size()));
    const Vec2 block = BlockSize(shape);
    // The alignment shares out the spare room from the bottom left. Adding the block's height then
    // goes up to its top edge, from which rows count downwards.
    const Vec2 topLeft = area.min + (area.Size() - block) * _settings.alignment + Vec2{0, block.y};
    const Vec2 step = shape.cell + _settings.gap;
    const int count = static_cast<int>(items.size());
    // A lone child stays in the first cell, where a grid of one is expected to start.
    const int missing = count < 2 ? 0 : shape.columns * shape.rows - count;

    Slots slots;
    for (int i = 0; i < count; ++i) {
        const int row = i / shape.columns;
        Vec2 place(i % shape.columns, -row);
        // Half a step for each empty cell: 5 items in 3 columns leave 1 empty, so the last row
        // moves right by half a step.
        if (_settings.centerLastRow && row == shape.rows - 1) place.x += static_cast<float>(missing) / 2;
        slots.push_back(Rect::FromCorner(topLeft + place * step - Vec2{0, shape.cell.y}, shape.cell));
    }
    return slots;
}

GridLayout::Shape GridLayout::ShapeFor(const Items& items, float room) const {
    const int count = static_cast<int>(items.size());
    Shape shape{.cell = _settings.cellSize};
    // Cells stretch to share the width only if it is limited, no cell width is set and every
    // item's width is automatic.
    bool sharesWidth = shape.cell.x <= 0 && room < LayoutItem::Unlimited;
    if (shape.cell.x <= 0) {
        for (const LayoutItem* item : items) {
            shape.cell.x = std::max(shape.cell.x, item->PreferredWidth());
            sharesWidth &= item->IsAutomatic(0);
        }
    }

    shape.columns = GetColumnCount(count, shape.cell.x, room);
    shape.rows = DivideRoundingUp(count, shape.columns);
    // A room of 320 with 3 columns and gaps of 10 gives 330 / 3 - 10 = 100.
    if (sharesWidth) shape.cell.x = (room + _settings.gap.x) / static_cast<float>(shape.columns) - _settings.gap.x;
    if (shape.cell.y <= 0)
        for (const LayoutItem* item : items) shape.cell.y = std::max(shape.cell.y, item->PreferredHeight(shape.cell.x));
    return shape;
}

// Gives at least 1, as its callers divide by the result.
int GridLayout::GetColumnCount(int itemCount, float cellWidth, float room) const {
    if (_settings.columns > 0) return _settings.columns;
    if (_settings.rows > 0) return std::max(1, DivideRoundingUp(itemCount, _settings.rows));
    const float step = cellWidth + _settings.gap.x;
    if (step <= 0 || room >= LayoutItem::Unlimited) return std::max(1, itemCount);
    // The last cell needs no gap after it, so one is added to the room: 320 fits (320 + 10) / 110
    // = 3 cells of 100. The small extra keeps a rounding error from costing a column.
    return std::max(1, FloorToInt((room + _settings.gap.x + 0.001f) / step));
}

Vec2 GridLayout::BlockSize(const Shape& shape) const {
    // Without rows, taking off the last gap would leave a negative height.
    if (shape.rows == 0) return {};
    return Vec2(shape.columns, shape.rows) * (shape.cell + _settings.gap) - _settings.gap;
}

} // namespace vg
