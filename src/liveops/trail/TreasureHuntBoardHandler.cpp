#include "liveops/trail/TreasureHuntBoardHandler.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "data/events/ILiveopsService.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "engine/animation/Animator.h"
#include "engine/world/SpriteRenderer.h"
#include "liveops/trail/ForestTrailAnalytics.h"
#include "liveops/trail/TreasureCavePopup.h"
#include "liveops/trail/TreasureHuntCaveService.h"
#include "liveops/trail/TreasureHuntExchange.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntMagicMovePopup.h"
#include "liveops/trail/TreasureHuntMilestoneService.h"
#include "liveops/trail/TreasureHuntPopup.h"
#include "liveops/trail/TreasureHuntQuestService.h"
#include "liveops/trail/TreasureHuntThemes.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/kit/rewards/RewardPopup.h"
#include "meta/model/rewards/RewardSource.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace vg {
namespace {

std::string Amount(int amount) { return amount > 1 ? fmt::format("{}", amount) : std::string(); }

BoardCellData* FindCell(std::vector<BoardCellData>& cells, CellPosition position) {
    const auto found = std::ranges::find(cells, position, &BoardCellData::Position);
    return found == cells.end() ? nullptr : &*found;
}

} // namespace

std::vector<EventBoardCell> TreasureHuntBoardHandler::ToViewCells(const std::vector<BoardCellData>& cells) const {
    const TreasureHuntCellSprites& look = _side.Theme().cellSprites;
    std::vector<EventBoardCell> shown;
    for (const BoardCellData& cell : cells) {
        // The grid is drawn at its own size; a bigger record's outer cells stay out of sight.
        if (cell.Position.x >= DrawnColumns || cell.Position.y >= DrawnRows) continue;
        const bool open = cell.IsVisited || cell.IsEndColumn;
        // A bush that the shears went through is cut down to the soil.
        const bool cut = cell.IsVisited && !cell.IsEndColumn && cell.RevealedBackgroundKey == cell.BackgroundKey &&
                         cell.Position.x > 0;
        const std::string background = cut    ? std::string(cell.IsCave ? "CaveSoilTile" : "SoilTile")
                                       : open ? cell.RevealedBackgroundKey
                                              : cell.BackgroundKey;
        EventBoardCell view{cell.Position, look.GetBackgroundSprite(background)};
        if (cell.IsRevealed) {
            if (cell.IsBerry || cell.IsCollectible) {
                const std::string kind = cell.IsBerry ? "Berry" : *cell.CollectibleColor;
                if (!cell.IsVisited) {
                    view.icon = look.GetCellTypeIcon(kind);
                    view.iconSize = look.GetIconSize(kind);
                }
            } else if (cell.Reward && !cell.IsVisited) {
                view.icon = _deps.display.ToRewardItemData(_deps.rewardFactory.Create(*cell.Reward)).face.icon;
                view.amount = Amount(cell.Reward->amount);
            }
        }
        view.collected = cell.IsVisited && cell.Reward.has_value();
        shown.push_back(std::move(view));
    }
    return shown;
}

TreasureHuntBoardHandler::TreasureHuntBoardHandler(Deps deps)
    : _deps(deps),
      _side({deps.popups, deps.feature, deps.board, deps.data, deps.quests, deps.display, deps.rewardFactory,
             deps.grants, deps.rewards, deps.analytics, deps.trailEvents, deps.inventory, deps.ads, deps.sprites,
             deps.themes, deps.tasks, deps.router},
            {*this, [this] { return Closed(); }, [this](Popup* popup) { TrackSide(popup); },
             [this] { RefreshPanels(); }, [this] { CloseAll(); }}) {}

