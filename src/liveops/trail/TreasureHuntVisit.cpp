#include "liveops/trail/TreasureHuntVisit.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/AudioMessages.h"
#include "core/text/Loc.h"
#include "engine/animation/Animator.h"
#include "engine/world/SpriteRenderer.h"
#include "liveops/events/EventBoardView.h"
#include "liveops/trail/ForestTrailAnalytics.h"
#include "liveops/trail/TreasureCavePopup.h"
#include "liveops/trail/TreasureHuntCaveService.h"
#include "liveops/trail/TreasureHuntPopup.h"
#include "liveops/trail/TreasureHuntThemes.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/services/rewards/RewardFactory.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

/// The side of the case or frame under a reward's icon, in cell widths: a little wider than the icon.
constexpr float CaseSize = 0.7f;

BoardCellData* FindCell(std::vector<BoardCellData>& cells, CellPosition position) {
    const auto found = std::ranges::find(cells, position, &BoardCellData::Position);
    return found == cells.end() ? nullptr : &*found;
}

} // namespace

void TreasureHuntVisit::CloseAll() {
    if (_closing) return;
    _closing = true;
    _deps.trailEvents.LogClose(inCave);
    CloseSidePopups();
    if (cave && cave->IsShowing()) cave->OnClosePressed();
    if (main && main->IsShowing()) main->OnClosePressed();
}

void TreasureHuntVisit::Track(Popup* popup) {
    if (std::ranges::find(_sidePopups, popup) == _sidePopups.end()) _sidePopups.push_back(popup);
}

void TreasureHuntVisit::CloseSidePopups() {
    for (Popup* popup : _sidePopups)
        if (popup->IsShowing()) popup->OnClosePressed();
    _sidePopups.clear();
}

std::string TreasureHuntVisit::CurrencyIcon(const Reward& currency) const {
    return _deps.display.ToRewardItemData(currency).face.icon;
}

const TreasureHuntBoardTheme& TreasureHuntVisit::Theme() const { return _deps.themes.Get(ThemeKey()); }

const TreasureHuntCellSprites& TreasureHuntVisit::CellSprites() const { return _deps.themes.CellSprites(Theme()); }

RewardItemData TreasureHuntVisit::RewardData(const RewardItem& reward) const {
    return _deps.display.ToRewardItemData(_deps.rewardFactory.Create(reward));
}

std::optional<std::string> TreasureHuntVisit::ShowReward(EventBoardCell& view, const RewardItem& reward) const {
    // A piece or a rune that the tables don't know has nothing to show: the cell shows no reward.
    const Reward created = _deps.rewardFactory.Create(reward);
    if (!_deps.display.HasTile(created)) return std::nullopt;
    const RewardItemData tile = _deps.display.ToRewardItemData(created);
    view.icon = tile.face.icon;
    // A draw lies in its case and a rune in its frame, both under the icon.
    view.frame = tile.face.caseIcon.empty() ? tile.face.frame : tile.face.caseIcon;
    view.frameSize = CaseSize;
    view.amount = WorldRewardAmountText(tile);
    view.tier = WorldRewardTierIcon(tile);
    return tile.face.background;
}

std::vector<EventBoardCell> TreasureHuntVisit::ToViewCells(const std::vector<BoardCellData>& cells) const {
    const TreasureHuntCellSprites& look = CellSprites();
    std::vector<EventBoardCell> shown;
    for (const BoardCellData& cell : cells) {
        // The grid is drawn at its own size; a bigger record's outer cells stay out of sight.
        if (cell.Position.x >= DrawnColumns || cell.Position.y >= DrawnRows) continue;
        EventBoardCell view{cell.Position};
        // What the cell holds: a berry or a seed, or its reward, which then lies on its own card's tile once the cell
        // is open.
        std::string revealed = look.GetBackgroundSprite(cell.RevealedBackgroundKey);
        if (cell.IsBerry || cell.IsCollectible) {
            const std::string kind = cell.IsBerry ? "Berry" : cell.CollectibleColor.value_or("");
            view.icon = look.GetCellTypeIcon(kind);
            view.iconSize = look.GetIconSize(kind);
        } else if (cell.Reward) {
            if (std::optional<std::string> card = ShowReward(view, *cell.Reward); card && !card->empty())
                revealed = std::move(*card);
        }
        // What a hidden cell holds stays out of sight.
        if (!cell.IsRevealed) view = EventBoardCell{cell.Position};
        const bool open = cell.IsVisited || cell.IsEndColumn;
        view.tile = open ? revealed : look.GetBackgroundSprite(cell.BackgroundKey);
        // The end column shows its rewards under a lock until the marker reaches it.
        view.locked = cell.IsEndColumn && !cell.IsVisited;
        shown.push_back(std::move(view));
    }
    return shown;
}

