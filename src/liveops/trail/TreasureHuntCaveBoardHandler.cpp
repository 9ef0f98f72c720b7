#include "liveops/trail/TreasureHuntCaveBoardHandler.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/trail/TreasureCavePopup.h"
#include "liveops/trail/TreasureHuntCaveService.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntThemes.h"
#include "liveops/trail/TreasureHuntVisit.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {

Task<> TreasureHuntCaveBoardHandler::Play(bool startInAutoMode) {
    TreasureCavePopup* popup = _deps.popups.GetOrLoad<TreasureCavePopup>();
    _visit.cave = popup;
    if (!popup) co_return;
    TreasureHuntCaveService::CaveBoard built = _deps.cave.BuildCaveBoardData();
    _deps.cave.SetCaveBoardData(std::move(built.collectiblePositions), std::move(built.cellRewards),
                                std::move(built.colorBigPrize));
    _cells = std::move(built.cells);
    EventBoardView& view = popup->Board();
    view.SetFilming(true);
    _visit.ApplyTheme(view, _visit.Theme().caveBoardBehindBackground);
    view.Build(_visit.ToViewCells(_cells));
    TreasureHuntVisit::PlaceMarker(view, _deps.cave.GetCaveCurrentPosition());
    _done = false;

    std::vector<SeedDisplayItem> seeds;
    const auto counts = _deps.cave.GetCollectedSeedCounts();
    for (const std::string& color : _deps.cave.GetUniqueCollectibleColors()) {
        SeedDisplayItem seed{color, _visit.CellSprites().GetCellTypeIcon(color)};
        if (const std::optional<RewardItem> prize = _deps.cave.TryGetColorBigPrize(color))
            seed.prize = _visit.RewardData(*prize);
        const auto found = std::ranges::find(counts, color, &std::pair<std::string, int>::first);
        seed.collected = found == counts.end() ? 0 : found->second;
        seeds.push_back(std::move(seed));
    }
    TaskScope& scope = _visit.scope;
    const Future<bool> shown = scope.Spawn(popup->ShowUntilClosed({
        .ThemeKey = _visit.ThemeKey(),
        .controls =
            {
                .session = &_deps.session,
                .getTimeRemaining = [&feature = _deps.feature] { return feature.GetTimeStatus(); },
                .onMove = scope.Bind(this, &TreasureHuntCaveBoardHandler::HandleMoveClicked),
                .onMagicMove = scope.Bind(_buttons.magicMove),
                .onAutoModeChanged = scope.Bind(_buttons.autoModeChanged),
                .onCell = scope.Bind(this, &TreasureHuntCaveBoardHandler::ShowCellInfo),
            },
        .seeds = std::move(seeds),
        .onInfo = scope.Bind(_buttons.info),
    }));
    popup->Controls().ShowMagicCount(_deps.data.GetDisplayMagicShearCount());
    // The cave is over when its lap is finished, at once, or when its popup has closed.
    _over = TaskSource<>();
    const TaskSource<> over = _over;
    scope.Spawn(ClearWhenClosed(shown, &view, over));
    _visit.inCave = true;
    // Told either way, so that the trail hears the mode the cave starts in.
    popup->Controls().SetAutoMode(startInAutoMode);
    co_await over;
    _visit.inCave = false;
    // The player left the cave: the whole trail closes, and the cave waits for the next visit.
    if (!_done && !_visit.Closed()) {
        _deps.data.ClearQueues();
        _visit.CloseAll();
    }
}

// The cave's board is cleared only once its popup is out of sight, also when the trail has moved on before that.
Task<> TreasureHuntCaveBoardHandler::ClearWhenClosed(Future<bool> shown, EventBoardView* view, TaskSource<> over) {
    co_await shown;
    view->Clear();
    view->SetFilming(false);
    over.Complete();
}

Task<> TreasureHuntCaveBoardHandler::HandleMoveClicked() {
    if (!_visit.cave) co_return;
    if (TrailMoveControls& controls = _visit.cave->Controls(); controls.IsAutoMode()) {
        controls.SetAutoMode(false);
        co_return;
    }
    co_await MoveCave();
}

Task<> TreasureHuntCaveBoardHandler::MoveCave() {
    if (!_visit.inCave || _moving || _visit.Closed()) co_return;
    const MoveResult result = _deps.cave.TryCaveMove();
    if (result.Status != MoveStatus::Success) {
        _visit.cave->Controls().SetAutoMode(false);
        co_return;
    }
    co_await PlayMove(result, true);
}

Task<> TreasureHuntCaveBoardHandler::PlayMove(MoveResult result, bool roll) {
    Guard moving = Guard::Raise(_moving);
    const std::optional<std::string> seed = _deps.cave.TryGetCollectibleColor(result.ToPosition);
    const MoveOutcome outcome = _deps.cave.FinishMove(result);
    _visit.LogLanding(result, !roll, true);
    TreasureCavePopup& popup = *_visit.cave;
    TrailMoveControls& controls = popup.Controls();
    controls.SetInputBlocked(true);
    Guard unblock([this] {
        if (_visit.inCave) _visit.cave->Controls().SetInputBlocked(false);
    });
    const auto gone = [this] { return _visit.Closed() || !_visit.inCave; };
    if (roll) co_await controls.PlayDirectionRoll(result.Direction);
    if (gone()) co_return;
    // The roll takes its blocker down as it ends; the move puts it back up until the move is over.
    controls.SetInputBlocked(true);
    co_await _visit.StepMarker(&popup.Board(), &_cells, result.ToPosition);
    if (gone()) co_return;
    if (seed) {
        GameLogger::Log(TreasureHuntVisit::Tag, "[ForestTrail] Cave collected {} at ({},{})", *seed,
                        result.ToPosition.x, result.ToPosition.y);
        EventBoardView& view = popup.Board();
        co_await popup.AnimateSeedCollect(*seed, view.StudioToScreen(view.CellPoint(result.ToPosition)));
        if (gone()) co_return;
    }
    if (!outcome.ReachedEnd) {
        // The move is over before the next one starts, which raises the blocker again at once.
        moving.Release();
        unblock.Release();
        // A magic move starts no other; auto play goes on after a rolled one.
        if (roll && controls.IsAutoMode()) _visit.scope.Spawn(MoveCave());
        co_return;
    }
    _visit.Reveal(true, popup.Board(), _cells, outcome.RevealPositions);
    const bool wasAuto = controls.IsAutoMode();
    co_await _visit.scope.GetScheduler().Delay(0.5f);
    if (gone()) co_return;
    co_await _visit.ShowRewards(outcome.GrantedRewards, wasAuto);
    _deps.data.DrainQueuesAndNotify();
    if (gone()) co_return;
    // Finishing the cave hands back to the main board; only leaving it closes the trail.
    _done = true;
    _visit.autoMode = wasAuto;
    popup.Hide();
    // The main board takes over as the popup starts to hide, not once it is gone.
    _over.Complete();
}

void TreasureHuntCaveBoardHandler::ShowCellInfo(CellPosition position, Vec2 screen) {
    if (!_moving && !_visit.cave->Controls().IsAutoMode()) _visit.ShowCellInfo(true, _cells, position, screen);
}

} // namespace vg