Task<> TreasureHuntBoardHandler::Execute() {
    if (!_deps.feature.IsActive()) co_return;
    _main = _deps.popups.GetOrLoad<TreasureHuntPopup>(PopupKeys::TreasureHuntBoardPopup);
    if (!_main) co_return;
    _deps.board.Initialize(_deps.feature.ConfigOrFallback());
    const TreasureHuntEventConfig& config = _deps.board.Config();
    _deps.cave.Initialize(config, _deps.board.Rng());
    if (config.boardColumns != DrawnColumns || config.boardRows != DrawnRows)
        GameLogger::LogWarning(Tag, "[ForestTrail] The record's board is {}x{}; the trail draws {}x{}",
                               config.boardColumns, config.boardRows, DrawnColumns, DrawnRows);
    // The state itself is watched: the end is announced only to a season that was running when the session began.
    Keep(_deps.feature.OnEventStateChanged.Subscribe(Bind([this](LiveOpState state) {
        if (state != LiveOpState::Active) OnEventEnded();
    })));
    Keep(_deps.data.OnDataChanged.Subscribe(Bind(this, &TreasureHuntBoardHandler::RefreshPanels)));
    // A jump to the shop, such as from the popup that asks for gems, closes the trail.
    Keep(_deps.router.Subscribe<ScrollToShopSectionCommand>(Bind(this, &TreasureHuntBoardHandler::CloseAll)));

    if (_deps.cave.HasIncompleteCave()) {
        _deps.trailEvents.LogOpen(true);
        co_await PlayCave(false);
    } else {
        _deps.trailEvents.LogOpen(false);
    }
    if (!Closed()) {
        EventBoardView& view = _main->Board();
        view.SetFilming(true);
        view.Studio().Find<SpriteRenderer>("backdrop").SetSprite(_side.Theme().boardBackground);
        RefreshMainBoard();
        const TrailMoveControlsData controls{
            .session = &_deps.session,
            .getTimeRemaining = [&feature = _deps.feature] { return feature.GetTimeStatus(); },
            .onMove = Bind(this, &TreasureHuntBoardHandler::MovePlayer),
            .onMagicMove = Bind([this] { return ShowMagicMove(false); }),
            .onAutoModeChanged = Bind([this](bool on) { HandleAutoModeChanged(on, false); }),
            .onCell = Bind([this](CellPosition cell, Vec2 screen) { HandleCell(cell, screen, false); }),
        };
        const Future<bool> shown = Spawn(_main->ShowUntilClosed({
            .ThemeKey = _deps.board.ActiveThemeKey(),
            .shearIcon = _side.CurrencyIcon(Reward::EventForestCurrency(1)),
            .magicShearIcon = _side.CurrencyIcon(Reward::EventMagicForestCurrency(1)),
            .pointsIcon = _side.CurrencyIcon(Reward::EventForestPoint(1)),
            .controls = controls,
            .onExchange = Bind([this] { return _side.ShowExchange(); }),
            .onBuyShears = Bind([this] { return _side.BuyShears(false); }),
            .onTasks = Bind([this] { return _side.ShowTasks(); }),
            .onInfo = Bind([this] { return _side.ShowInfo(); }),
            .onMilestone = Bind([this](int) { return ClaimMilestones(); }),
        }));
        RefreshPanels();
        GameLogger::Log(Tag, "[ForestTrail] Board shown ({}x{})", config.boardColumns, config.boardRows);
        co_await shown;
        if (!_closing) _deps.trailEvents.LogClose(false);
    }
    _closing = true;
    CloseSidePopups();
    _deps.data.ClearQueues();
    _main->Board().Clear();
    _main->Board().SetFilming(false);
}

void TreasureHuntBoardHandler::RefreshMainBoard() {
    _deps.board.EnsurePlayerStartPosition();
    _mainCells = _deps.board.BuildBoardData();
    EventBoardView& view = _main->Board();
    view.Build(ToViewCells(_mainCells));
    view.PlaceToken(_deps.board.GetMainBoardPosition());
    if (auto* clips = view.Token().TryGetInChildren<Animator>()) clips->Play("Idle");
}

void TreasureHuntBoardHandler::RefreshPanels() {
    if (_cavePopup && _cavePopup->IsShowing())
        _cavePopup->Controls().ShowMagicCount(_deps.data.GetDisplayMagicShearCount());
    if (!_main || !_main->IsShowing()) return;
    _main->UpdateCounts(_deps.data.GetDisplayEventPoints(), _deps.data.GetDisplayShearCount(),
                        _deps.data.GetDisplayMagicShearCount());
    std::vector<TreasureHuntMilestoneStepModel> steps;
    const auto& config = _deps.milestones.GetSteps();
    for (int i = 0; i < static_cast<int>(config.size()); ++i) {
        steps.push_back({i, config[i].pointsRequired, _deps.milestones.GetState(i),
                         _deps.display.ToRewardItemData(_deps.rewardFactory.Create(config[i].reward))});
    }
    _main->ShowMilestones(steps, _deps.data.GetData().totalShearsSpent);
    _main->SetTaskNotification(_deps.quests.GetClaimableCount() > 0 || !_deps.data.IsAdWatchedToday());
}

