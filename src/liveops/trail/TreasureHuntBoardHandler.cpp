#include "liveops/trail/TreasureHuntBoardHandler.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/trail/ForestTrailAnalytics.h"
#include "liveops/trail/TreasureCavePopup.h"
#include "liveops/trail/TreasureHuntCaveBoardHandler.h"
#include "liveops/trail/TreasureHuntCaveService.h"
#include "liveops/trail/TreasureHuntExchangeFlow.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntMagicMovePopup.h"
#include "liveops/trail/TreasureHuntMessages.h"
#include "liveops/trail/TreasureHuntMilestoneService.h"
#include "liveops/trail/TreasureHuntPopup.h"
#include "liveops/trail/TreasureHuntQuestService.h"
#include "liveops/trail/TreasureHuntSettleHandler.h"
#include "liveops/trail/TreasureHuntSideFlows.h"
#include "liveops/trail/TreasureHuntThemes.h"
#include "liveops/trail/TreasureHuntVisit.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = TreasureHuntVisit::Tag;

} // namespace

TreasureHuntBoardHandler::TreasureHuntBoardHandler(Deps deps)
    : _deps(deps), _visit(deps.visit.Create(static_cast<TaskScope&>(*this))) {
    _visit->refreshPanels = [this] { RefreshPanels(); };
    _cave = deps.caveBoard.Create(*_visit, TreasureHuntCaveBoardHandler::Buttons{
                                               .magicMove = [this] { return ShowMagicMove(true); },
                                               .autoModeChanged = [this](bool on) { HandleAutoModeChanged(on, true); },
                                               .info = [this] { return _side->ShowInfo(); },
                                           });
    _exchange = deps.exchange.Create(*_visit);
    _side = deps.side.Create(*_visit);
}

TreasureHuntBoardHandler::~TreasureHuntBoardHandler() = default;

SeededRandomService TreasureHuntBoardHandler::CreateRng() const {
    // The season's moves have drawn this many values so far: the visit goes on with the next.
    const TreasureHuntData& saved = _deps.data.GetData();
    SeededRandomService rng(saved.seed);
    rng.Skip(saved.totalPlayerMoveCount);
    GameLogger::Log(Tag, "[ForestTrail] RNG initialized with seed {0}, skipped {1}", saved.seed,
                    saved.totalPlayerMoveCount);
    return rng;
}

Task<> TreasureHuntBoardHandler::Execute() {
    if (!_deps.feature.IsActive()) co_return;
    TreasureHuntVisit& visit = *_visit;
    visit.main = _deps.popups.GetOrLoad<TreasureHuntPopup>();
    if (!visit.main) co_return;
    TreasureHuntPopup& main = *visit.main;
    _deps.board.Initialize(_deps.feature.ConfigOrFallback(), CreateRng());
    const TreasureHuntEventConfig& config = _deps.board.Config();
    _deps.cave.Initialize(config, _deps.board.Rng());
    if (config.boardColumns != TreasureHuntVisit::DrawnColumns || config.boardRows != TreasureHuntVisit::DrawnRows)
        GameLogger::LogWarning(Tag, "[ForestTrail] The record's board is {}x{}; the trail draws {}x{}",
                               config.boardColumns, config.boardRows, TreasureHuntVisit::DrawnColumns,
                               TreasureHuntVisit::DrawnRows);
    // The state itself is watched: the end is announced only to a season that was running when the session began.
    Keep(_deps.feature.OnEventStateChanged.Subscribe(Bind([this](LiveOpState state) {
        if (state != LiveOpState::Active) OnEventEnded();
    })));
    Keep(_deps.data.OnDataChanged.Subscribe(Bind([this] {
        GameLogger::Log(Tag, "[ForestTrail] Data changed — baskets: {0}, shears: {1}, magic: {2}",
                        _deps.data.GetDisplayEventPoints(), _deps.data.GetDisplayShearCount(),
                        _deps.data.GetDisplayMagicShearCount());
        RefreshPanels();
    })));
    // A jump to the shop, such as from the popup that asks for gems, closes the trail.
    Keep(_deps.router.Subscribe<ScrollToShopSectionCommand>(Bind([this] { _visit->CloseAll(); })));
    Keep(_deps.board.OnCavePending.Subscribe(Bind(this, &TreasureHuntBoardHandler::HandleCavePending)));

    if (_deps.cave.HasIncompleteCave()) {
        _deps.trailEvents.LogOpen(true);
        co_await _cave->Play(false);
    } else {
        _deps.trailEvents.LogOpen(false);
    }
    if (!visit.Closed()) {
        EventBoardView& view = main.Board();
        view.SetFilming(true);
        visit.ApplyTheme(view, visit.Theme().boardBackground);
        RefreshMainBoard();
        const TrailMoveControlsData controls{
            .session = &_deps.session,
            .getTimeRemaining = [&feature = _deps.feature] { return feature.GetTimeStatus(); },
            .onMove = Bind(this, &TreasureHuntBoardHandler::HandleMoveClicked),
            .onMagicMove = Bind([this] { return ShowMagicMove(false); }),
            .onAutoModeChanged = Bind([this](bool on) { HandleAutoModeChanged(on, false); }),
            .onCell = Bind([this](CellPosition cell, Vec2 screen) {
                if (!_moving && !_visit->main->Controls().IsAutoMode())
                    _visit->ShowCellInfo(false, _mainCells, cell, screen);
            }),
        };
        const Future<bool> shown = Spawn(main.ShowUntilClosed({
            .ThemeKey = _deps.board.ActiveThemeKey(),
            .magicShearIcon = visit.CurrencyIcon(Reward::EventMagicForestCurrency(1)),
            .controls = controls,
            .onExchange = Bind([this] { return _exchange->ShowExchange(); }),
            .onBuyShears = Bind([this] { return _side->BuyShears(false); }),
            .onTasks = Bind([this] { return _side->ShowTasks(); }),
            .onInfo = Bind([this] { return _side->ShowInfo(); }),
            .onMilestone = Bind([this](int) { return ClaimMilestones(); }),
        }));
        RefreshPanels();
        // Told either way, as the cave does; auto play chosen in a cave that the visit began with goes on here.
        main.Controls().SetAutoMode(visit.autoMode);
        GameLogger::Log(Tag, "[ForestTrail] Board shown ({0}x{1})", config.boardColumns, config.boardRows);
        co_await shown;
        if (!visit.Closed()) _deps.trailEvents.LogClose(false);
    }
    visit.MarkClosed();
    visit.CloseSidePopups();
    _deps.data.ClearQueues();
    main.Board().Clear();
    main.Board().SetFilming(false);
}

