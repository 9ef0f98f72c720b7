/*
 * Runs the evolution tab: it builds the track of steps, hands it to the list, opens the tooltip
 * for a tapped step and forwards purchases. The track is rebuilt on every change of progress or
 * coins, even out of sight, because OnEvolutionListChanged has listeners elsewhere; the rows are
 * touched just while the tab is shown. A purchase goes out as a request and returns as
 * EvolutionUpdateEvent, which starts the celebration. Meanwhile the active click blocker doubles
 * as the flag that keeps data changes off the rows.
 */
#include "meta/screens/heroes/EvolutionController.h"

#include "base/Guard.h"
#include "base/signals/Router.h"
#include "core/messages/MenuMessages.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/ScrollView.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/screens/heroes/EvolutionListAdapter.h"
#include "meta/screens/heroes/EvolutionTooltipView.h"
#include "meta/services/heroes/MetaProgressionService.h"
#include "platform/analytics/UIAnalytics.h"

namespace vg {

namespace {
constexpr auto EvolutionMinorViewTap = UIAnalytics::Tap::Sent("evolution_minor_view");
constexpr auto EvolutionMinorBuyTap = UIAnalytics::Tap::Quiet("evolution_minor_buy");
constexpr auto EvolutionMajorViewTap = UIAnalytics::Tap::Sent("evolution_major_view");
constexpr auto EvolutionMajorBuyTap = UIAnalytics::Tap::Quiet("evolution_major_buy");
} // namespace

EvolutionController::EvolutionController(Node& node, Deps deps)
    : Behaviour(node),
      _deps(deps),
      _list(Find("track").Add<EvolutionListAdapter>()),
      _tooltip(Find("stepTooltip").Add<EvolutionTooltipView>(deps.router)) {
    Listen(_deps.evolution.OnDataChanged, this, &EvolutionController::OnDataChanged);
    Listen(_deps.inventory.OnDataChanged, this, &EvolutionController::OnDataChanged);
    Listen(_tooltip.OnBuyClicked, this, &EvolutionController::Buy);
    Keep(_deps.router.Subscribe<EvolutionUnlockEvent>(
        [this](const EvolutionUnlockEvent& request) { _deps.progression.OnUnlockRequested(request); }));
    Keep(_deps.router.Subscribe<EvolutionUpdateEvent>(this, &EvolutionController::CelebratePurchase));
    Keep(_deps.router.Subscribe<EvolutionViewSelectedEvent>(this, &EvolutionController::OnEvolutionViewSelected));

    ScrollView& scroll = Find<ScrollView>("track");
    // Touching the track closes every tooltip; one that is touched itself takes the touch.
    Listen(scroll.OnDragStarted, [this] { _deps.router.Publish(HideTooltipCommand{}); });
    Listen(scroll.OnBackgroundClick, [this] { _deps.router.Publish(HideTooltipCommand{}); });
    Keep(_deps.router.Subscribe<DisableScrollCommand>([&scroll] { scroll.SetDraggable(false); }));
    Keep(_deps.router.Subscribe<EnableScrollCommand>([&scroll] { scroll.SetDraggable(true); }));
    // Makes Evolutions() usable before the tab is first shown. Nobody outside can have subscribed
    // to the signal yet, so a later listener must read the first state from there.
    UpdateEvolutionList();
}

void EvolutionController::OnUpdate() {
    // Visibility is polled, and work is done just on a change. _isShown starts false, so the first
    // frame on screen fills the rows and scrolls to the next step.
    if (IsShown(GetNode()) == _isShown) return;
    _isShown = !_isShown;
    if (!_isShown) return _deps.router.Publish(HideTooltipCommand{});
    UpdateEvolutionList();
    UpdateAdapter(true);
}

void EvolutionController::OnLateUpdate() {
    // The tooltip is placed again each frame so that it follows its row while the list scrolls.
    // When the row has no cell in the list any more, it closes.
    if (!_tooltip.IsOpen()) return;
    const EvolutionStep step = _tooltip.Step();
    if (const EvolutionCellView* cell = _list.CellAt(step.position))
        _tooltip.GetNode().SetWorldPosition(cell->TooltipSpot(step.isMajor));
    else
        _tooltip.Hide();
}

void EvolutionController::UpdateEvolutionList() {
    _track = _deps.progression.BuildTrack();
    _reversedEvolutions.assign(_track.cells.rbegin(), _track.cells.rend());
    _isBuilt = true;
    OnEvolutionListChanged.Emit(_reversedEvolutions);
}

void EvolutionController::UpdateAdapter(bool shouldScroll) {
    if (!_isBuilt) return;
    // The steps go in before UpdateViews, which measures the lines from the rows' places.
    UpdateAdapterData();
    _list.UpdateViews();
    if (shouldScroll) _list.ScrollToNextStep();
}

void EvolutionController::UpdateAdapterData() {
    if (_isBuilt) _list.SetData(_track);
}

// Rebinding during a celebration would show the bought step in its new colours before its
// animation gets there, so the rows wait.
void EvolutionController::OnDataChanged() {
    UpdateEvolutionList();
    const bool celebrating = _clickBlocker.IsActiveSelf();
    if (!_isShown || celebrating) return;
    UpdateAdapter(false);
    if (_tooltip.IsOpen()) _tooltip.Describe(_track.cells.at(_tooltip.Step().position));
}

void EvolutionController::OnEvolutionViewSelected(const EvolutionViewSelectedEvent& selected) {
    // The event carries a row counted from the top, while the track counts from the first step:
    // with 10 steps, row 2 is position 7.
    OpenTooltip({_list.Flipped(selected.itemIndex), selected.isMajor});
}

void EvolutionController::OpenTooltip(EvolutionStep step) {
    UIAnalytics::Track(UIAnalytics::Screen::Evolution, step.isMajor ? EvolutionMajorViewTap : EvolutionMinorViewTap);
    // Sent before Show, so that it closes whatever is open and not the tooltip about to appear.
    _deps.router.Publish(HideTooltipCommand{});
    _deps.progression.LogTap(step.position, step.isMajor);
    _list.ScrollTooltipIfNeeded(step.position);
    _tooltip.Show(step);
    _tooltip.Describe(_track.cells.at(step.position));
}

void EvolutionController::Buy(EvolutionStep step) {
    UIAnalytics::Track(UIAnalytics::Screen::Evolution, step.isMajor ? EvolutionMajorBuyTap : EvolutionMinorBuyTap);
    // A purchase that goes through closes the tooltip itself.
    _deps.router.Publish(MetaProgressionService::RequestFor(_track, step.position, step.isMajor));
}

// The event is taken by value because the coroutine goes on after the publisher's call has
// returned.
Task<> EvolutionController::CelebratePurchase(EvolutionUpdateEvent purchase) {
    if (!_isShown) co_return;
    // Raised before the rebuild and the wait, so a data change arriving in between finds the
    // celebration under way.
    _clickBlocker.SetActive(true);
    Guard blocking([this] { _clickBlocker.SetActive(false); });
    UpdateEvolutionList();
    // The list receives its own copy of the track, so a rebuild of _track during the wait does not
    // alter what is being animated.
    co_await _list.PlayUpgradeAnimation(_track, purchase.IsMajor);
    // Only the step bought and the one now for sale are bound again; the other rows keep what they show until the tab
    // opens again.
    if (purchase.IsMajor) blocking.Release();
    _list.RefreshUnlockedCells(purchase.IsMajor);
    blocking.Release();
}

} // namespace vg