Task<> TreasureHuntBoardHandler::MovePlayer() {
    if (_moving || Closed() || !_main->IsShowing()) co_return;
    const MoveResult result = _deps.board.TryMove();
    if (result.Status != MoveStatus::Success) {
        // A failed move always ends auto play before anything is offered.
        _main->Controls().SetAutoMode(false);
        if (result.Status == MoveStatus::NotEnoughShears) co_await _side.BuyShears(false);
        co_return;
    }
    co_await PlayMainMove(result, true);
}

Task<> TreasureHuntBoardHandler::PlayMainMove(MoveResult result, bool roll) {
    Guard moving = Guard::Raise(_moving);
    const MoveOutcome outcome = _deps.board.FinishMove(result);
    // The cave is under way from here on, so that a close or a kill before it shows still leads into it.
    if (outcome.ShouldOpenCave) {
        _deps.cave.InitCave();
        _deps.cave.BuildCaveBoardData();
    }
    LogLanding(result, !roll, false);
    TrailMoveControls& controls = _main->Controls();
    controls.SetInputBlocked(true);
    const Guard unblock([this] {
        if (!Closed()) _main->Controls().SetInputBlocked(false);
    });
    if (roll) co_await controls.PlayDirectionRoll(result.Direction);
    if (Closed()) co_return;
    co_await StepMarker(false, result.ToPosition);
    if (Closed()) co_return;
    if (outcome.ReachedEnd) {
        co_await Reveal(false, outcome.RevealPositions);
        if (Closed()) co_return;
        co_await ShowRewards(outcome.GrantedRewards, controls.IsAutoMode());
        if (Closed()) co_return;
        _deps.data.DrainQueuesAndNotify();
        if (outcome.ShouldOpenCave) {
            co_await _main->PlayCaveTransition();
            if (Closed()) co_return;
            _main->HideCaveTransition();
            // The board stays open behind the cave: closing it would end the visit.
            _main->SetDormant(true);
            co_await PlayCave(_isAutoMode);
            if (Closed()) co_return;
            _main->SetDormant(false);
            GameLogger::Log(Tag, "[ForestTrail] Cave done — _isAutoMode: {}", _isAutoMode);
            controls.SetAutoMode(_isAutoMode);
        }
        RefreshMainBoard();
        GameLogger::Log(Tag, "[ForestTrail] New lap started, lap: {}", _deps.data.GetData().lapCount);
    }
    moving.Release();
    if (controls.IsAutoMode()) Spawn(MovePlayer());
}

Task<> TreasureHuntBoardHandler::StepMarker(bool cave, CellPosition to) {
    EventBoardView& view = cave ? _cavePopup->Board() : _main->Board();
    std::vector<BoardCellData>& cells = cave ? _caveCells : _mainCells;
    _deps.router.Publish(PlaySfxEvent{SfxId::ShearCut, AudioConstants::SfxMedium});
    co_await view.StepToken(to, StepSeconds);
    if (auto* clips = view.Token().TryGetInChildren<Animator>()) clips->Play("Idle");
    BoardCellData* cell = FindCell(cells, to);
    if (!cell) co_return;
    cell->IsVisited = true;
    cell->IsRevealed = true;
    const std::vector<EventBoardCell> shown = ToViewCells({*cell});
    if (!shown.empty()) co_await view.FlipCell(shown.front(), 0, 0.2f);
}

Task<> TreasureHuntBoardHandler::Reveal(bool cave, std::vector<CellPosition> positions) {
    EventBoardView& view = cave ? _cavePopup->Board() : _main->Board();
    std::vector<BoardCellData>& cells = cave ? _caveCells : _mainCells;
    for (const CellPosition& position : positions) {
        BoardCellData* cell = FindCell(cells, position);
        if (!cell) continue;
        // What lay under the berry or the seed shows, marked as paid.
        const std::optional<RewardItem> reward =
            cave ? _deps.cave.TryGetCaveCellReward(position) : _deps.board.TryGetCellReward(position);
        std::vector<EventBoardCell> shown = ToViewCells({*cell});
        if (shown.empty()) continue;
        if (reward) {
            shown.front().icon = _deps.display.ToRewardItemData(_deps.rewardFactory.Create(*reward)).face.icon;
            shown.front().amount = Amount(reward->amount);
        }
        shown.front().collected = true;
        Spawn(view.FlipCell(shown.front(), 0, 0.3f));
    }
    if (!positions.empty()) co_await GetScheduler().Delay(0.4f);
}

