#pragma once

#include "engine/ui/LayoutGroup.h"

namespace vg {

/// Equal cells, filled row by row from the top left. A child with an anchor of its own is left alone.
class GridLayout : public LayoutGroup {
public:
    struct Settings {
        Insets padding;
        Vec2 gap;
        /// Where it is 0, the largest child decides; children without a width share the width of the grid.
        Vec2 cellSize;
        /// With neither a number of columns nor of rows, a row takes as many cells as fit.
        int columns = 0;
        int rows = 0;
        /// Where the block of cells lies in a larger rectangle, as fractions from the bottom left.
        Vec2 alignment{0.5f, 1};
        bool centerLastRow = false;
    };

    GridLayout(Node& node, const Settings& settings) : LayoutGroup(node, settings.padding), _settings(settings) {}

    void SetCellSize(Vec2 size) { _settings.cellSize = size; }
    void SetColumns(int columns) { _settings.columns = columns; }
    /// 0 where the width decides.
    int Columns() const { return _settings.columns; }

    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;

private:
    /// The grid as it comes out at one width.
    struct Shape {
        int columns = 1;
        int rows = 0;
        Vec2 cell;
    };

    Slots FindSlots(const Items& items, const Rect& area) const override;
    bool AcceptsAnchors(const Node& child) const override;

    Shape ShapeFor(const Items& items, float room) const;
    int GetColumnCount(int itemCount, float cellWidth, float room) const;
    Vec2 BlockSize(const Shape& shape) const;

    Settings _settings;
};

} // namespace vg
