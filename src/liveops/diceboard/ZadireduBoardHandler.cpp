#include "liveops/diceboard/ZadireduBoardHandler.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "base/tasks/When.h"
#include "core/enums/BaseRarity.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/LocKeys.h"
#include "core/text/NumberFormatter.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "liveops/diceboard/BuyDicePopup.h"
#include "liveops/diceboard/MagicDicePopup.h"
#include "liveops/diceboard/MagicDiceRollHandler.h"
#include "liveops/diceboard/ZadireduBoardAnalytics.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduBoardUtil.h"
#include "liveops/diceboard/ZadireduCellLook.h"
#include "liveops/diceboard/ZadireduCellView.h"
#include "liveops/diceboard/ZadireduDicePurchaseHandler.h"
#include "liveops/diceboard/ZadireduInfoPopup.h"
#include "liveops/diceboard/ZadireduJailHandler.h"
#include "liveops/diceboard/ZadireduJailPopup.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/diceboard/ZadireduMessages.h"
#include "liveops/diceboard/ZadireduMilestoneService.h"
#include "liveops/diceboard/ZadireduPlayerController.h"
#include "liveops/diceboard/ZadireduQuestService.h"
#include "liveops/diceboard/ZadireduSideFlows.h"
#include "liveops/diceboard/ZadireduSounds.h"
#include "liveops/diceboard/ZadireduThemes.h"
#include "liveops/events/EventTaskPopup.h"
#include "meta/kit/rewards/RewardCallbacks.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/services/heroes/HeroService.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace vg {
namespace {

using Util = ZadireduBoardUtil;

// The die tumbles, then shows its face, and the token sets off a moment after.
constexpr float DieRollSeconds = 1.5f;
constexpr float DieLandSeconds = 1.5f;
constexpr float AfterDieSeconds = 0.4f;

/// A landing on a gate is reported at the gate, not at the end of its road.
CellPosition LandingOf(const DiceRollResult& result) {
    if (result.VeilgateRoadPath && !result.Path.empty()) return result.Path.back();
    return result.LandedCell.position;
}

/// How much of a kind a roll paid.
int Sum(const std::vector<Reward>& rewards, RewardKind kind) {
    int sum = 0;
    for (const Reward& reward : rewards)
        if (reward.kind == kind) sum += reward.amount;
    return sum;
}

/// The cells of every gate's road, as the token travels them: one at least.
std::vector<CellPosition> RoadCells(const std::vector<ZadireduBoardCell>& layout) {
    std::vector<CellPosition> road;
    for (const ZadireduBoardCell& gate : layout) {
        if (gate.cellType != Util::CellTypeVeilgate) continue;
        int index = Util::FindCellIndex(layout, gate.specialNext);
        for (int left = std::max(gate.veilgateLength, 1); index >= 0 && left > 0; --left) {
            road.push_back(layout[index].position);
            index = Util::FindCellIndex(layout, layout[index].next);
        }
    }
    return road;
}

} // namespace

ZadireduBoardHandler::ZadireduBoardHandler(Deps deps)
    : _deps(deps),
      _jail(deps.jail.Create()),
      _magicDice(deps.magicDice.Create()),
      _purchase(deps.purchase.Create()),
      _side(deps.side.Create(static_cast<TaskScope&>(*this),
                             ZadireduSideFlows::Visit{
                                 .track = [this](Popup* popup) { _sidePopups.push_back(popup); },
                                 .refreshPanels = [this] { RefreshPanels(); },
                                 .leave =
                                     [this] {
                                         ++_visit;
                                         CloseSidePopups();
                                         if (_popup) _popup->OnClosePressed();
                                     },
                             })) {}

ZadireduBoardHandler::~ZadireduBoardHandler() = default;