Task<> TreasureHuntBoardHandler::ShowRewards(std::vector<Reward> granted, bool autoClose) {
    if (granted.empty()) co_return;
    // Auto play goes on: the rewards show for a moment and put themselves away.
    if (autoClose)
        co_await _deps.autoRewards.Create()->Execute(std::move(granted));
    else
        co_await _deps.rewards.Create()->Execute(std::move(granted));
}

Task<> TreasureHuntBoardHandler::PlayCave(bool startInAutoMode) {
    _cavePopup = _deps.popups.GetOrLoad<TreasureCavePopup>(PopupKeys::TreasureCavePopup);
    if (!_cavePopup) co_return;
    _caveCells = _deps.cave.BuildCaveBoardData();
    EventBoardView& view = _cavePopup->Board();
    view.SetFilming(true);
    view.Studio().Find<SpriteRenderer>("backdrop").SetSprite(_side.Theme().caveBoardBehindBackground);
    view.Build(ToViewCells(_caveCells));
    view.PlaceToken(_deps.cave.GetCaveCurrentPosition());
    _caveDone = false;

    std::vector<SeedDisplayItem> seeds;
    const auto counts = _deps.cave.GetCollectedSeedCounts();
    for (const std::string& color : _deps.cave.GetUniqueCollectibleColors()) {
        SeedDisplayItem seed{color, _side.Theme().cellSprites.GetCellTypeIcon(color)};
        if (const std::optional<RewardItem> prize = _deps.cave.TryGetColorBigPrize(color))
            seed.prize = _deps.display.ToRewardItemData(_deps.rewardFactory.Create(*prize));
        const auto found = std::ranges::find(counts, color, &std::pair<std::string, int>::first);
        seed.collected = found == counts.end() ? 0 : found->second;
        seeds.push_back(std::move(seed));
    }
    const Future<bool> shown = Spawn(_cavePopup->ShowUntilClosed({
        .ThemeKey = _deps.board.ActiveThemeKey(),
        .magicShearIcon = _side.CurrencyIcon(Reward::EventMagicForestCurrency(1)),
        .controls =
            {
                .session = &_deps.session,
                .getTimeRemaining = [&feature = _deps.feature] { return feature.GetTimeStatus(); },
                .onMove = Bind(this, &TreasureHuntBoardHandler::MoveCave),
                .onMagicMove = Bind([this] { return ShowMagicMove(true); }),
                .onAutoModeChanged = Bind([this](bool on) { HandleAutoModeChanged(on, true); }),
                .onCell = Bind([this](CellPosition cell, Vec2 screen) { HandleCell(cell, screen, true); }),
            },
        .seeds = std::move(seeds),
        .onInfo = Bind([this] { return _side.ShowInfo(); }),
    }));
    _cavePopup->Controls().ShowMagicCount(_deps.data.GetDisplayMagicShearCount());
    _inCave = true;
    if (startInAutoMode) _cavePopup->Controls().SetAutoMode(true);
    co_await shown;
    _inCave = false;
    view.Clear();
    view.SetFilming(false);
    // The player left the cave: the whole trail closes, and the cave waits for the next visit.
    if (!_caveDone && !Closed()) {
        _deps.data.ClearQueues();
        CloseAll();
    }
}

Task<> TreasureHuntBoardHandler::MoveCave() {
    if (!_inCave || _caveMoving || Closed()) co_return;
    const MoveResult result = _deps.cave.TryCaveMove();
    if (result.Status != MoveStatus::Success) {
        _cavePopup->Controls().SetAutoMode(false);
        co_return;
    }
    co_await PlayCaveMove(result, true);
}