void TreasureHuntBoardHandler::RefreshMainBoard() {
    _deps.board.EnsurePlayerStartPosition();
    _mainCells = _deps.board.BuildBoardData();
    EventBoardView& view = _visit->main->Board();
    view.Build(_visit->ToViewCells(_mainCells));
    TreasureHuntVisit::PlaceMarker(view, _deps.board.GetMainBoardPosition());
}

void TreasureHuntBoardHandler::RefreshPanels() {
    TreasureCavePopup* cave = _visit->cave;
    if (cave && cave->IsShowing()) cave->Controls().ShowMagicCount(_deps.data.GetDisplayMagicShearCount());
    TreasureHuntPopup* main = _visit->main;
    if (!main || !main->IsShowing()) return;
    main->UpdateCounts(_deps.data.GetDisplayEventPoints(), _deps.data.GetDisplayShearCount(),
                       _deps.data.GetDisplayMagicShearCount());
    std::vector<TreasureHuntMilestoneStepModel> steps;
    const auto& config = _deps.milestones.GetSteps();
    for (int i = 0; i < static_cast<int>(config.size()); ++i) {
        steps.push_back(
            {i, config[i].pointsRequired, _deps.milestones.GetState(i), _visit->RewardData(config[i].reward)});
    }
    main->ShowMilestones(steps, _deps.data.GetData().totalShearsSpent);
    main->SetTaskNotification(_deps.quests.GetClaimableCount() > 0 || !_deps.data.IsAdWatchedToday());
}

void TreasureHuntBoardHandler::HandleCavePending() {
    // The cave is under way from here on, so that a close or a kill before it shows still leads into it.
    _deps.cave.InitCave();
    _deps.cave.BuildCaveBoardData();
}

Task<> TreasureHuntBoardHandler::HandleMoveClicked() {
    if (_visit->Closed() || !_visit->main) co_return;
    if (TrailMoveControls& controls = _visit->main->Controls(); controls.IsAutoMode()) {
        controls.SetAutoMode(false);
        co_return;
    }
    co_await MovePlayer();
}

Task<> TreasureHuntBoardHandler::MovePlayer() {
    if (_moving || _visit->Closed() || !_visit->main->IsShowing()) co_return;
    const MoveResult result = _deps.board.TryMove();
    if (result.Status != MoveStatus::Success) {
        // A failed move always ends auto play before anything is offered.
        _visit->main->Controls().SetAutoMode(false);
        if (result.Status == MoveStatus::NotEnoughShears) co_await _side->BuyShears(false);
        co_return;
    }
    co_await PlayMainMove(result, true);
}

