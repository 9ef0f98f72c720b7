#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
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
class RecyclingList;

/// How a cell of the gear merge grid looks under the merge at hand.
struct EquipmentMergeCellLook {
    bool isLocked = false;
    /// A further piece or unit on the bench.
    bool isSelected = false;
    bool isBaseItem = false;
    bool showNotification = false;
};

/// The views of one row of a gear grid: what kind of row it is, and the rectangle "Background" behind it, if the row
/// template has one.
class BaseRowViewsHolder : public Behaviour {
public:
    explicit BaseRowViewsHolder(Node& node, EquipmentRowType rowType)
        : Behaviour(node), RowType(rowType), Background(node.TryFind("Background")) {}

    const EquipmentRowType RowType;
    Node* const Background;
};

/// One row of the gear merge grid. Each place of the row holds a piece's view and a material's, and shows the one its
/// cell calls for; a tap on a view is told with the view and the model it shows.
class EquipmentMergeItemRowViewsHolder final : public BaseRowViewsHolder {
public:
    using MergeableCheck = EquipmentMergeService::MergeableCheck;

    EquipmentMergeItemRowViewsHolder(Node& node, const ItemFaces& faces);

    /// Draws the row's cells as `selectionService` sees them, none drawing them plain; `mergeable` is its check, given
    /// with it. The places past the cells are hidden.
    void UpdateViewsUnified(const std::vector<EquipmentCellModel>& cells, const EquipmentMergeService* selectionService,
                            const MergeableCheck* mergeable);
    std::size_t CellCount() const { return _cellCount; }

    Signal<EquipmentMergeItemView*, EquipmentItemModel> OnCellSelected;
    Signal<MaterialMergeItemView*, MaterialItemModel> OnMaterialSelected;

private:
    /// All of the row's views, hidden ones too, in the order of the row.
    std::vector<EquipmentMergeItemView*> _equipmentCells;
    std::vector<MaterialMergeItemView*> _materialCells;
    std::size_t _cellCount = 0;
    Subscriptions _taps;
};

/// The gear merge popup's grid: rows of pieces and material units in a recycling list, each cell drawn as the merge
/// service sees it. The popup builds the rows; a tap on a cell that isn't locked is told with the cell and its model.
/// The backgrounds of the first and the last row that hold cells reach far beyond them, so that the list dragged past
/// either end shows no gap.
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
    /// The first and the last row that hold a cell; -1 while none does.
    int FirstValidRowIndex() const { return _firstValidRowIndex; }
    int LastValidRowIndex() const { return _lastValidRowIndex; }

    Signal<EquipmentMergeItemView*, EquipmentItemModel> OnItemSelected;
    Signal<MaterialMergeItemView*, MaterialItemModel> OnMaterialSelected;

private:
    void SetRows(std::vector<EquipmentMergeRowItem> rows);
    void UpdateViewsHolder(Node& row, int index);
    /// Made the first time the list draws a row on its node.
    EquipmentMergeItemRowViewsHolder& HolderOf(Node& row);

    ChunkedGrid& _grid;
    RecyclingList& _list;
    const ItemFaces& _faces;
    const EquipmentMergeService* _selectionService = nullptr;
    /// Which pieces the owned ones could merge, counted once for each set of rows.
    std::optional<MergeableCheck> _mergeable;
    std::vector<EquipmentMergeRowItem> _data;
    bool _isInitialized = false;
    int _firstValidRowIndex = -1;
    int _lastValidRowIndex = -1;
    Subscriptions _cellTaps;
};

} // namespace vg
