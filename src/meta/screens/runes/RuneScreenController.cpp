/*
 * Fills the grid with the runes that aren't worn and decides what a tap on one of them does. A tap
 * goes out as a router event and comes back to this class, which opens the details or, in replace
 * mode, asks for the tapped rune to become the pending one. Replace mode begins and ends by events
 * shared with the slots controller, so neither calls the other for it. The mode flag, its category
 * and the guard that lifts the grid change together on entering and leaving.
 */
#include "meta/screens/runes/RuneScreenController.h"

#include "base/signals/Router.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/text/Loc.h"
#include "data/loadout/RuneDataRepo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "meta/kit/items/ChunkedGrid.h"
#include "meta/kit/items/ItemCell.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/screens/loadout/EquipmentTabMessages.h"
#include "meta/screens/loadout/NoticeBadge.h"
#include "meta/screens/loadout/PlayerStatsView.h"
#include "meta/screens/merge/MergeAllController.h"
#include "meta/screens/runes/RuneItemDetailHandler.h"
#include "meta/screens/runes/RuneMergeHandler.h"
#include "meta/screens/runes/RuneMergePolicy.h"
#include "meta/screens/runes/RuneSectionMessages.h"
#include "meta/screens/runes/RuneSlotsController.h"
#include "meta/services/runes/RuneService.h"
#include "meta/services/runes/RuneSorter.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

/// Between the highlight's shade and the slots it lifts.
constexpr int GridAboveShadeOrder = 990;

} // namespace

RuneScreenController::RuneScreenController(Node& node, Deps deps)
    : Behaviour(node),
      _deps(deps),
      _grid(Find("inventory").Add<ChunkedGrid>()),
      _slots(node.Add<RuneSlotsController>()) {
    Find("playerStats").Add<PlayerStatsView>();
    Find("mergeButton/badge").Add<NoticeBadge>(&LoadoutNotices::ForRuneMerge);
    node.Add<MergeAllController>(_deps.mergePolicy, _deps.router);

    Listen(Find<Button>("sortButton").OnClick, [this] {
        _deps.sortSettings.Toggle();
        UpdateGrid();
    });
    Listen(Find<Button>("mergeButton").OnClick, [this] { Spawn(OpenMerge()); });
    // Changes that come while the section isn't running are skipped, because OnEnable draws the
    // grid from the repo anyway.
    Listen(_deps.repo.OnDataChanged, [this] {
        if (IsRunning()) UpdateGrid();
    });
    Keep(_deps.router.Subscribe<RuneItemClickedEvent>(this, &RuneScreenController::OnRuneItemClicked));
    // The same event starts replace mode and changes its pending rune, so it can arrive again
    // while the mode is on.
    Keep(_deps.router.Subscribe<RuneReplaceTargetRequestEvent>(
        [this](const RuneReplaceTargetRequestEvent& event) { EnterReplaceMode(event.Category); }));
    // The shade goes as a slot is picked, and the swap popup opens over the grid.
    Keep(_deps.router.Subscribe<RuneReplaceSlotPickedEvent>(
        [this](const RuneReplaceSlotPickedEvent&) { _gridAboveShade = {}; }));
    Keep(_deps.router.Subscribe<RuneReplaceCompletedEvent>(
        [this](const RuneReplaceCompletedEvent&) { LeaveReplaceMode(); }));
    Keep(_deps.router.Subscribe<EquipmentSectionShownEvent>([this](const EquipmentSectionShownEvent& event) {
        if (event.Section == EquipmentSection::Runes) _grid.ScrollToTop();
    }));
}

Task<> RuneScreenController::OpenMerge() { co_await _deps.merge.Execute(); }

// In replace mode a tap opens no details. While a Primal rune is being placed, another Primal rune
// is requested in its stead, and a rune of a different category does nothing.
void RuneScreenController::OnRuneItemClicked(const RuneItemClickedEvent& event) {
    if (!_isInReplaceMode) return (void)_deps.details.Execute(event.Data);
    const RuneCategory category = RuneUtil::GetCategoryForRune(_deps.tables.database.runes, event.Data.RuneId);
    if (category != RuneCategory::None && category == _replaceModeCategory)
        _deps.router.Publish(RuneReplaceTargetRequestEvent{event.Data.RuneGuid, category});
}

void RuneScreenController::EnterReplaceMode(RuneCategory category) {
    _isInReplaceMode = true;
    _replaceModeCategory = category;
    // A second request finds the grid lifted already and keeps that guard.
    if (!_gridAboveShade) _gridAboveShade = LiftToSortOrder(_grid.GetNode(), GridAboveShadeOrder);
    _grid.ScrollToTop();
}

void RuneScreenController::LeaveReplaceMode() {
    _isInReplaceMode = false;
    _replaceModeCategory = RuneCategory::None;
    // Dropping the guard here covers a cancel, where no slot was picked and the lift is still
    // held.
    _gridAboveShade = {};
}

void RuneScreenController::UpdateGrid() {
    const RuneSortMode mode = _deps.sortSettings.CurrentMode();
    Find<Label>("sortButton")
        .SetText(mode == RuneSortMode::BySlot      ? Loc::Get("Common/BySlot")
                 : mode == RuneSortMode::ByQuality ? Loc::Get("Common/ByQuality")
                                                   : std::string("By Slot"));
    // Sorting goes before the copy below, so that the grid takes its order from the items as the
    // sort leaves them.
    _deps.service.SortRunes(mode);

    // This is a copy, so that dropping the worn runes for display leaves the repo's own list
    // whole.
    std::vector<RuneItemData> runes = _deps.repo.GetData().items;
    std::erase_if(runes, [](const RuneItemData& rune) { return rune.IsEquipped; });
    _grid.Show({ChunkedGrid::GroupOf(std::move(runes), [this](Node& cell, const RuneItemData& rune) {
        // The tap handler holds its own copy of the rune, since the list it was drawn from doesn't
        // outlive this call.
        cell.GetOrAdd<ItemCell>().Show(rune.RuneId, _deps.faces.Rune(rune.RuneId, rune.Rarity),
                                       {.better = _deps.service.IsBetterThanEquipped(rune)},
                                       [this, rune] { _deps.router.Publish(RuneItemClickedEvent{rune}); });
    })});
}

} // namespace vg
