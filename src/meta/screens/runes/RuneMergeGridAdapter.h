#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "meta/model/items/RuneGridModels.h"

#include <vector>

namespace vg {

class ChunkedGrid;
class IRuneMergeStateProvider;
class ItemFaces;
class RecyclingList;
class RuneMergeItemView;
struct RuneVisualConfig;

/// One row of the rune merge grid: one to five runes, or none for the empty row.
using RuneMergeRow = std::vector<RuneCellModel>;

/// How a rune's cell shows under the merge at hand.
struct RuneMergeCellLook {
    bool isLocked = false;
    /// Chosen to go into the merge with the base rune.
    bool isSelected = false;
    bool isBaseItem = false;
    bool showNotification = false;
};

/// The views of one row of the rune merge grid: its rune cells, hidden ones too, in the order of the row, and the
/// rectangle "Background" behind them, if the row template has one. A tap on a cell of the grid, not on a copy, is told
/// with the cell and its rune.
class RuneMergeRowViewsHolder final : public Behaviour {
public:
    RuneMergeRowViewsHolder(Node& node, const ItemFaces& faces);

    /// Draws the row's runes as `stateProvider` sees them, none drawing them plain; the cells past them are hidden.
    void UpdateViews(const RuneMergeRow& cells, const RuneVisualConfig& config,
                     const IRuneMergeStateProvider* stateProvider);
    int CellCount() const { return static_cast<int>(_cells.size()); }
    /// Null outside the row.
    RuneMergeItemView* GetCell(int index) const;

    Node* const Background;
    Signal<RuneMergeItemView*, RuneItemData> OnCellSelected;

private:
    void HandleCellClicked(RuneMergeItemView& cell);

    std::vector<RuneMergeItemView*> _cells;
    Subscriptions _taps;
};

/// The rune merge popup's grid: rows of runes in a recycling list, each cell drawn as the state provider sees it. The
/// popup builds the rows; a tap on a cell that isn't locked is told with the cell and its rune. The backgrounds of the
/// first and the last row that hold cells reach far beyond them, so that the list dragged past either end shows no gap.
class RuneMergeGridAdapter final {
public:
    RuneMergeGridAdapter(ChunkedGrid& grid, const ItemFaces& faces, const RuneVisualConfig& runeVisualConfig);

    /// Shows the rows, and goes to the top; on a grid set up already it is `UpdateItems`.
    void Initialize(std::vector<RuneMergeRow> rows);
    /// Shows the rows, one empty row for none, and goes back to the top; on a grid not yet set up it is `Initialize`.
    void UpdateItems(std::vector<RuneMergeRow> rows);
    void ScrollToTop();
    /// Draws the rows shown anew, once the grid is set up.
    void RefreshGrid();
    /// Without one, every cell is drawn plain.
    void SetStateProvider(const IRuneMergeStateProvider* provider) { _stateProvider = provider; }
    const std::vector<RuneMergeRow>& Data() const { return _data; }

    /// How the rune shows under `provider`'s merge; plain without one.
    static RuneMergeCellLook LookOf(const RuneItemData& rune, const IRuneMergeStateProvider* provider);
    /// The first and the last row that hold a cell; -1 while none does.
    int FirstValidRowIndex() const { return _firstValidRowIndex; }
    int LastValidRowIndex() const { return _lastValidRowIndex; }

    Signal<RuneMergeItemView*, RuneItemData> OnRuneSelected;

private:
    void SetRows(std::vector<RuneMergeRow> rows);
    void UpdateViewsHolder(Node& row, int index);
    /// Made the first time the list draws a row on its node.
    RuneMergeRowViewsHolder& HolderOf(Node& row);

    ChunkedGrid& _grid;
    RecyclingList& _list;
    const ItemFaces& _faces;
    const RuneVisualConfig& _runeVisualConfig;
    const IRuneMergeStateProvider* _stateProvider = nullptr;
    std::vector<RuneMergeRow> _data;
    bool _isInitialized = false;
    int _firstValidRowIndex = -1;
    int _lastValidRowIndex = -1;
    Subscriptions _cellTaps;
};

} // namespace vg
