#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

class RecyclingList;

/// Any number of cells, cut into the rows of a recycling list: the kit's `<item-grid>`, or a prefab like it. The
/// children of the row template "cellRow" are the cells of one row; "titleRow" heads a group. While there are no cells
/// at all, "emptyNote" shows where the grid has one, and one empty row where it has none.
class ChunkedGrid final : public Behaviour {
public:
    /// Cells that begin on a row of their own.
    struct Group {
        std::string title = {};
        std::size_t count = 0;
        /// Fills a cell in completely: it may have shown anything before.
        std::function<void(Node& cell, std::size_t index)> bind;
    };

    explicit ChunkedGrid(Node& node);

    /// A group with one cell for each item. It keeps the items.
    template <class Item> static Group GroupOf(std::vector<Item> items, auto bind, std::string title = {}) {
        const std::size_t count = items.size();
        return {std::move(title), count,
                [items = std::move(items), bind](Node& cell, std::size_t index) { bind(cell, items[index]); }};
    }

    /// Replaces all cells, and goes back to the top. An empty group leaves no title behind.
    void Show(std::vector<Group> groups);
    /// The same, without scrolling.
    void Update(std::vector<Group> groups);
    void ScrollToTop();
    void SetDraggable(bool draggable);
    std::size_t CellsPerRow() const { return _cellsPerRow; }
    /// Told how many cells a row of cells shows, each time one is drawn.
    void SetRowListener(std::function<void(std::size_t cells)> listener) { _onRowDrawn = std::move(listener); }

private:
    struct Row {
        /// Past the groups for the empty row.
        std::size_t group = 0;
        std::size_t firstCell = 0;
        bool isTitle = false;
    };

    void BindRow(Node& node, const Row& row) const;

    RecyclingList& _list;
    Node* _emptyNote = GetNode().TryFind("emptyNote");
    std::size_t _cellsPerRow;
    std::vector<Group> _groups;
    std::vector<Row> _rows;
    std::function<void(std::size_t)> _onRowDrawn;
};

} // namespace vg