std::vector<EventBoardCell> ZadireduBoardHandler::BuildCells() const {
    std::vector<EventBoardCell> cells;
    const ZadireduEventConfig* config = _deps.board.Config();
    if (!config) return cells;
    for (const ZadireduBoardCell& cell : config->boardLayout) {
        const bool fragment = cell.cellType == Util::CellTypeFrag;
        const bool collected = fragment && _deps.data.IsFragmentCollected(cell.position);
        EventBoardCell shown;
        if (Util::IsSpecialCell(cell.cellType) || (fragment && !collected)) {
            // A fragment cell shows the fragment of the season, on the fragments' tile.
            shown = SpecialCellLook(_deps.cells, cell.cellType,
                                    fragment ? _deps.board.EffectiveFragmentType() : cell.cellType,
                                    _deps.data.GetStartTileAmount());
        } else if (const std::optional<Reward> reward = _deps.board.TryGetCellReward(cell.position)) {
            shown = RewardCellLook(_deps.cells, *reward, _deps.display.ToRewardItemData(*reward).face,
                                   reward->kind == RewardKind::HeroShard ? _deps.heroes.GetTier(reward->itemId)
                                                                         : HeroTier::Normal);
        }
        // A collected fragment shows the reward lying there; its mark comes only with the finding, until the next
        // redraw. A cell that lays nothing in this lap shows nothing.
        shown.position = cell.position;
        cells.push_back(std::move(shown));
    }
    const Vec2 tile = _popup ? _popup->Board().CellSize() : Vec2{};
    GameLogger::Log(ZadireduBoardService::Tag, "[ZadireduBoard] Built {0} cells, tile size: {1:.2f}x{2:.2f}",
                    cells.size(), tile.x, tile.y);
    return cells;
}

Task<> ZadireduBoardHandler::Execute() {
    if (!_deps.feature.IsActive() || !_deps.board.Config()) co_return;
    _popup = _deps.popups.GetOrLoad<ZadireduPopup>();
    if (!_popup) co_return;
    _deps.board.PrepareBoard();
    EventBoardView& view = _popup->Board();
    view.SetFilming(true);
    const ZadireduBoardThemeSo& theme = _deps.themes.Get(_deps.board.ActiveThemeKey());
    view.Studio().Find<SpriteRenderer>("backdrop").SetSprite(theme.boardBackground);
    view.Studio().Find<SpriteRenderer>("frame").SetSprite(theme.boardFrame);
    ZadireduPlayerController& token = _popup->Token();
    token.ApplyTheme(theme);
    BuildBoard();
    // The token stands where it was left, turned to where it goes next; a crossroads or a gate cut short by a close
    // may have left it hidden.
    _tokenCell = _deps.board.GetCurrentCellPosition();
    token.ShowVisual();
    if (view.FindCell(_tokenCell)) {
        token.PlaceAt(view.CellPoint(_tokenCell));
        if (const CellPosition next = _deps.board.GetNextCellPosition(); view.FindCell(next))
            token.Flip(view.CellPoint(next));
    } else {
        GameLogger::LogError(ZadireduBoardService::Tag, "[ZadireduBoard] No cell found at ({}, {}) for player marker",
                             _tokenCell.x, _tokenCell.y);
    }
    _visitSubscriptions.push_back(
        _deps.feature.OnEventEnded.Subscribe(Bind(this, &ZadireduBoardHandler::OnEventEnded)));
    _visitSubscriptions.push_back(
        _deps.data.OnDataChanged.Subscribe(Bind(this, &ZadireduBoardHandler::HandleDataChanged)));
    // A jump to the shop, as from the offer of gems, leaves the board at once: the visit ends as the popup starts to
    // fade, and the board stays in its picture until the popup is gone.
    _visitSubscriptions.push_back(
        _deps.router.Subscribe<ScrollToShopSectionCommand>(Bind([this](const ScrollToShopSectionCommand&) {
            if (_popup) _popup->Hide();
            HandleClosed();
        })));

    // The panels are filled after the show, which gives the popup its data.
    const Future<bool> shown = Spawn(_popup->ShowUntilClosed(BuildPopupData()));
    RefreshPanels();
    _deps.boardAnalytics.LogOpen();
    GameLogger::Log(ZadireduBoardService::Tag, "[Zadiredu] Board shown with {0} cells",
                    _deps.board.Config()->boardLayout.size());
    // A player who left the board in the jail comes back to its throws.
    if (_deps.board.IsInJail()) Spawn(ResumeJail(_visit));
    // Any other close ends the visit once the popup has gone.
    Spawn([](Handle<ZadireduBoardHandler> handler, Future<bool> hidden) -> Task<> {
        co_await hidden;
        if (handler) handler->HandleClosed();
    }(Handle<ZadireduBoardHandler>(*this), shown));
    co_await _closed;
}

