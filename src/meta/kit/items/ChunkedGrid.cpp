/*
 * Flattens groups of cells into one list of title rows and cell rows and lets a recycling list
 * draw them. Show and Update rebuild that row table, and BindRow later turns a row back into a
 * group and its cell indices.
 */
#include "meta/kit/items/ChunkedGrid.h"

#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"

#include <algorithm>

namespace vg {

ChunkedGrid::ChunkedGrid(Node& node)
    : Behaviour(node), _list(node.GetInChildren<RecyclingList>()), _cellsPerRow(Find("cellRow").Children().size()) {}

void ChunkedGrid::Show(std::vector<Group> groups) {
    Update(std::move(groups));
    ScrollToTop();
}

void ChunkedGrid::Update(std::vector<Group> groups) {
    _groups = std::move(groups);
    _rows.clear();
    for (std::size_t index = 0; index < _groups.size(); ++index) {
        const Group& group = _groups[index];
        if (group.count > 0 && !group.title.empty()) _rows.push_back({.group = index, .isTitle = true});
        // With 7 cells at 3 to a row, the rows begin at cells 0, 3 and 6. The step must be above
        // 0, so "cellRow" needs at least one child.
        for (std::size_t first = 0; first < group.count; first += _cellsPerRow) _rows.push_back({index, first});
    }

    if (_emptyNote)
        _emptyNote->SetActive(_rows.empty());
    else if (_rows.empty())
        _rows.push_back({.group = _groups.size()});
    // Both callbacks read _rows when called, so the table has to be complete before this.
    _list.SetRows(
        static_cast<int>(_rows.size()), [this](Node& node, int row) { BindRow(node, _rows[row]); },
        [this](int row) -> std::string_view { return _rows[row].isTitle ? "titleRow" : "cellRow"; });
}

void ChunkedGrid::ScrollToTop() {
    _list.StopMovement();
    _list.ScrollToStart();
}

void ChunkedGrid::SetDraggable(bool draggable) { _list.SetDraggable(draggable); }

void ChunkedGrid::BindRow(Node& node, const Row& row) const {
    if (row.isTitle) return node.GetInChildren<Label>().SetText(_groups[row.group].title);

    // The empty row stands for a group of none.
    const Group* group = row.group < _groups.size() ? &_groups[row.group] : nullptr;
    const std::size_t count = group ? group->count : 0;
    std::size_t index = row.firstCell;
    for (Node* cell : node.Children()) {
        cell->SetActive(index < count);
        if (index < count) group->bind(*cell, index);
        ++index;
    }
    // In that 7-cell example the last row reports min(7 - 6, 3) = 1, and the empty row reports 0.
    if (_onRowDrawn) _onRowDrawn(std::min(count - std::min(count, row.firstCell), _cellsPerRow));
}

} // namespace vg
