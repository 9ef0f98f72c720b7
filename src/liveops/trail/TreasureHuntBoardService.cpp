#include "liveops/trail/TreasureHuntBoardService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/trail/TreasureHuntRewardSources.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/IAnalyticsService.h"

#include <algorithm>

namespace vg {

std::string_view DirectionName(MoveDirection direction) { return EnumName(direction); }

std::vector<Reward> TrailPayments::GrantQueued(const std::vector<RewardItem>& items, bool queue) const {
    if (items.empty()) return {};
    std::vector<Reward> granted = grants.Grant(rewards.Create(items), TreasureHuntRewardSources::TreasureHunt);
    if (!queue) return granted;
    for (const Reward& reward : granted) {
        if (reward.kind == RewardKind::EventMagicForestCurrency)
            data.AddMagicShearsToQueue(reward.amount);
        else if (reward.kind == RewardKind::EventForestCurrency)
            data.AddShearsToQueue(reward.amount);
        else if (reward.kind == RewardKind::EventForestPoint)
            data.AddEventPointsToQueue(reward.amount);
    }
    return granted;
}

void TrailPayments::LogMagicShearSpent() const {
    analytics.LogSpendEvent("eventForestMagicCurrency", "forest_trail_magicShear", 1);
}

void TreasureHuntBoardService::Initialize(TreasureHuntEventConfig config, SeededRandomService rng) {
    _config = std::move(config);
    _rng.emplace(rng);
    _built = false;
}

std::string TreasureHuntBoardService::ActiveThemeKey() const {
    return _config.themeKey.empty() ? std::string(TreasureHuntThemeKeys::Default) : _config.themeKey;
}

CellPosition TreasureHuntBoardService::GetMainBoardPosition() const { return _deps.data.GetMainBoardPosition(); }

void TreasureHuntBoardService::EnsurePlayerStartPosition() {
    const auto& saved = _deps.data.GetData();
    if (!saved.mainBoardPath.empty()) return;
    const CellPosition start =
        TreasureHuntBoardGenerator::ReplayToCurrentLap(_config, saved.seed, saved.lapCount, false).StartPosition;
    _deps.data.AddToMainBoardPath(start);
    GameLogger::Log(Tag, "[ForestTrail] Player start position: ({0}, {1})", start.x, start.y);
}

std::vector<BoardCellData> TreasureHuntBoardService::BuildBoardData() {
    const auto& saved = _deps.data.GetData();
    const CellMap<std::string> types = TreasureHuntBoardGenerator::BuildCellTypeLookup(_config.boardLayout);
    BoardLapResult lap = TreasureHuntBoardGenerator::ReplayToCurrentLap(_config, saved.seed, saved.lapCount, false);
    _cellRewards = std::move(lap.Rewards);
    _berryPositions = std::move(*lap.Berries);
    _built = true;

    std::vector<BoardCellData> cells;
    for (int x = 0; x < _config.boardColumns; ++x)
        for (int y = 0; y < _config.boardRows; ++y) {
            const CellPosition position{x, y};
            const bool berry = IsBerryPosition(position);
            const std::string type =
                TreasureHuntBoardGenerator::CellTypeAt(types, position, _config.boardColumns, false);
            BoardCellData cell{.Position = position, .CellType = berry ? "Berry" : type};
            cell.BackgroundKey = position == lap.StartPosition ? "StartTile" : x == 0 ? "SoilTile" : type;
            cell.RevealedBackgroundKey = berry ? "BerryRevealed" : cell.BackgroundKey;
            if (!berry) cell.Reward = TryGetCellReward(position);
            cell.IsBerry = berry;
            cell.IsVisited = std::ranges::find(saved.mainBoardPath, position) != saved.mainBoardPath.end();
            cell.IsEndColumn = x == _config.boardColumns - 1;
            cell.IsRevealed = berry || cell.IsEndColumn || cell.IsVisited;
            cells.push_back(std::move(cell));
        }
    return cells;
}

std::vector<MoveDirection> TreasureHuntBoardService::GetValidDirections() const {
    return TreasureHuntBoardGenerator::GetValidDirections(GetMainBoardPosition(), _deps.data.GetData().mainBoardPath,
                                                          _config.boardColumns, _config.boardRows);
}

MoveResult TreasureHuntBoardService::TryMove() {
    if (_deps.data.GetData().bladeCount < 1 || !_rng) return {MoveStatus::NotEnoughShears};
    const std::vector<MoveDirection> directions = GetValidDirections();
    if (directions.empty()) return {MoveStatus::AlreadyAtEnd};
    const int pick = _rng->Next(static_cast<int>(directions.size()));
    return ExecuteMove(directions[pick], false);
}

MoveResult TreasureHuntBoardService::TryMagicMove(MoveDirection selected) {
    if (_deps.data.GetData().magicBladeCount < 1) return {MoveStatus::NotEnoughShears};
    if (!Contains(GetValidDirections(), selected)) {
        GameLogger::Log(Tag, "[ForestTrail] Invalid direction {0}", DirectionName(selected));
        return {MoveStatus::AlreadyAtEnd};
    }
    return ExecuteMove(selected, true);
}

MoveResult TreasureHuntBoardService::ExecuteMove(MoveDirection direction, bool useMagicShear) {
    const CellPosition from = GetMainBoardPosition();
    const CellPosition to = Step(from, direction);
    const auto& saved = _deps.data.GetData();
    int left = 0;
    if (useMagicShear) {
        left = saved.magicBladeCount - 1;
        _deps.data.UpdateAfterMainMagicShearMove(to, left);
        Payments().LogMagicShearSpent();
    } else {
        left = saved.bladeCount - 1;
        _deps.data.UpdateAfterMainShearMove(to, left);
    }
    GameLogger::Log(Tag, "[ForestTrail] Moved {0}: ({1},{2}) → ({3},{4}), {5}s left: {6}", DirectionName(direction),
                    from.x, from.y, to.x, to.y, useMagicShear ? "magic shear" : "shear", left);
    return {MoveStatus::Success, direction, from, to};
}

MoveOutcome TreasureHuntBoardService::FinishMove(const MoveResult& result) {
    const auto& held = _deps.data.GetData();
    MoveOutcome outcome{.Result = result, .ShearCount = held.bladeCount, .MagicShearCount = held.magicBladeCount};
    if (result.Status != MoveStatus::Success || !HasReachedEnd()) return outcome;
    outcome.ReachedEnd = true;
    outcome.ShouldOpenCave = ShouldOpenTreasureCave();
    // When the cave opens, the rewards under the berries are not paid.
    outcome.GrantedRewards = Payments().GrantQueued(CollectPathRewards(!outcome.ShouldOpenCave), true);
    if (!outcome.ShouldOpenCave) outcome.RevealPositions = GetVisitedBerryPositions();
    CompleteLap();
    if (outcome.ShouldOpenCave) OnCavePending.Emit();
    return outcome;
}

bool TreasureHuntBoardService::IsBerryPosition(CellPosition position) const {
    return std::ranges::find(_berryPositions, position) != _berryPositions.end();
}

std::optional<RewardItem> TreasureHuntBoardService::TryGetCellReward(CellPosition position) const {
    const RewardItem* reward = _cellRewards.Find(position);
    return reward ? std::optional(*reward) : std::nullopt;
}

std::vector<RewardItem> TreasureHuntBoardService::CollectPathRewards(bool includeBerries) const {
    if (!_built) return {};
    return TotalPathRewards(_deps.data.GetData().mainBoardPath, _cellRewards,
                            [&](CellPosition cell) { return !includeBerries && IsBerryPosition(cell); });
}

bool TreasureHuntBoardService::HasReachedEnd() const { return GetMainBoardPosition().x >= _config.boardColumns - 1; }

int TreasureHuntBoardService::GetCollectedBerryCount() const {
    const auto& path = _deps.data.GetData().mainBoardPath;
    return static_cast<int>(std::ranges::count_if(path, [this](CellPosition cell) { return IsBerryPosition(cell); }));
}

std::vector<CellPosition> TreasureHuntBoardService::GetVisitedBerryPositions() const {
    const auto& path = _deps.data.GetData().mainBoardPath;
    std::vector<CellPosition> visited;
    for (const CellPosition& berry : _berryPositions)
        if (std::ranges::find(path, berry) != path.end()) visited.push_back(berry);
    return visited;
}

bool TreasureHuntBoardService::ShouldOpenTreasureCave() const {
    return GetCollectedBerryCount() >= _config.berryBonusThreshold;
}

void TreasureHuntBoardService::CompleteLap() {
    _deps.data.CompleteLap();
    GameLogger::Log(Tag, "[ForestTrail] Main lap completed, total: {0}", _deps.data.GetData().lapCount);
}

Task<bool> TreasureHuntBoardService::WatchAdForMagicShear() {
    if (_deps.data.IsAdWatchedToday()) co_return false;
    if (!co_await _deps.ads.ShowRewardedAsync("forest_trail_quest")) co_return false;
    // Asked again after the advert, since two taps may both have started one.
    if (_deps.data.IsAdWatchedToday()) co_return false;
    _deps.data.MarkAdWatched();
    _deps.grants.Grant({Reward::EventMagicForestCurrency(1)}, TreasureHuntRewardSources::TreasureHuntTaskAd);
    co_return true;
}

} // namespace vg