void ZadireduBoardHandler::HandleClosed() {
    if (!_closed.IsPending()) return;
    _deps.boardAnalytics.LogClose();
    ++_visit;
    CloseSidePopups();
    // Whatever a cut short roll still held back is shown as it stands.
    _deps.data.ClearEventPointsQueue();
    _deps.data.ClearDiceQueue();
    _visitSubscriptions.clear();
    if (_popup) {
        _popup->Board().Clear();
        _popup->Board().SetFilming(false);
    }
    _closed.Complete();
}

void ZadireduBoardHandler::BuildBoard() {
    EventBoardView& view = _popup->Board();
    view.Build(BuildCells());
    const auto& layout = _deps.board.Config()->boardLayout;
    const std::vector<CellPosition> road = RoadCells(layout);
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (int i = 0; i < static_cast<int>(layout.size()); ++i) {
        const ZadireduBoardCell& cell = layout[i];
        Node* node = view.FindCell(cell.position);
        if (!node || node->TryGet<ZadireduCellView>()) continue;
        node->Add<ZadireduCellView>(
            view,
            ZadireduCellView::Setup{.position = cell.position,
                                    .cellType = cell.cellType,
                                    .next = cell.next,
                                    .isVeilgateRoad = std::ranges::find(road, cell.position) != road.end()},
            i);
        left = std::min(left, node->LocalPosition().x);
        right = std::max(right, node->LocalPosition().x);
    }
    _popup->Token().SetBoardEdges(left, right);
}

void ZadireduBoardHandler::ShowFragmentCollectedIndicator(CellPosition position) {
    if (const ZadireduCellView* cell = CellView(position); cell && cell->CellType() == Util::CellTypeFrag)
        _popup->Board().FindCell(position)->Find("collected").SetActive(true);
}

ZadireduCellView* ZadireduBoardHandler::CellView(CellPosition position) const {
    Node* node = _popup ? _popup->Board().FindCell(position) : nullptr;
    return node ? node->TryGet<ZadireduCellView>() : nullptr;
}

ZadireduPopupData ZadireduBoardHandler::BuildPopupData() {
    return {
        .theme = _deps.themes.Get(_deps.board.ActiveThemeKey()),
        .getTimeRemaining = [&feature = _deps.feature] { return feature.GetTimeStatus(); },
        .onRoll = Bind(this, &ZadireduBoardHandler::HandleRoll),
        .onMagicRoll = Bind(this, &ZadireduBoardHandler::HandleMagicRoll),
        .onBuy = Bind(this, &ZadireduBoardHandler::HandleBuy),
        .onQuests = Bind([this] { return _side->ShowTasks(); }),
        .onInfo = Bind(this, &ZadireduBoardHandler::HandleInfo),
        .onFragments = Bind([this](Vec2 at) { return HandleFragments(at); }),
        .onMilestone = Bind([this](int index) { return HandleMilestone(index); }),
        .onCell = Bind(this, &ZadireduBoardHandler::HandleCell),
    };
}

void ZadireduBoardHandler::RefreshPanels() {
    if (!_popup || !_popup->IsShowing()) return;
    RefreshCounters();
    RefreshMilestones();
    _popup->ShowFragments(_deps.data.GetCollectedFragmentCount(), _deps.board.TotalFragmentCount(),
                          _deps.board.HasUnclaimedFragmentReward(), _deps.data.IsFragmentRewardClaimed(),
                          _deps.board.IsPrimalFragment());
}

