#include "meta/screens/merge/EquipmentMergeGrid.h"

#include "base/log/GameLogger.h"
#include "meta/kit/items/ChunkedGrid.h"
#include "meta/kit/visuals/ItemFaces.h"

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

CellMarks EquipmentMergeGridAdapter::MarksOf(const EquipmentCellModel& cell, const EquipmentMergeCellLook& look) {
    if (cell.IsMaterial) return {.chosen = look.isSelected, .locked = look.isLocked};
    const bool greyed = look.isLocked || look.isSelected || look.isBaseItem;
    return {.mergeable = look.showNotification && !greyed,
            .equipped = cell.ItemModel->Data.IsEquipped,
            .chosen = look.isSelected || look.isBaseItem,
            .locked = look.isLocked};
}

void EquipmentMergeGridAdapter::UpdateViewsUnified(Node& cell, const EquipmentCellModel& model) {
    const CellMarks marks = MarksOf(model, LookOf(model, _selectionService, _mergeable ? &*_mergeable : nullptr));
    ItemCell& view = cell.GetOrAdd<ItemCell>();
    if (model.IsMaterial) {
        const MaterialItemModel material = *model.MaterialModel;
        view.Show("material", _faces.Material(material.EquipmentType, material.Rarity), marks,
                  [this, &cell, material] { OnMaterialSelected.Emit(cell, material); });
        return;
    }
    const EquipmentItemModel piece = *model.ItemModel;
    view.Show(piece.Data.ItemId, _faces.Gear(piece.Data.ItemId, piece.Data.Rarity), marks,
              [this, &cell, piece] { OnItemSelected.Emit(cell, piece); });
}

} // namespace vg
