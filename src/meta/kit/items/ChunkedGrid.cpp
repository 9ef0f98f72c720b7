#include "meta/kit/items/ChunkedGrid.h"

#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"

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
        for (std::size_t first = 0; first < group.count; first += _cellsPerRow) _rows.push_back({index, first});
    }

    Find("emptyNote").SetActive(_rows.empty());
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
    const Group& group = _groups[row.group];
    if (row.isTitle) return node.GetInChildren<Label>().SetText(group.title);

    std::size_t index = row.firstCell;
    for (Node* cell : node.Children()) {
        cell->SetActive(index < group.count);
        if (index < group.count) group.bind(*cell, index);
        ++index;
    }
}

} // namespace vg