// As the rewards of a roll fly in, only the counters follow, and the milestones when the points they show have
// changed; the fragments' chest waits for the roll to end, so that it tells of no fragment before the token finds it.
void ZadireduBoardHandler::HandleDataChanged() {
    if (!_popup || !_popup->IsShowing()) return;
    RefreshCounters();
    if (_deps.data.GetDisplayEventPoints() != _lastKnownDisplayPoints) RefreshMilestones();
}

void ZadireduBoardHandler::RefreshCounters() {
    _popup->ShowCounters(_deps.data.GetDisplayDiceCount(), _deps.data.GetDisplayMagicDiceCount(),
                         _deps.data.GetDisplayEventPoints());
    _popup->SetQuestNotification(_deps.quests.GetClaimableCount() > 0);
}

void ZadireduBoardHandler::RefreshMilestones() {
    std::vector<ZadireduMilestoneStepModel> steps;
    const auto& config = _deps.milestones.GetSteps();
    const int shownPoints = _lastKnownDisplayPoints = _deps.data.GetDisplayEventPoints();
    for (int i = 0; i < static_cast<int>(config.size()); ++i) {
        steps.push_back({_deps.display.ToRewardItemData(_deps.rewardFactory.Create(config[i].reward)),
                         config[i].pointsRequired, _deps.milestones.GetState(i, shownPoints)});
    }
    _popup->ShowMilestones(steps, shownPoints);
}

Task<> ZadireduBoardHandler::HandleRoll() {
    if (_rolling) co_return;
    if (_deps.data.GetData().diceCount <= 0) {
        co_await BuyDice(false);
        co_return;
    }
    const int pot = _deps.data.GetStartTileAmount();
    DiceRollResult result = _deps.board.TryRollAndMove();
    if (result.Status != DiceRollStatus::Success) co_return;
    _deps.boardAnalytics.LogLand(LandingOf(result));
    co_await PlayRoll(std::move(result), pot, _visit);
}

Task<> ZadireduBoardHandler::HandleMagicRoll() {
    if (_rolling) co_return;
    // The player picks a face first, with or without magic dice: one who has none is offered them for that face.
    if (auto* picker = _deps.popups.GetOrLoad<MagicDicePopup>()) _sidePopups.push_back(picker);
    const MagicDiceRollResult chosen = co_await _magicDice->TryRoll();
    if (chosen.Status != MagicDiceRollStatus::Selected || _rolling || !_popup || !_popup->IsShowing()) co_return;
    const int pot = _deps.data.GetStartTileAmount();
    DiceRollResult result = _deps.board.TryMagicRollAndMove(chosen.SelectedNumber);
    if (result.Status != DiceRollStatus::Success) {
        if (_deps.data.GetData().magicDiceCount <= 0) co_await BuyDice(true);
        co_return;
    }
    _deps.boardAnalytics.LogMagicLand(LandingOf(result));
    co_await PlayRoll(std::move(result), pot, _visit);
}

Task<> ZadireduBoardHandler::HandleBuy() {
    if (_rolling) co_return;
    co_await BuyDice(false);
}

Task<> ZadireduBoardHandler::BuyDice(bool magic) {
    if (auto* popup = _deps.popups.GetOrLoad<BuyDicePopup>()) _sidePopups.push_back(popup);
    const std::optional<std::vector<Reward>> bought = co_await _purchase->TryPurchase(magic);
    if (bought) co_await _deps.rewards.Create()->Execute(*bought);
}

