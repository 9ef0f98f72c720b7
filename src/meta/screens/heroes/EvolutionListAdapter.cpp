/*
 * Binds the evolution steps to the rows of a recycling list and draws the progress lines behind
 * them. The list runs from the last step at the top to the first at the bottom, so Flipped
 * converts between a step's position and its row in both directions. Line heights are measured
 * upwards from the bottom of the content, which means the rows must be set before UpdateViews.
 * During a purchase the lines grow first, then the bought cell pops, and RefreshUnlockedCells
 * binds the affected rows afterwards.
 */
#include "meta/screens/heroes/EvolutionListAdapter.h"

#include "base/log/GameLogger.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RecyclingList.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float GrowSeconds = 0.5f;
constexpr float ScrollSeconds = 0.3f;
constexpr float EdgePadding = 40;
constexpr float NegligibleOverflow = 5;
/// How far down the view a step is brought to make room for its tooltip.
constexpr float TooltipViewportShare = 0.4f;

void SetHeight(Node& node, float height) { node.SetSize({node.Size().x, height}); }

void PlaceLine(Node& line, float foot, float height) {
    line.SetPosition({line.Position().x, foot});
    SetHeight(line, height);
}

} // namespace

EvolutionListAdapter::EvolutionListAdapter(Node& node)
    : Behaviour(node), _list(node.Get<RecyclingList>()), _tooltipHeight(node.Source()->Float("data-tooltip-height")) {}

void EvolutionListAdapter::SetData(EvolutionTrack track) {
    // Replaced first, because BindRow reads _track whenever a row is bound.
    _track = std::move(track);
    const int count = static_cast<int>(_track.cells.size());
    // Setting the rows afresh may hand them other nodes, from under the player's finger or the tutorial's light.
    if (count == _list.RowCount())
        _list.Refresh();
    else
        _list.SetRows(count, [this](Node& row, int index) { BindRow(row, index); });
}

Task<> EvolutionListAdapter::PlayUpgradeAnimation(EvolutionTrack track, bool isMajor) {
    _track = std::move(track);
    if (isMajor) {
        // The new track is already in place, so the line grows from its present height to the one
        // UpdateViews would give it.
        co_await Tweens::Height(_rightActive, MajorProgress(), GrowSeconds);
    } else {
        co_await Tweens::Height(_leftActive, MinorProgress(), GrowSeconds)
            .With(Tweens::Height(_boughtSpan, SpanOf(_track.BoughtSteps()), GrowSeconds));
    }
    // BoughtSteps() is a count: with 4 bought, the newest is at position 3. If its row has no cell
    // at the moment, the pop is skipped.
    const int bought = isMajor ? _track.lastUnlockedMajor.value_or(0) : _track.BoughtSteps() - 1;
    if (EvolutionCellView* cell = CellAt(bought)) co_await cell->PlayUpgradeAnimation(isMajor);
}

void EvolutionListAdapter::RefreshUnlockedCells(bool isMajor) {
    const auto rebind = [this](std::optional<int> position) {
        // After the last purchase BoughtSteps() equals the number of steps and is no position any
        // more, so it is dropped here, as is a missing major.
        if (!position || *position < 0 || *position >= static_cast<int>(_track.cells.size())) return;
        if (Node* row = _list.RowNode(Flipped(*position))) BindRow(*row, Flipped(*position));
    };
    if (isMajor) {
        rebind(_track.lastUnlockedMajor);
        rebind(_track.availableMajor);
    } else {
        rebind(_track.BoughtSteps() - 1);
        rebind(_track.BoughtSteps());
    }
}

void EvolutionListAdapter::ScrollToNextStep() {
    if (_track.cells.empty()) return;
    // Once every step is bought, the top row.
    _list.ScrollToItem(std::max(0, Flipped(_track.BoughtSteps())), 0.5f, 0.5f);
}

void EvolutionListAdapter::ScrollTooltipIfNeeded(int position) {
    // Movement stops first, so that the offset read below stays put during the measurement.
    _list.StopMovement();
    const int index = Flipped(position);
    // Room from the view's top edge to the row's centre, less the padding: start 600, row size 100
    // and offset 500 give 600 + 50 - 500 - 40 = 110. A tooltip 300 high lacks 190 and the list
    // scrolls; a lack of up to 5 is let pass.
    const float roomAbove = _list.RowStart(index) + _list.DefaultRowSize() / 2 - _list.Offset() - EdgePadding;
    if (_tooltipHeight - roomAbove > NegligibleOverflow)
        _list.SmoothScrollToItem(index, ScrollSeconds, TooltipViewportShare, 0.5f);
}

EvolutionCellView* EvolutionListAdapter::CellAt(int position) const {
    const Node* row = _list.RowNode(Flipped(position));
    return row ? row->TryGet<EvolutionCellView>() : nullptr;
}

void EvolutionListAdapter::BindRow(Node& row, int index) {
    const int position = Flipped(index);
    row.GetOrAdd<EvolutionCellView>().Initialize(_track.cells[position], position, index);
}

// Height of a step's row centre above the content's foot: content 1000 high, row start 300 and row
// size 100 give 1000 - 300 - 50 = 650.
float EvolutionListAdapter::LevelOf(int position) const {
    return _list.Content().Size().y - _list.RowStart(Flipped(position)) - _list.DefaultRowSize() / 2;
}

// Zero when either end is missing or both are the same step, so a single major upgrade gets no
// line.
float EvolutionListAdapter::LineBetween(std::optional<int> from, std::optional<int> to) const {
    return from && to && *from < *to ? LevelOf(*to) - LevelOf(*from) : 0;
}

void EvolutionListAdapter::UpdateViews() {
    // Without steps there is no row for LevelOf to measure.
    if (_track.cells.empty()) return;
    SetHeight(_boughtSpan, SpanOf(_track.BoughtSteps()));
    SetHeight(Find("levelSpanOverlay"), SpanOf(_track.reachedRows));
    // The track's line runs from the first row's centre to the last's, and is one row's pitch long with a single row.
    const float pitch = _list.DefaultRowSize() + _list.GetSettings().gap;
    const int rows = static_cast<int>(_track.cells.size());
    // Five rows at a pitch of 120 give 4 * 120 = 480; a single row gives 120 instead of nothing.
    PlaceLine(Find("leftProgressOverlay"), LevelOf(0), static_cast<float>(std::max(1, rows - 1)) * pitch);
    // Without a major upgrade the line's foot falls back to the first step, and LineBetween gives
    // it no height.
    const int firstMajor = _track.firstMajor.value_or(0);
    const float rightInset = LevelOf(firstMajor);
    PlaceLine(Find("rightProgressOverlay"), rightInset, LineBetween(_track.firstMajor, _track.lastMajor));
    GameLogger::Log("EVOLUTION", "Right Overlay Bottom Padding: {0}, Start Offset: {1}", rightInset,
                    firstMajor >= 1 ? rightInset - LevelOf(0) : 0.f);
    SetHeight(_leftActive, MinorProgress());
    SetHeight(_rightActive, MajorProgress());
}

} // namespace vg
