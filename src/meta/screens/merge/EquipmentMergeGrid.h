#pragma once

#include "base/signals/Signal.h"
#include "meta/model/items/EquipmentGridModels.h"
#include "meta/services/equipment/EquipmentMergeService.h"

#include <optional>
#include <vector>

namespace vg {

class ChunkedGrid;
class EquipmentMergeItemView;
class ItemFaces;
class MaterialMergeItemView;
class Node;

/// How a cell of the gear merge grid looks under the merge at hand.
struct EquipmentMergeCellLook {
    bool isLocked = false;
    /// A further piece or unit on the bench.
    bool isSelected = false;
    bool isBaseItem = false;
    bool showNotification = false;
};

/// The gear merge popup's grid: rows of pieces and material units, each cell drawn as the merge service sees it. Each
/// place of a row holds a piece's cell and a material's, and shows the one its model calls for. The popup builds the
/// rows; a tap on a cell that isn't locked is told with the cell and its model.
class EquipmentMergeGridAdapter final {
public:
    EquipmentMergeGridAdapter(ChunkedGrid& grid, const ItemFaces& faces);

    /// Once: shows the rows and goes to the top. Later calls do nothing.
    void Initialize(std::vector<EquipmentMergeRowItem> rows);
    /// Shows the rows, one empty row for none, and goes back to the top.
    void UpdateItems(std::vector<EquipmentMergeRowItem> rows);
    void ScrollToTop();
    /// Without one, every cell is drawn plain.
    void SetSelectionService(const EquipmentMergeService* service) { _selectionService = service; }
    const std::vector<EquipmentMergeRowItem>& Data() const { return _data; }

    using MergeableCheck = EquipmentMergeService::MergeableCheck;
    /// How the cell shows under `service`'s merge, none drawing it plain; `mergeable` is the service's check, given
    /// with it.
    static EquipmentMergeCellLook LookOf(const EquipmentCellModel& cell, const EquipmentMergeService* service,
                                         const MergeableCheck* mergeable);
    Signal<Node, EquipmentItemModel> OnItemSelected;
    Signal<Node, MaterialItemModel> OnMaterialSelected;

private:
    void SetRows(std::vector<EquipmentMergeRowItem> rows);
    /// Draws the cell at one place of a row.
    void UpdateViewsUnified(Node& place, const EquipmentCellModel& model);
    /// The views of a place, made as it is first drawn.
    EquipmentMergeItemView& PieceView(Node& node);
    MaterialMergeItemView& MaterialView(Node& node);

    ChunkedGrid& _grid;
    const ItemFaces& _faces;
    const EquipmentMergeService* _selectionService = nullptr;
    /// Which pieces the owned ones could merge, counted once for each set of rows.
    std::optional<MergeableCheck> _mergeable;
    std::vector<EquipmentMergeRowItem> _data;
    bool _isInitialized = false;
    Subscriptions _cellTaps;
};

} // namespace vg