// The board takes no taps until the whole roll has played, the jail and the rewards included; a roll cut short by a
// close leaves the popup to put itself right when it shows again.
Task<> ZadireduBoardHandler::PlayRoll(DiceRollResult result, int potBefore, int visit) {
    const Guard rolling = Guard::Raise(_rolling);
    _popup->SetInputBlocked(true);
    co_await PlayRollSteps(std::move(result), potBefore, visit);
    if (visit != _visit) co_return;
    _popup->SetInputBlocked(false);
    RefreshPanels();
}

Task<> ZadireduBoardHandler::PlayRollSteps(DiceRollResult result, int potBefore, int visit) {
    EventBoardView& view = _popup->Board();
    co_await PlayDie(result.Steps, visit);
    if (visit != _visit) co_return;

    // The token leaves its cell, and each cell on the way takes it in its own manner, the last as where it stops.
    const Handle<ZadireduPlayerController> token(_popup->Token());
    if (ZadireduCellView* from = CellView(_tokenCell)) co_await _states.GetState(*from).OnExit(from, token);
    const bool landsOnStart = result.LandedCell.cellType == Util::CellTypeStart;
    const int last = static_cast<int>(result.Path.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        if (visit != _visit) co_return;
        ZadireduCellView* cell = CellView(result.Path[i]);
        if (!cell) continue;
        IZadireduCellViewState& state = _states.GetState(*cell);
        if (i < last)
            co_await state.OnEnter(cell, token);
        else
            co_await state.OnLand(cell, token);
        if (visit != _visit) co_return;
        // A landing on Start shows the pot that it pays; the board shows it emptied once the roll is played.
        if (i == result.StartCrossedAtPathIndex)
            co_await PlayStartPass(result.Path[i], landsOnStart ? potBefore + 2 : _deps.data.GetStartTileAmount(),
                                   visit);
    }
    if (visit != _visit) co_return;
    if (!result.Path.empty()) _tokenCell = result.Path.back();

    // Down a gate, the token travels its road as a trail and comes out at its end.
    if (result.VeilgateRoadPath) {
        IZadireduCellViewState& road = _states.VeilgateRoadState();
        const int roadEnd = static_cast<int>(result.VeilgateRoadPath->size()) - 1;
        for (int i = 0; i <= roadEnd; ++i) {
            if (visit != _visit) co_return;
            ZadireduCellView* cell = CellView((*result.VeilgateRoadPath)[i]);
            if (!cell) continue;
            if (i < roadEnd)
                co_await road.OnEnter(cell, token);
            else
                co_await road.OnLand(cell, token);
        }
        if (visit != _visit) co_return;
        if (roadEnd < 0)
            co_await _popup->Token().ExitVeilgate();
        else
            _tokenCell = result.VeilgateRoadPath->back();
        if (visit != _visit) co_return;
    }
    if (!_deps.board.IsInJail()) _popup->Token().PlayIdle();
    view.Refresh(BuildCells());
    // A fragment collected shows on its cell: on each fragment cell of a road travelled, or on the one landed on.
    if (result.GrantedRewards && std::ranges::any_of(*result.GrantedRewards, [](const Reward& reward) {
            return reward.kind == RewardKind::EventFragment || reward.kind == RewardKind::PrimalEventFragment;
        })) {
        if (result.VeilgateRoadPath)
            for (const CellPosition position : *result.VeilgateRoadPath) ShowFragmentCollectedIndicator(position);
        ShowFragmentCollectedIndicator(result.LandedCell.position);
    }

    // A landing in the jail throws for doubles first; what the roll paid on the way is collected after.
    if (result.LandedCell.cellType == Util::CellTypeJail && _deps.board.IsInJail()) {
        co_await PlayJail(visit);
        if (visit != _visit) co_return;
    }

    // Everything the roll paid is shown, and flies in: the points counter rises by one with each point that lands,
    // and the dice counters once the rewards are in.
    if (!result.GrantedRewards || result.GrantedRewards->empty()) co_return;
    const std::vector<Reward>& granted = *result.GrantedRewards;
    RewardCallbacks callbacks;
    if (Sum(granted, RewardKind::EventPoint) >= 1)
        callbacks.onIndividualReach = Bind([this](TargetType target, int) {
            if (target == TargetType::EventPoint) _deps.data.DrainEventPointsQueueAndNotify(1);
        });
    co_await _deps.rewards.Create()->Execute(granted, std::move(callbacks));
    if (visit != _visit) co_return;
    if (const int dice = Sum(granted, RewardKind::EventDie); dice > 0) _deps.data.DrainDiceQueueAndNotify(dice);
    if (const int magic = Sum(granted, RewardKind::EventMagicDie); magic > 0)
        _deps.data.DrainMagicDiceQueueAndNotify(magic);
}

