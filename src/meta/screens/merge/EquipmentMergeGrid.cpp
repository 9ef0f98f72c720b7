/*
 * Turns rows of cell models into the rows of a recycling list and sends taps back out. The adapter
 * stores the rows, takes one mergeable check for the whole set and hands the list a callback; the
 * list calls it with a node and an index, and the holder kept on that node draws the cells with
 * the looks that LookOf works out. Taps travel the other way, from cell view to holder to the
 * adapter's signals. The selection service has to be set before the rows, because the check is
 * taken from it while they are stored.
 */
#include "meta/screens/merge/EquipmentMergeGrid.h"

#include "base/log/GameLogger.h"
#include "engine/ui/RecyclingList.h"
#include "meta/kit/items/ChunkedGrid.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/screens/merge/MergeGrid.h"
#include "meta/screens/merge/MergeItemViews.h"

#include <algorithm>

namespace vg {

namespace {

/// Adds a view of that kind to each node of that name under the row, and answers them in the order of the row.
template <class View> std::vector<View*> AddViews(Node& row, std::string_view name, const ItemFaces& faces) {
    // A lambda can't name itself, so it is handed in as `self`. Nodes that already have the view
    // are left alone, and the search goes on below a match too.
    const auto add = [&](const auto& self, Node& node) -> void {
        for (Node* child : node.Children()) {
            if (child->Name() == name && !child->TryGet<View>()) child->Add<View>(faces);
            self(self, *child);
        }
    };
    add(add, row);
    return row.GetAllInChildren<View>();
}

} // namespace

// The number of places is that of the piece views alone. Members are initialised in the order the
// class declares them, so _equipmentCells must stay declared ahead of _cellCount.
EquipmentMergeItemRowViewsHolder::EquipmentMergeItemRowViewsHolder(Node& node, const ItemFaces& faces)
    : BaseRowViewsHolder(node, EquipmentRowType::ItemRow),
      _equipmentCells(AddViews<EquipmentMergeItemView>(node, "piece", faces)),
      _materialCells(AddViews<MaterialMergeItemView>(node, "material", faces)),
      _cellCount(_equipmentCells.size()) {
    for (EquipmentMergeItemView* view : _equipmentCells)
        _taps.push_back(view->OnClicked.Subscribe([this, view] {
            // The model is read when the tap comes, not when the row is made, because a recycled
            // row may show other cells by then. A view without a model stays silent.
            if (view->ItemModel()) OnCellSelected.Emit(view, *view->ItemModel());
        }));
    for (MaterialMergeItemView* view : _materialCells)
        _taps.push_back(view->OnClicked.Subscribe([this, view] {
            if (view->MaterialModel()) OnMaterialSelected.Emit(view, *view->MaterialModel());
        }));
}

void EquipmentMergeItemRowViewsHolder::UpdateViewsUnified(const std::vector<EquipmentCellModel>& cells,
                                                          const EquipmentMergeService* selectionService,
                                                          const MergeableCheck* mergeable) {
    if (_cellCount == 0) return;
    for (std::size_t index = 0; index < _cellCount; ++index) {
        EquipmentMergeItemView& piece = *_equipmentCells[index];
        // A row may have fewer material views than piece views; the places beyond them have a
        // piece's view only.
        MaterialMergeItemView* material = index < _materialCells.size() ? _materialCells[index] : nullptr;
        // A place holds both views, under one node that shows whichever it needs.
        if (Node* place = piece.GetNode().Parent()) place->SetActive(index < cells.size());
        // With 5 places and 2 cells, places 2 to 4 are hidden. This has to come before
        // cells[index], which would otherwise read past the end.
        if (index >= cells.size()) {
            piece.GetNode().SetActive(false);
            if (material) material->GetNode().SetActive(false);
            continue;
        }
        const EquipmentCellModel& cell = cells[index];
        const EquipmentMergeCellLook look = EquipmentMergeGridAdapter::LookOf(cell, selectionService, mergeable);
        piece.GetNode().SetActive(!cell.IsMaterial);
        if (material) material->GetNode().SetActive(cell.IsMaterial);
        if (cell.IsMaterial && material)
            material->UpdateView(*cell.MaterialModel, look.isLocked, look.isSelected, false);
        else if (!cell.IsMaterial)
            piece.UpdateView(*cell.ItemModel, look.isLocked, look.isSelected, look.isBaseItem, look.showNotification);
    }
}

EquipmentMergeGridAdapter::EquipmentMergeGridAdapter(ChunkedGrid& grid, const ItemFaces& faces)
    : _grid(grid), _list(grid.GetNode().GetInChildren<RecyclingList>()), _faces(faces) {}

void EquipmentMergeGridAdapter::Initialize(std::vector<EquipmentMergeRowItem> rows) {
    if (_isInitialized) return;
    SetRows(std::move(rows));
    ScrollToTop();
    _isInitialized = true;
}

void EquipmentMergeGridAdapter::UpdateItems(std::vector<EquipmentMergeRowItem> rows) {
    if (!_isInitialized) return Initialize(std::move(rows));
    // Done here as well as in SetRows, so that the logged row count includes the empty row.
    if (rows.empty()) rows.emplace_back();
    std::size_t cells = 0;
    std::size_t materials = 0;
    for (const EquipmentMergeRowItem& row : rows) {
        cells += row.Cells.size();
        materials += static_cast<std::size_t>(std::ranges::count(row.Cells, true, &EquipmentCellModel::IsMaterial));
    }
    GameLogger::Log("MERGE", "[Adapter] UpdateItems: Total rows={0}, Total cells={1}, Items={2}, Materials={3}",
                    rows.size(), cells, cells - materials, materials);
    SetRows(std::move(rows));
    ScrollToTop();
}

void EquipmentMergeGridAdapter::ScrollToTop() { _grid.ScrollToTop(); }

void EquipmentMergeGridAdapter::SetRows(std::vector<EquipmentMergeRowItem> rows) {
    if (rows.empty()) rows.emplace_back();
    _data = std::move(rows);
    // The old check belonged to the former rows. Without a service it stays empty, and the cells
    // are drawn plain.
    _mergeable.reset();
    if (_selectionService) _mergeable.emplace(_selectionService->CheckMergeable());

    const auto holdsCells = [](const EquipmentMergeRowItem& row) { return !row.Cells.empty(); };
    const auto first = std::ranges::find_if(_data, holdsCells);
    const auto last = std::ranges::find_if(_data.rbegin(), _data.rend(), holdsCells);
    _firstValidRowIndex = first == _data.end() ? -1 : static_cast<int>(first - _data.begin());
    // The search from the back gives a reverse iterator, so its distance to rend() is the row's
    // position counted from one. With 4 rows of which rows 0 to 2 hold cells, that distance is 3,
    // and 3 - 1 gives row 2.
    _lastValidRowIndex = last == _data.rend() ? -1 : static_cast<int>(_data.rend() - last) - 1;

    // The rows, the check and the two end indices must be ready by now, as the callback reads them
    // whenever the list draws a row.
    _list.SetRows(static_cast<int>(_data.size()), [this](Node& row, int index) { UpdateViewsHolder(row, index); });
}

void EquipmentMergeGridAdapter::UpdateViewsHolder(Node& row, int index) {
    EquipmentMergeItemRowViewsHolder& holder = HolderOf(row);
    const EquipmentMergeRowItem& item = _data[static_cast<std::size_t>(index)];
    GameLogger::Log("MERGE", "[Adapter] UpdateViewsHolder: Row with {0} cells", item.Cells.size());
    holder.UpdateViewsUnified(item.Cells, _selectionService, _mergeable ? &*_mergeable : nullptr);
    // Called for the middle rows too, with false for both ends, since a recycled node may have
    // shown an end row before.
    if (holder.Background)
        ReachBeyondEnds(row, *holder.Background, index == _firstValidRowIndex, index == _lastValidRowIndex);
}

EquipmentMergeItemRowViewsHolder& EquipmentMergeGridAdapter::HolderOf(Node& row) {
    if (auto* holder = row.TryGet<EquipmentMergeItemRowViewsHolder>()) return *holder;
    // The signals are subscribed to only when the holder is made; doing it on each draw would
    // forward a single tap several times.
    auto& holder = row.Add<EquipmentMergeItemRowViewsHolder>(_faces);
    _cellTaps.push_back(holder.OnCellSelected.Subscribe(
        [this](EquipmentMergeItemView* view, const EquipmentItemModel& model) { OnItemSelected.Emit(view, model); }));
    _cellTaps.push_back(holder.OnMaterialSelected.Subscribe(
        [this](MaterialMergeItemView* view, const MaterialItemModel& model) { OnMaterialSelected.Emit(view, model); }));
    return holder;
}

EquipmentMergeCellLook EquipmentMergeGridAdapter::LookOf(const EquipmentCellModel& cell,
                                                         const EquipmentMergeService* service,
                                                         const MergeableCheck* mergeable) {
    if (!service) return {};
    if (cell.IsMaterial) {
        // Outside a merge every unit is locked; in one, those that the base can't take.
        const MaterialItemModel& material = *cell.MaterialModel;
        // A unit is never marked selected here: the policy leaves the picked units out of the rows
        // instead.
        return {.isLocked = !service->IsInMergeMode() ||
                            !service->IsMaterialSelectable(material.EquipmentType, material.Rarity)};
    }
    const EquipmentItemData& piece = cell.ItemModel->Data;
    // Asked only where the look needs it, so base, selected and locked pieces skip the question.
    // The shared check is preferred to asking the service about this one piece.
    const auto canBeMerged = [&] { return mergeable ? (*mergeable)(piece) : service->CanItemBeMerged(piece); };
    if (!service->IsInMergeMode()) return {.showNotification = canBeMerged()};
    const bool isBase = service->IsBaseItem(piece.ItemGuid);
    const bool isSelected = service->IsItemSelected(piece.ItemGuid);
    // Tested before IsItemSelectable, so that a piece already on the bench keeps its own look
    // whatever that call answers, and isn't drawn as locked.
    if (isBase || isSelected) return {.isSelected = isSelected, .isBaseItem = isBase};
    if (service->IsItemSelectable(piece)) return {.showNotification = canBeMerged()};
    return {.isLocked = true};
}

} // namespace vg
