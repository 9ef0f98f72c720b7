#include "meta/screens/merge/EquipmentMergeGrid.h"

#include "base/log/GameLogger.h"
#include "meta/kit/items/ChunkedGrid.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/screens/merge/MergeItemViews.h"

#include <algorithm>

namespace vg {

EquipmentMergeGridAdapter::EquipmentMergeGridAdapter(ChunkedGrid& grid, const ItemFaces& faces)
    : _grid(grid), _faces(faces) {
    _grid.SetRowListener(
        [](std::size_t cells) { GameLogger::Log("MERGE", "[Adapter] UpdateViewsHolder: Row with {0} cells", cells); });
}

void EquipmentMergeGridAdapter::Initialize(std::vector<EquipmentMergeRowItem> rows) {
    if (_isInitialized) return;
    SetRows(std::move(rows));
    _isInitialized = true;
}

void EquipmentMergeGridAdapter::UpdateItems(std::vector<EquipmentMergeRowItem> rows) {
    if (!_isInitialized) return Initialize(std::move(rows));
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
}

void EquipmentMergeGridAdapter::ScrollToTop() { _grid.ScrollToTop(); }

void EquipmentMergeGridAdapter::SetRows(std::vector<EquipmentMergeRowItem> rows) {
    if (rows.empty()) rows.emplace_back();
    _data = std::move(rows);
    _mergeable.reset();
    if (_selectionService) _mergeable.emplace(_selectionService->CheckMergeable());

    // Each row of cells is a group of its own, so that the grid cuts it where the popup did.
    std::vector<ChunkedGrid::Group> groups;
    groups.reserve(_data.size());
    for (std::size_t row = 0; row < _data.size(); ++row)
        groups.push_back({.count = _data[row].Cells.size(), .bind = [this, row](Node& cell, std::size_t index) {
                              UpdateViewsUnified(cell, _data[row].Cells[index]);
                          }});
    _grid.Show(std::move(groups));
}

EquipmentMergeCellLook EquipmentMergeGridAdapter::LookOf(const EquipmentCellModel& cell,
                                                         const EquipmentMergeService* service,
                                                         const MergeableCheck* mergeable) {
    if (!service) return {};
    if (cell.IsMaterial) {
        // Outside a merge every unit is locked; in one, those that the base can't take.
        const MaterialItemModel& material = *cell.MaterialModel;
        return {.isLocked = !service->IsInMergeMode() ||
                            !service->IsMaterialSelectable(material.EquipmentType, material.Rarity)};
    }
    const EquipmentItemData& piece = cell.ItemModel->Data;
    const auto canBeMerged = [&] { return mergeable ? (*mergeable)(piece) : service->CanItemBeMerged(piece); };
    if (!service->IsInMergeMode()) return {.showNotification = canBeMerged()};
    const bool isBase = service->IsBaseItem(piece.ItemGuid);
    const bool isSelected = service->IsItemSelected(piece.ItemGuid);
    if (isBase || isSelected) return {.isSelected = isSelected, .isBaseItem = isBase};
    if (service->IsItemSelectable(piece)) return {.showNotification = canBeMerged()};
    return {.isLocked = true};
}

void EquipmentMergeGridAdapter::UpdateViewsUnified(Node& place, const EquipmentCellModel& model) {
    Node& pieceNode = *place.Children()[0];
    Node& materialNode = *place.Children()[1];
    const EquipmentMergeCellLook look = LookOf(model, _selectionService, _mergeable ? &*_mergeable : nullptr);
    pieceNode.SetActive(!model.IsMaterial);
    materialNode.SetActive(model.IsMaterial);
    if (model.IsMaterial)
        MaterialView(materialNode).UpdateView(*model.MaterialModel, look.isLocked, look.isSelected);
    else
        PieceView(pieceNode).UpdateView(*model.ItemModel, look.isLocked, look.isSelected, look.isBaseItem,
                                        look.showNotification);
}

EquipmentMergeItemView& EquipmentMergeGridAdapter::PieceView(Node& node) {
    if (auto* view = node.TryGet<EquipmentMergeItemView>()) return *view;
    auto& view = node.Add<EquipmentMergeItemView>(_faces);
    _cellTaps.push_back(view.OnClicked.Subscribe([this, &view] {
        if (view.ItemModel()) OnItemSelected.Emit(view.GetNode(), *view.ItemModel());
    }));
    return view;
}

MaterialMergeItemView& EquipmentMergeGridAdapter::MaterialView(Node& node) {
    if (auto* view = node.TryGet<MaterialMergeItemView>()) return *view;
    auto& view = node.Add<MaterialMergeItemView>(_faces);
    _cellTaps.push_back(view.OnClicked.Subscribe([this, &view] {
        if (view.MaterialModel()) OnMaterialSelected.Emit(view.GetNode(), *view.MaterialModel());
    }));
    return view;
}

} // namespace vg
