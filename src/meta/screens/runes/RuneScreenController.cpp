#include "meta/screens/runes/RuneScreenController.h"

#include "core/text/Loc.h"
#include "data/loadout/RuneDataRepo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/kit/items/ChunkedGrid.h"
#include "meta/kit/items/ItemCell.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/screens/loadout/NoticeBadge.h"
#include "meta/screens/loadout/PlayerStatsView.h"
#include "meta/screens/merge/MergePopup.h"
#include "meta/screens/runes/RuneMergePolicy.h"
#include "meta/screens/runes/RuneSlotsController.h"
#include "meta/services/runes/RuneService.h"
#include "meta/services/runes/RuneSorter.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

/// The merge popup, dressed for runes.
constexpr PopupKey RuneMergePopup = "Popup_RuneMerge";

} // namespace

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
           [this] { _deps.popups.Show<MergePopup>(RuneMergePopup, {&_deps.mergePolicy}); });
    Listen(_deps.repo.OnDataChanged, [this] {
        if (IsRunning()) UpdateGrid();
    });
}

void RuneScreenController::UpdateGrid() {
    const RuneSortMode mode = _deps.sortSettings.CurrentMode();
    Find<Label>("sortButton").SetText(Loc::Get(mode == RuneSortMode::BySlot ? "Common/BySlot" : "Common/ByQuality"));
    _deps.service.SortRunes(mode);

    std::vector<RuneItemData> runes = _deps.repo.GetData().items;
    std::erase_if(runes, [](const RuneItemData& rune) { return rune.IsEquipped; });
    _grid.Show({ChunkedGrid::GroupOf(std::move(runes), [this](Node& cell, const RuneItemData& rune) {
        cell.GetOrAdd<ItemCell>().Show(rune.RuneId, _deps.faces.Rune(rune.RuneId, rune.Rarity),
                                       {.better = _deps.service.IsBetterThanEquipped(rune)},
                                       [this, guid = rune.RuneGuid] { _slots.ShowDetails(guid); });
    })});
}

} // namespace vg