Task<> ZadireduBoardHandler::PlayStartPass(CellPosition start, int pot, int visit) {
    EventBoardView& view = _popup->Board();
    ZadireduCellView* startCell = CellView(start);
    if (!startCell) co_return;
    // The wave runs from the board's top left corner, a step of it at a time, and leaves start cells to their pass.
    std::vector<EventBoardCell> turned = BuildCells();
    std::erase_if(turned, [this](const EventBoardCell& cell) {
        const ZadireduCellView* shown = CellView(cell.position);
        return !shown || shown->CellType() == Util::CellTypeStart;
    });
    // The token stays out of sight until the whole board has turned to the new lap.
    ZadireduPlayerController& token = _popup->Token();
    token.HideVisual();
    co_await WhenAll(startCell->PlayStartPassAnim(pot),
                     view.FlipWave(std::move(turned), {0, 10}, 0.05f, 0.3f, {Ease::InSine, Ease::OutSine}));
    if (visit != _visit) co_return;
    token.ShowVisual();
}

Task<> ZadireduBoardHandler::PlayDie(int steps, int visit) {
    Node& die = _popup->Board().Studio().Find("die");
    auto& face = die.Find<SpriteRenderer>("dieFace");
    die.SetActive(true);
    face.SetSprite("diceboard/die_roll");
    _deps.router.Publish(PlayFeatureSfxEvent{ZadireduSounds::DiceRoll, AudioConstants::SfxMedium});
    // Only the die waits on real time, so that it reads the same at any game speed. It tumbles, then shows its face
    // for a while; the face stays on the board until the next roll.
    co_await Tweens::Rotate(face.GetNode(), 1440, DieRollSeconds).Unscaled().Eased(Ease::OutCubic);
    if (visit != _visit) co_return;
    face.GetNode().SetRotation(0);
    // A value that no face has shows the face of one.
    face.SetSprite(fmt::format("diceboard/die_{}", steps >= 2 && steps <= 6 ? steps : 1));
    Tweens::PunchScale(face.GetNode(), 0.25f, 0.35f).Unscaled();
    co_await GetScheduler().DelayUnscaled(DieLandSeconds);
    if (visit != _visit) co_return;
    co_await GetScheduler().Delay(AfterDieSeconds);
}

Task<> ZadireduBoardHandler::ResumeJail(int visit) {
    if (_rolling) co_return;
    const Guard rolling = Guard::Raise(_rolling);
    co_await _popup->Token().PlayJailIn();
    if (visit != _visit) co_return;
    co_await PlayJail(visit);
}

// The token took its pose in the jail as it landed there.
Task<> ZadireduBoardHandler::PlayJail(int visit) {
    if (auto* popup = _deps.popups.GetOrLoad<ZadireduJailPopup>()) _sidePopups.push_back(popup);
    const JailDiceResult result = co_await _jail->Show();
    if (visit != _visit) co_return;
    // The dice that doubles won stay off the counter until the player has seen them come in.
    if (result.GrantedDiceCount > 0) {
        co_await _deps.rewards.Create()->Execute({Reward::EventDie(result.GrantedDiceCount)});
        _deps.data.DrainDiceQueueAndNotify(result.GrantedDiceCount);
        if (visit != _visit) co_return;
    }
    _popup->Token().PlayIdle();
}