// The cell opens as the marker sets off for it, and swells once the marker stands on it.
Task<> TreasureHuntVisit::StepMarker(EventBoardView* view, std::vector<BoardCellData>* cells, CellPosition to) {
    if (BoardCellData* cell = FindCell(*cells, to)) {
        // The shears cut through the bush of a cell met for the first time; the start column and the end column have
        // none.
        if (!cell->IsVisited && cell->Position.x != 0 && !cell->IsEndColumn)
            view->PlayCellEffect(to, cell->IsCave ? "caveBushParticle" : "bushParticle");
        cell->IsVisited = true;
        cell->IsRevealed = true;
        view->Refresh(ToViewCells({*cell}));
    }
    _deps.router.Publish(PlayFeatureSfxEvent{TreasureHuntSounds::ShearCut, AudioConstants::SfxDefault});
    co_await view->StepToken(to, StepSeconds);
    PlayMarkerIdle(*view);
    co_await view->PopCell(to);
}

void TreasureHuntVisit::ApplyTheme(EventBoardView& view, std::string_view backdrop) const {
    view.Studio().Find<SpriteRenderer>("backdrop").SetSprite(backdrop);
    view.Token().Find<SpriteRenderer>("character").SetSprite(Theme().characterSprite);
}

void TreasureHuntVisit::PlaceMarker(EventBoardView& view, CellPosition marker) {
    if (view.PlaceToken(marker))
        PlayMarkerIdle(view);
    else
        GameLogger::LogError(Tag, "[ForestTrail] No cell found at ({0}, {1}) for player marker", marker.x, marker.y);
}

void TreasureHuntVisit::PlayMarkerIdle(EventBoardView& view) {
    if (auto* clips = view.Token().TryGetInChildren<Animator>()) clips->Play(MarkerIdleClip);
}

void TreasureHuntVisit::Reveal(bool cave, EventBoardView& view, const std::vector<BoardCellData>& cells,
                               const std::vector<CellPosition>& positions) {
    for (const CellPosition& position : positions) {
        const auto cell = std::ranges::find(cells, position, &BoardCellData::Position);
        if (cell == cells.end()) continue;
        const std::optional<RewardItem> reward =
            cave ? _deps.cave.TryGetCaveCellReward(position) : _deps.board.TryGetCellReward(position);
        std::vector<EventBoardCell> shown = ToViewCells({*cell});
        if (shown.empty()) continue;
        if (reward) {
            EventBoardCell& opened = shown.front();
            // The reward takes the berry's or the seed's place; a card's tile replaces the revealed one, save a rune's
            // or a hero's, whose cards lie on the tile the cell has.
            const RewardKind kind = _deps.rewardFactory.Create(*reward).kind;
            opened.icon.clear();
            opened.iconSize = 0;
            const std::optional<std::string> card = ShowReward(opened, *reward);
            if (card && !card->empty() && kind != RewardKind::Rune && kind != RewardKind::HeroShard)
                opened.tile = *card;
        }
        view.PlayCellEffect(position, "collectibleVfx");
        scope.Spawn(view.FlipCell(shown.front(), 0, 0.3f));
    }
}

Task<> TreasureHuntVisit::ShowRewards(std::vector<Reward> granted, bool autoClose) {
    if (granted.empty()) co_return;
    // Auto play goes on: the rewards show for a moment and put themselves away.
    if (autoClose)
        co_await _deps.autoRewards.Create()->Execute(std::move(granted));
    else
        co_await _deps.rewards.Create()->Execute(std::move(granted));
}

void TreasureHuntVisit::ShowCellInfo(bool cave, const std::vector<BoardCellData>& cells, CellPosition position,
                                     Vec2 screen) {
    const auto found = std::ranges::find(cells, position, &BoardCellData::Position);
    if (found == cells.end()) return;
    const TreasureHuntBoardTheme& theme = Theme();
    // A berry or a seed tells what it is, before and after the marker has been there.
    if (found->IsBerry) {
        _deps.router.Publish(ShowInfoTooltipCommand{theme.BerryTooltipTitle(), theme.BerryTooltipText(), screen});
        return;
    }
    if (found->IsCollectible) {
        // A theme that names no seed of its own takes the trail's word for one.
        std::string title = theme.CollectibleTooltipTitle();
        if (title.empty()) title = Loc::Get("TreasureHunt/Collectible");
        _deps.router.Publish(
            ShowInfoTooltipCommand{std::move(title), Loc::Get("TreasureHunt/CollectToEarnBonusRewards"), screen});
        return;
    }
    const std::optional<RewardItem> reward =
        cave ? _deps.cave.TryGetCaveCellReward(position) : _deps.board.TryGetCellReward(position);
    if (reward && (found->IsEndColumn || found->IsRevealed) && !found->IsBerry && !found->IsCollectible)
        _deps.router.Publish(ShowRewardInfoTooltipCommand{_deps.rewardFactory.Create(*reward), screen});
}

void TreasureHuntVisit::LogLanding(const MoveResult& result, bool magic, bool cave) {
    if (magic)
        _deps.trailEvents.LogMagicLand(result.Direction, result.ToPosition, cave);
    else
        _deps.trailEvents.LogLand(result.Direction, result.ToPosition, cave);
}

} // namespace vg
