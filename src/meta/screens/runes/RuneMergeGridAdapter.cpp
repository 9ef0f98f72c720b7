/*
 * Draws rows of rune cells in a recycling list and passes taps on them up with the cell and its
 * rune. SetRows keeps the rows, and the list calls back with a node and an index for each row it
 * draws; the node gets its holder the first time and keeps it afterwards. A cell's look is asked
 * of the state provider at each draw, so a change in the merge reaches a cell already drawn when
 * its row is drawn again.
 */
#include "meta/screens/runes/RuneMergeGridAdapter.h"

#include "engine/ui/RecyclingList.h"
#include "meta/kit/items/ChunkedGrid.h"
#include "meta/screens/merge/MergeGrid.h"
#include "meta/screens/runes/IRuneMergeStateProvider.h"
#include "meta/screens/runes/RuneMergeItemView.h"

#include <algorithm>

namespace vg {
namespace {

/// Adds a rune view to each node named "rune" under the row, and answers them in the order of the row.
std::vector<RuneMergeItemView*> AddViews(Node& row, const ItemFaces& faces) {
    // A lambda can't name itself, so it is handed itself to recurse through children at any depth.
    // A node that has a view already doesn't get a second one.
    const auto add = [&](const auto& self, Node& node) -> void {
        for (Node* child : node.Children()) {
            if (child->Name() == "rune" && !child->TryGet<RuneMergeItemView>()) child->Add<RuneMergeItemView>(faces);
            self(self, *child);
        }
    };
    add(add, row);
    return row.GetAllInChildren<RuneMergeItemView>();
}

} // namespace

RuneMergeRowViewsHolder::RuneMergeRowViewsHolder(Node& node, const ItemFaces& faces)
    : Behaviour(node), Background(node.TryFind("Background")), _cells(AddViews(node, faces)) {
    for (RuneMergeItemView* cell : _cells)
        _taps.push_back(cell->OnClicked.Subscribe([this, cell] { HandleCellClicked(*cell); }));
}

void RuneMergeRowViewsHolder::UpdateViews(const RuneMergeRow& cells, const RuneVisualConfig& config,
                                          const IRuneMergeStateProvider* stateProvider) {
    // Walks the cells, not the runes: with five cells and three runes, cells 0 to 2 are drawn, and
    // 3 and 4 are hidden. A cell hidden by a shorter row on the same node is switched on again
    // here.
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        RuneMergeItemView& view = *_cells[index];
        view.GetNode().SetActive(index < cells.size());
        if (index >= cells.size()) continue;
        const RuneCellModel& cell = cells[index];
        const RuneMergeCellLook look = RuneMergeGridAdapter::LookOf(cell.Data, stateProvider);
        view.UpdateView(cell, config, look.isLocked, look.isSelected, look.isBaseItem, look.showNotification);
    }
}

RuneMergeItemView* RuneMergeRowViewsHolder::GetCell(int index) const {
    return index >= 0 && index < CellCount() ? _cells[static_cast<std::size_t>(index)] : nullptr;
}

// A locked cell's button takes no tap, so none arrives from it.
void RuneMergeRowViewsHolder::HandleCellClicked(RuneMergeItemView& cell) {
    // A cell gets its rune from UpdateView, so one never drawn has nothing to tell.
    if (cell.IsClone() || !cell.ItemData()) return;
    OnCellSelected.Emit(&cell, *cell.ItemData());
}

RuneMergeGridAdapter::RuneMergeGridAdapter(ChunkedGrid& grid, const ItemFaces& faces,
                                           const RuneVisualConfig& runeVisualConfig)
    : _grid(grid),
      _list(grid.GetNode().GetInChildren<RecyclingList>()),
      _faces(faces),
      _runeVisualConfig(runeVisualConfig) {}

void RuneMergeGridAdapter::Initialize(std::vector<RuneMergeRow> rows) {
    SetRows(std::move(rows));
    _isInitialized = true;
}

void RuneMergeGridAdapter::UpdateItems(std::vector<RuneMergeRow> rows) { SetRows(std::move(rows)); }

void RuneMergeGridAdapter::ScrollToTop() { _grid.ScrollToTop(); }

void RuneMergeGridAdapter::RefreshGrid() {
    if (_isInitialized) _list.Refresh();
}

void RuneMergeGridAdapter::SetRows(std::vector<RuneMergeRow> rows) {
    // The row put in for none holds no cell, so both indices below stay -1 for it.
    if (rows.empty()) rows.emplace_back();
    _data = std::move(rows);
    const auto holdsCells = [](const RuneMergeRow& row) { return !row.empty(); };
    const auto first = std::ranges::find_if(_data, holdsCells);
    const auto last = std::ranges::find_if(_data.rbegin(), _data.rend(), holdsCells);
    _firstValidRowIndex = first == _data.end() ? -1 : static_cast<int>(first - _data.begin());
    // Counted back from the reverse end: for rows of 0, 5, 3 and 0 cells the distance is 3, which
    // gives index 2, while the first index is 1.
    _lastValidRowIndex = last == _data.rend() ? -1 : static_cast<int>(_data.rend() - last) - 1;
    // The callback reads the rows and both indices, so they are set before the list is given its
    // count.
    _list.SetRows(static_cast<int>(_data.size()), [this](Node& row, int index) { UpdateViewsHolder(row, index); });
    _isInitialized = true;
    ScrollToTop();
}

void RuneMergeGridAdapter::UpdateViewsHolder(Node& row, int index) {
    RuneMergeRowViewsHolder& holder = HolderOf(row);
    holder.UpdateViews(_data[static_cast<std::size_t>(index)], _runeVisualConfig, _stateProvider);
    // Both flags are told at each draw, false ones too, since a recycled node may have shown an
    // end row before. A lone row with cells is first and last at once.
    if (holder.Background)
        ReachBeyondEnds(row, *holder.Background, index == _firstValidRowIndex, index == _lastValidRowIndex);
}

RuneMergeRowViewsHolder& RuneMergeGridAdapter::HolderOf(Node& row) {
    if (auto* holder = row.TryGet<RuneMergeRowViewsHolder>()) return *holder;
    auto& holder = row.Add<RuneMergeRowViewsHolder>(_faces);
    // Subscribed only when the holder is made, so a node that is drawn many times still tells a
    // tap once.
    _cellTaps.push_back(holder.OnCellSelected.Subscribe(
        [this](RuneMergeItemView* cell, const RuneItemData& rune) { OnRuneSelected.Emit(cell, rune); }));
    return holder;
}

RuneMergeCellLook RuneMergeGridAdapter::LookOf(const RuneItemData& rune, const IRuneMergeStateProvider* provider) {
    if (!provider) return {};
    if (!provider->IsInMergeMode()) return {.showNotification = provider->CanBeMerged(rune)};
    // Base and chosen runes are settled before selectability is asked, so neither is locked even
    // if it can't be selected again. What remains is locked unless the provider would take it.
    const bool isBase = provider->IsBaseItem(rune.RuneGuid);
    const bool isSelected = provider->IsSelected(rune.RuneGuid);
    if (isBase || isSelected) return {.isSelected = isSelected, .isBaseItem = isBase};
    if (provider->IsSelectable(rune)) return {.showNotification = provider->CanBeMerged(rune)};
    return {.isLocked = true};
}

} // namespace vg