Task<> TreasureHuntBoardHandler::PlayMainMove(MoveResult result, bool roll) {
    Guard moving = Guard::Raise(_moving);
    const MoveOutcome outcome = _deps.board.FinishMove(result);
    TreasureHuntVisit& visit = *_visit;
    visit.LogLanding(result, !roll, false);
    TreasureHuntPopup& main = *visit.main;
    TrailMoveControls& controls = main.Controls();
    controls.SetInputBlocked(true);
    Guard unblock([this] {
        const bool open = !_visit->Closed() && _visit->main->IsShowing();
        if (!_visit->Closed()) _visit->main->Controls().SetInputBlocked(false);
        GameLogger::Log(Tag, "[ForestTrail] AnimateMove finally — isAutoMode: {0}, popup: {1}",
                        open ? fmt::format("{}", _visit->main->Controls().IsAutoMode()) : std::string(), open);
    });
    if (roll) co_await controls.PlayDirectionRoll(result.Direction);
    if (visit.Closed()) co_return;
    // The roll takes its blocker down as it ends; the move puts it back up until the move is over.
    controls.SetInputBlocked(true);
    co_await visit.StepMarker(&main.Board(), &_mainCells, result.ToPosition);
    if (visit.Closed()) co_return;
    if (outcome.ReachedEnd) {
        visit.Reveal(false, main.Board(), _mainCells, outcome.RevealPositions);
        co_await visit.ShowRewards(outcome.GrantedRewards, controls.IsAutoMode());
        if (visit.Closed()) co_return;
        _deps.data.DrainQueuesAndNotify();
        if (outcome.ShouldOpenCave) {
            co_await main.PlayCaveTransition();
            if (visit.Closed()) co_return;
            main.HideCaveTransition();
            // The board stays open behind the cave: closing it would end the visit.
            main.SetDormant(true);
            co_await _cave->Play(visit.autoMode);
            if (visit.Closed()) co_return;
            main.SetDormant(false);
            GameLogger::Log(Tag, "[ForestTrail] Cave done — _isAutoMode: {}", visit.autoMode);
            controls.SetAutoMode(visit.autoMode);
        }
        RefreshMainBoard();
        GameLogger::Log(Tag, "[ForestTrail] New lap started, lap: {0}", _deps.data.GetData().lapCount);
    }
    // The move is over before the next one starts, which raises the blocker again at once.
    moving.Release();
    unblock.Release();
    if (controls.IsAutoMode()) Spawn(MovePlayer());
}

void TreasureHuntBoardHandler::HandleAutoModeChanged(bool on, bool inCave) {
    bool& autoMode = _visit->autoMode;
    // Every report is told, also one that keeps the mode it found, as after a cave played on auto.
    GameLogger::Log(Tag, "[ForestTrail] AutoMode changed: {} → {}", autoMode, on);
    autoMode = on;
    if (!on) return;
    if (inCave)
        Spawn(_cave->MoveCave());
    else
        Spawn(MovePlayer());
}

Task<> TreasureHuntBoardHandler::ShowMagicMove(bool inCave) {
    if ((inCave ? _cave->Moving() : _moving) || _visit->Closed()) co_return;
    const std::vector<MoveDirection> directions =
        inCave ? _deps.cave.GetValidDirections() : _deps.board.GetValidDirections();
    // The way is chosen first, with or without magic shears: one who has none is offered them for that way.
    if (directions.empty()) co_return;
    auto* popup = _deps.popups.GetOrLoad<TreasureHuntMagicMovePopup>();
    if (!popup) co_return;
    _visit->Track(popup);
    _magicChoice.reset();
    co_await popup->ShowUntilClosed(
        {directions, _deps.board.ActiveThemeKey(), Bind([this](MoveDirection chosen) { _magicChoice = chosen; })});
    const std::optional<MoveDirection> chosen = std::exchange(_magicChoice, std::nullopt);
    if (!chosen || _visit->Closed() || (inCave ? _cave->Moving() || !_visit->inCave : _moving)) co_return;
    const MoveResult result = inCave ? _deps.cave.TryCaveMoveWithDirection(*chosen) : _deps.board.TryMagicMove(*chosen);
    if (result.Status == MoveStatus::NotEnoughShears) co_await _side->BuyShears(true);
    if (result.Status != MoveStatus::Success) co_return;
    if (inCave)
        co_await _cave->PlayMove(result, false);
    else
        co_await PlayMainMove(result, false);
}

Task<> TreasureHuntBoardHandler::ClaimMilestones() {
    std::vector<Reward> granted = ClaimReachedMilestones(_deps.milestones, _deps.trailEvents);
    RefreshPanels();
    co_await _visit->ShowRewards(std::move(granted), false);
}

void TreasureHuntBoardHandler::OnEventEnded() {
    _deps.router.Publish(TreasureHuntEventEndedCommand{});
    _visit->CloseAll();
}

} // namespace vg
