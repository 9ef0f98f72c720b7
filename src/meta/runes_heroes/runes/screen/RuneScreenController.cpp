/*
 * Runs the rune screen: a grid of the runes not worn, the slots of those that are, and buttons to
 * sort and to merge. Changes of the sort mode or of the rune data lead to UpdateGrid, which builds
 * the list anew from the repository. A tap on a cell goes to the slots controller, which shows the
 * details.
 */
#include "meta/runes_heroes/runes/screen/RuneScreenController.h"

#include "core/text/Loc.h"
#include "data/loadout/RuneDataRepo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/equipment/cards/ChunkedGrid.h"
#include "meta/equipment/cards/ItemCell.h"
#include "meta/equipment/merge/MergePopup.h"
#include "meta/equipment/screen/NoticeBadge.h"
#include "meta/equipment/screen/PlayerStatsView.h"
#include "meta/rewards/visuals/ItemFaces.h"
#include "meta/runes_heroes/runes/RuneService.h"
#include "meta/runes_heroes/runes/RuneSorter.h"
#include "meta/runes_heroes/runes/popups/RuneMergePolicy.h"
#include "meta/runes_heroes/runes/screen/RuneSlotsController.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

RuneScreenController::RuneScreenController(Node& node, Deps deps)
    : Behaviour(node),
      _deps(deps),
      _grid(Find("inventory").Add<ChunkedGrid>()),
      _slots(node.Add<RuneSlotsController>()) {
    Find("playerStats").Add<PlayerStatsView>();
    Find("mergeButton/badge").Add<NoticeBadge>(&LoadoutNotices::ForRuneMerge);

    Listen(Find<Button>("sortButton").OnClick, [this] {
        _deps.sortSettings.Toggle();
        UpdateGrid();
    });
    Listen(Find<Button>("mergeButton").OnClick,
           [this] { _deps.popups.Show<MergePopup>(PopupKeys::RuneMergePopup, {&_deps.mergePolicy}); });
    // Data changes are skipped while the screen isn't running, which saves rebuilding a grid that
    // is not in use.
    Listen(_deps.repo.OnDataChanged, [this] {
        if (IsRunning()) UpdateGrid();
    });
}

void RuneScreenController::UpdateGrid() {
    const RuneSortMode mode = _deps.sortSettings.CurrentMode();
    Find<Label>("sortButton").SetText(Loc::Get(mode == RuneSortMode::BySlot ? "Common/BySlot" : "Common/ByQuality"));
    // Sorting comes before the read below, so that the copy already has the new order.
    _deps.service.SortRunes(mode);

    // Works on a copy, since erasing the worn runes must not take them out of the repository.
    std::vector<RuneItemData> runes = _deps.repo.GetData().items;
    std::erase_if(runes, [](const RuneItemData& rune) { return rune.IsEquipped; });
    _grid.Show({ChunkedGrid::GroupOf(std::move(runes), [this](Node& cell, const RuneItemData& rune) {
        // Cells may be used again for other runes, so the ItemCell is added only where it is
        // missing.
        cell.GetOrAdd<ItemCell>().Show(rune.RuneId, _deps.faces.Rune(rune.RuneId, rune.Rarity),
                                       {.better = _deps.service.IsBetterThanEquipped(rune)},
                                       [this, guid = rune.RuneGuid] { _slots.ShowDetails(guid); });
    })});
}

} // namespace vg