Task<> ZadireduBoardHandler::HandleInfo() {
    auto* popup = _deps.popups.GetOrLoad<ZadireduInfoPopup>();
    if (!popup) co_return;
    _sidePopups.push_back(popup);
    co_await popup->ShowUntilClosed({});
}

// A tap on the chest claims it once every fragment is in; before that it tells what the fragments are for.
Task<> ZadireduBoardHandler::HandleFragments(Vec2 at) {
    if (!_deps.board.HasUnclaimedFragmentReward()) {
        std::string title;
        std::string description;
        _deps.cells.TryGetCellTypeInfo(_deps.board.FragmentCellKey(), title, description);
        _deps.router.Publish(ShowInfoTooltipCommand{std::move(title), std::move(description), at});
        co_return;
    }
    std::optional<std::vector<Reward>> chest = _deps.board.ForceClaimFragmentReward();
    if (!chest || chest->empty()) co_return;
    const int visit = _visit;
    co_await _popup->PlayFragmentClaimAnim(_deps.board.IsPrimalFragment());
    if (visit != _visit) co_return;
    co_await _deps.rewards.Create()->Execute(std::move(*chest));
    // The chest stays in sight until what it held has been collected.
    if (visit == _visit) RefreshPanels();
}

// A tap on any milestone that can be claimed claims every one that can, in one reward popup.
Task<> ZadireduBoardHandler::HandleMilestone(int /*stepIndex*/) {
    const auto& steps = _deps.milestones.GetSteps();
    std::vector<Reward> claimed;
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        if (std::optional<std::vector<Reward>> granted = _deps.milestones.TryClaim(i)) {
            _deps.boardAnalytics.LogMilestoneClaim(steps[i].pointsRequired, *granted);
            claimed.insert(claimed.end(), granted->begin(), granted->end());
        }
    }
    if (claimed.empty()) co_return;
    RefreshPanels();
    co_await _deps.rewards.Create()->Execute(std::move(claimed));
    RefreshPanels();
}

void ZadireduBoardHandler::HandleCell(CellPosition position, Vec2 tap) {
    const ZadireduEventConfig* config = _deps.board.Config();
    if (!config || !_popup) return;
    const int index = Util::FindCellIndex(config->boardLayout, position);
    if (index < 0) return;
    const std::string& type = config->boardLayout[index].cellType;
    if (type == Util::CellTypeJail && _deps.board.IsInJail() && !_rolling) {
        Spawn(ResumeJail(_visit));
        return;
    }
    // The tip stands over the cell itself, wherever on it the tap fell.
    const EventBoardView& view = _popup->Board();
    const Vec2 screen = view.StudioToScreen(view.CellPoint(position)).value_or(tap);
    // A fragment cell tells of the season's fragment until it is collected; then, as a cell that tells nothing of
    // itself, it shows the reward that lies on it.
    const bool fragment = type == Util::CellTypeFrag;
    const std::string key = fragment ? _deps.board.EffectiveFragmentType() : type;
    std::string title;
    std::string description;
    if (!_deps.cells.TryGetCellTypeInfo(key, title, description) ||
        (fragment && _deps.data.IsFragmentCollected(position))) {
        if (const std::optional<Reward> reward = _deps.board.TryGetCellReward(position))
            _deps.router.Publish(ShowRewardInfoTooltipCommand{*reward, screen});
        return;
    }
    _deps.router.Publish(ShowInfoTooltipCommand{std::move(title), std::move(description), screen});
}

void ZadireduBoardHandler::OnEventEnded() {
    // Whatever is still playing stops here: the rules have paid it already. The small popups close themselves.
    ++_visit;
    _deps.router.Publish(ZadireduEventEndedCommand{});
    if (_popup) _popup->OnClosePressed();
}

void ZadireduBoardHandler::CloseSidePopups() {
    for (Popup* popup : _sidePopups)
        if (popup->IsShowing()) popup->OnClosePressed();
    _sidePopups.clear();
}

} // namespace vg