Task<> TreasureHuntBoardHandler::PlayCaveMove(MoveResult result, bool roll) {
    Guard moving = Guard::Raise(_caveMoving);
    const std::optional<std::string> seed = _deps.cave.TryGetCollectibleColor(result.ToPosition);
    const MoveOutcome outcome = _deps.cave.FinishMove(result);
    LogLanding(result, !roll, true);
    TrailMoveControls& controls = _cavePopup->Controls();
    controls.SetInputBlocked(true);
    const Guard unblock([this] {
        if (_inCave) _cavePopup->Controls().SetInputBlocked(false);
    });
    if (roll) co_await controls.PlayDirectionRoll(result.Direction);
    if (Closed() || !_inCave) co_return;
    co_await StepMarker(true, result.ToPosition);
    if (Closed() || !_inCave) co_return;
    if (seed) {
        GameLogger::Log(Tag, "[ForestTrail] Cave collected {} at ({},{})", *seed, result.ToPosition.x,
                        result.ToPosition.y);
        EventBoardView& view = _cavePopup->Board();
        co_await _cavePopup->AnimateSeedCollect(*seed, view.StudioToScreen(view.CellPoint(result.ToPosition)));
        if (Closed() || !_inCave) co_return;
    }
    if (!outcome.ReachedEnd) {
        moving.Release();
        if (controls.IsAutoMode()) Spawn(MoveCave());
        co_return;
    }
    co_await Reveal(true, outcome.RevealPositions);
    const bool wasAuto = controls.IsAutoMode();
    co_await GetScheduler().Delay(0.5f);
    if (Closed() || !_inCave) co_return;
    co_await ShowRewards(outcome.GrantedRewards, wasAuto);
    _deps.data.DrainQueuesAndNotify();
    if (Closed() || !_inCave) co_return;
    // Finishing the cave hands back to the main board; only leaving it closes the trail.
    _caveDone = true;
    _isAutoMode = wasAuto;
    _cavePopup->Hide();
}

void TreasureHuntBoardHandler::HandleAutoModeChanged(bool on, bool inCave) {
    if (on != _isAutoMode) GameLogger::Log(Tag, "[ForestTrail] AutoMode changed: {} → {}", _isAutoMode, on);
    _isAutoMode = on;
    if (!on) return;
    if (inCave)
        Spawn(MoveCave());
    else
        Spawn(MovePlayer());
}

Task<> TreasureHuntBoardHandler::ShowMagicMove(bool inCave) {
    if ((inCave ? _caveMoving : _moving) || Closed()) co_return;
    const std::vector<MoveDirection> directions =
        inCave ? _deps.cave.GetValidDirections() : _deps.board.GetValidDirections();
    if (directions.empty()) co_return;
    if (_deps.data.GetData().magicBladeCount < 1) {
        co_await _side.BuyShears(true);
        co_return;
    }
    auto* popup = _deps.popups.GetOrLoad<TreasureHuntMagicMovePopup>(PopupKeys::TreasureHuntMagicMovePopup);
    if (!popup) co_return;
    TrackSide(popup);
    _magicChoice.reset();
    co_await popup->ShowUntilClosed(
        {directions, _deps.board.ActiveThemeKey(), Bind([this](MoveDirection chosen) { _magicChoice = chosen; })});
    const std::optional<MoveDirection> chosen = std::exchange(_magicChoice, std::nullopt);
    if (!chosen || Closed() || (inCave ? _caveMoving || !_inCave : _moving)) co_return;
    const MoveResult result = inCave ? _deps.cave.TryCaveMoveWithDirection(*chosen) : _deps.board.TryMagicMove(*chosen);
    if (result.Status == MoveStatus::NotEnoughShears) co_await _side.BuyShears(true);
    if (result.Status != MoveStatus::Success) co_return;
    if (inCave)
        co_await PlayCaveMove(result, false);
    else
        co_await PlayMainMove(result, false);
}

void TreasureHuntBoardHandler::HandleCell(CellPosition position, Vec2 screen, bool inCave) {
    if (inCave ? _caveMoving : _moving) return;
    const std::vector<BoardCellData>& cells = inCave ? _caveCells : _mainCells;
    const auto found = std::ranges::find(cells, position, &BoardCellData::Position);
    if (found == cells.end()) return;
    const TreasureHuntBoardTheme& theme = _side.Theme();
    if (found->IsBerry && !found->IsVisited) {
        _deps.router.Publish(ShowInfoTooltipCommand{theme.BerryTooltipTitle(), theme.BerryTooltipText(), screen});
        return;
    }
    if (found->IsCollectible && !found->IsVisited) {
        _deps.router.Publish(ShowInfoTooltipCommand{theme.CollectibleTooltipTitle(),
                                                    Loc::Get("TreasureHunt/CollectToEarnBonusRewards"), screen});
        return;
    }
    const std::optional<RewardItem> reward =
        inCave ? _deps.cave.TryGetCaveCellReward(position) : _deps.board.TryGetCellReward(position);
    if (reward && (found->IsEndColumn || found->IsRevealed) && !found->IsBerry && !found->IsCollectible)
        _deps.router.Publish(ShowRewardInfoTooltipCommand{_deps.rewardFactory.Create(*reward), screen});
}

void TreasureHuntBoardHandler::LogLanding(const MoveResult& result, bool magic, bool cave) {
    if (magic)
        _deps.trailEvents.LogMagicLand(result.Direction, result.ToPosition, cave);
    else
        _deps.trailEvents.LogLand(result.Direction, result.ToPosition, cave);
}

std::vector<Reward> TreasureHuntBoardHandler::ClaimReachedMilestones() {
    const auto& steps = _deps.milestones.GetSteps();
    std::vector<int> claimable;
    for (int i = 0; i < static_cast<int>(steps.size()); ++i)
        if (_deps.milestones.GetState(i) == EventMilestoneState::Claimable) claimable.push_back(i);
    std::vector<Reward> granted = _deps.milestones.ClaimAll();
    for (const int i : claimable)
        if (_deps.milestones.GetState(i) == EventMilestoneState::Claimed)
            _deps.trailEvents.LogMilestoneClaim(steps[i].pointsRequired, steps[i].reward.type, steps[i].reward.amount);
    return granted;
}

Task<> TreasureHuntBoardHandler::ClaimMilestones() {
    std::vector<Reward> granted = ClaimReachedMilestones();
    RefreshPanels();
    if (!granted.empty()) co_await _deps.rewards.Create()->Execute(std::move(granted));
}

void TreasureHuntBoardHandler::CloseAll() {
    if (_closing) return;
    _closing = true;
    _deps.trailEvents.LogClose(_inCave);
    CloseSidePopups();
    if (_cavePopup && _cavePopup->IsShowing()) _cavePopup->OnClosePressed();
    if (_main && _main->IsShowing()) _main->OnClosePressed();
}

void TreasureHuntBoardHandler::OnEventEnded() {
    _deps.router.Publish(TreasureHuntEventEndedCommand{});
    CloseAll();
}

void TreasureHuntBoardHandler::TrackSide(Popup* popup) {
    if (std::ranges::find(_sidePopups, popup) == _sidePopups.end()) _sidePopups.push_back(popup);
}

void TreasureHuntBoardHandler::CloseSidePopups() {
    for (Popup* popup : _sidePopups)
        if (popup->IsShowing()) popup->OnClosePressed();
    _sidePopups.clear();
}

Task<> TreasureHuntBoardHandler::Settle() {
    std::vector<Reward> granted = ClaimReachedMilestones();
    if (const TreasureHuntEventConfig* config = _deps.feature.GetActiveConfig()) {
        TreasureHuntExchangeContext context(_deps.data, config->exchangeItems, &_deps.analytics, &_deps.trailEvents);
        EventExchangeService exchange(context);
        const std::vector<RewardItem> bought = SpendLeftoverPoints(exchange);
        std::size_t paidCount = 0;
        if (!bought.empty()) {
            const std::vector<Reward> paid =
                _deps.grants.Grant(_deps.rewardFactory.Create(bought), RewardSource::TreasureHuntExchange);
            granted.insert(granted.end(), paid.begin(), paid.end());
            paidCount = paid.size();
        }
        GameLogger::Log(Tag, "[ForestTrail] Auto-spent event points — {0} rewards granted, {1} points remaining",
                        paidCount, _deps.data.GetData().eventPoints);
    }
    _deps.liveops.TryComplete(TreasureHuntLiveopsService::Type);
    if (!granted.empty()) co_await _deps.rewards.Create()->Execute(std::move(granted));
}

} // namespace vg
