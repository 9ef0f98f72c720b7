/*
 * Rebuilds the trail's cave board from the saved seed and lap count, makes the moves on it and
 * pays the lap when the marker reaches the last column. Initialize comes first, and a board from
 * BuildCaveBoardData must be handed back through SetCaveBoardData before seeds and rewards can be
 * looked up. TryCaveMove and TryCaveMoveWithDirection extend the saved path; their result then
 * goes to FinishMove, which grants the rewards and completes the lap. Progress is kept in the
 * repository, so a cave left midway can be resumed, while the members serve only the current
 * visit.
 */
#include "liveops/trail/TreasureHuntCaveService.h"

#include "base/log/GameLogger.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/events/EventWeightedPick.h"
#include "meta/services/rewards/RewardSortService.h"

#include <algorithm>

namespace vg {

// Only pointers to the config and the generator are kept, so both must outlive their use here. The
// generator is shared with its owner, and each rolled cave move advances it.
void TreasureHuntCaveService::Initialize(const TreasureHuntEventConfig& config, SeededRandomService& rng) {
    _config = &config;
    _rng = &rng;
    // A new visit shows its cave afresh.
    _collectiblePositions.Clear();
    _cellRewards.Clear();
    _colorBigPrize.clear();
    // Until SetCaveBoardData raises this again, CollectCavePathRewards returns nothing.
    _built = false;
}

// Falls back to the default theme both before Initialize and when the config names no theme.
std::string TreasureHuntCaveService::ActiveThemeKey() const {
    return _config && !_config->themeKey.empty() ? _config->themeKey : std::string(TreasureHuntThemeKeys::Default);
}

void TreasureHuntCaveService::InitCave() { _deps.data.ClearCaveBoardPath(); }

// A path with even one cell counts as a cave under way. BuildCaveBoardData puts the start cell on
// an empty path, so merely opening the cave is enough, without a move.
bool TreasureHuntCaveService::HasIncompleteCave() const { return !_deps.data.GetData().caveBoardPath.empty(); }

// Rolls one prize per colour, weighted among that colour's rows, in the order the colours first
// appear. Rows of red, red and blue give two picks: one between the two reds, one for blue. The
// row order decides which draw a colour gets, so reordering the config can change the prizes of a
// cave already under way.
TreasureHuntCaveService::ColorPrizes
TreasureHuntCaveService::RollColorBigPrizes(const std::vector<TreasureHuntCaveCollectible>& rows,
                                            SeededRandomService& rng) {
    ColorPrizes prizes;
    std::vector<std::string_view> seen;
    for (const TreasureHuntCaveCollectible& row : rows) {
        if (std::ranges::find(seen, row.color) != seen.end()) continue;
        seen.push_back(row.color);
        const std::string_view color = row.color;
        const TreasureHuntCaveCollectible* pick =
            PickWeighted(rows, [color](const TreasureHuntCaveCollectible& other) { return other.color == color; }, rng);
        // A colour without a pick is left out, and TryGetColorBigPrize then finds nothing for it.
        if (pick) prizes.emplace_back(row.color, RewardItem{pick->reward, pick->amount});
    }
    return prizes;
}

TreasureHuntCaveService::CaveBoard TreasureHuntCaveService::BuildCaveBoardData() {
    const TreasureHuntEventConfig& config = *_config;
    const auto& saved = _deps.data.GetData();
    const CellMap<std::string> types = TreasureHuntBoardGenerator::BuildCellTypeLookup(config.caveBoardLayout);
    // The layout is rolled again rather than loaded: the same config, seed and lap count give the
    // same cave when it is reopened.
    BoardLapResult lap = TreasureHuntBoardGenerator::ReplayToCurrentLap(config, saved.seed, saved.lapCount, true);
    CaveBoard board{.collectiblePositions = std::move(*lap.Collectibles), .cellRewards = std::move(lap.Rewards)};
    // The prizes have a generator of their own, so that they are the same whenever this cave is rebuilt.
    SeededRandomService prizeRng(saved.seed);
    // Each lap starts one board's worth of draws further on: lap count 3 on 5 rows by 8 columns
    // skips 3 * 5 * 8 = 120. The cast comes first so that the whole product is computed in 64
    // bits.
    prizeRng.Skip(static_cast<std::int64_t>(saved.lapCount) * config.boardRows * config.boardColumns);
    board.colorBigPrize = RollColorBigPrizes(config.caveCollectibles, prizeRng);
    if (saved.caveBoardPath.empty()) _deps.data.AddToCaveBoardPath(lap.StartPosition);

    std::vector<BoardCellData>& cells = board.cells;
    // Cells are laid out column by column, so with 5 rows the cell (2,3) has index 2 * 5 + 3 = 13.
    for (int x = 0; x < config.boardColumns; ++x)
        for (int y = 0; y < config.boardRows; ++y) {
            const CellPosition position{x, y};
            const std::string* color = board.collectiblePositions.Find(position);
            const std::string type = TreasureHuntBoardGenerator::CellTypeAt(types, position, config.boardColumns, true);
            BoardCellData cell{.Position = position, .CellType = color ? *color : type};
            // The start cell is tested first because it would otherwise be drawn as an ordinary
            // cell if it lies in column 0.
            cell.BackgroundKey = position == lap.StartPosition ? "CaveStartTile" : x == 0 ? "CaveSoilTile" : type;
            cell.RevealedBackgroundKey = color ? *color + "Revealed" : cell.BackgroundKey;
            // A seed cell shows its colour instead of a reward; any reward rolled for it stays in
            // cellRewards for the payout.
            if (const RewardItem* reward = board.cellRewards.Find(position); reward && !color) cell.Reward = *reward;
            cell.IsCollectible = color != nullptr;
            if (color) cell.CollectibleColor = *color;
            cell.IsVisited = std::ranges::find(saved.caveBoardPath, position) != saved.caveBoardPath.end();
            cell.IsEndColumn = x == config.boardColumns - 1;
            // Seeds and the end column are face up from the start, so the player sees them before
            // reaching them; other cells turn over once visited.
            cell.IsRevealed = cell.IsCollectible || cell.IsEndColumn || cell.IsVisited;
            cell.IsCave = true;
            cells.push_back(std::move(cell));
        }
    return board;
}

// BuildCaveBoardData leaves the members untouched, so the lookups and the payout see a new board
// only after this call.
void TreasureHuntCaveService::SetCaveBoardData(CellMap<std::string> collectiblePositions,
                                               CellMap<RewardItem> cellRewards, ColorPrizes colorBigPrize) {
    _collectiblePositions = std::move(collectiblePositions);
    _cellRewards = std::move(cellRewards);
    _colorBigPrize = std::move(colorBigPrize);
    _built = true;
}

CellPosition TreasureHuntCaveService::GetCaveCurrentPosition() const { return _deps.data.GetCaveBoardPosition(); }

// Columns count from zero: with 8 columns the end is x = 7. Before Initialize the answer is false.
bool TreasureHuntCaveService::HasCaveReachedEnd() const {
    return _config && GetCaveCurrentPosition().x >= _config->boardColumns - 1;
}

// Without a config there are no directions, which makes both kinds of move fail with AlreadyAtEnd.
std::vector<MoveDirection> TreasureHuntCaveService::GetValidDirections() const {
    if (!_config) return {};
    return TreasureHuntBoardGenerator::GetValidDirections(GetCaveCurrentPosition(), _deps.data.GetData().caveBoardPath,
                                                          _config->boardColumns, _config->boardRows);
}

MoveResult TreasureHuntCaveService::TryCaveMove() {
    const std::vector<MoveDirection> directions = GetValidDirections();
    // Checked before the draw, so a move that cannot be made takes no value from the shared
    // generator.
    if (directions.empty() || !_rng) return {MoveStatus::AlreadyAtEnd};
    return ExecuteCaveMove(directions[_rng->Next(static_cast<int>(directions.size()))]);
}

// Both checks come before the payment, so a refused move costs no magic shear and leaves the path
// as it was.
MoveResult TreasureHuntCaveService::TryCaveMoveWithDirection(MoveDirection direction) {
    if (_deps.data.GetData().magicBladeCount < 1) return {MoveStatus::NotEnoughShears};
    if (!Contains(GetValidDirections(), direction)) return {MoveStatus::AlreadyAtEnd};
    _deps.data.UpdateMagicShearCount(_deps.data.GetData().magicBladeCount - 1);
    _deps.data.IncrementShearsSpent();
    Payments().LogMagicShearSpent();
    return ExecuteCaveMove(direction);
}

// Does not check the direction itself; both callers take it from GetValidDirections or test it
// against that list first.
MoveResult TreasureHuntCaveService::ExecuteCaveMove(MoveDirection direction) {
    const CellPosition from = GetCaveCurrentPosition();
    const CellPosition to = Step(from, direction);
    // A chosen move counts as a draw too, so a generator rebuilt after it runs one value further on.
    _deps.data.AddToCaveBoardPath(to);
    _deps.data.IncrementMoveCount();
    GameLogger::Log(Tag, "[ForestTrail] Cave moved {0}: ({1},{2}) → ({3},{4})", DirectionName(direction), from.x,
                    from.y, to.x, to.y);
    return {MoveStatus::Success, direction, from, to};
}

// Must follow each successful move. Before the last column it only reports the shears held; at the
// end it pays the lap. The counts, path rewards and seed positions are all read from the saved
// path, so they are gathered before CompleteCaveLap closes the lap.
MoveOutcome TreasureHuntCaveService::FinishMove(const MoveResult& result) {
    const auto& held = _deps.data.GetData();
    MoveOutcome outcome{.Result = result, .ShearCount = held.bladeCount, .MagicShearCount = held.magicBladeCount};
    if (result.Status != MoveStatus::Success || !HasCaveReachedEnd()) return outcome;
    outcome.ReachedEnd = true;
    std::vector<std::string> bigPrizeColors;
    std::vector<std::string> revealColors;
    const std::vector<RewardItem> prizes = CollectSeedRewards(GetCollectedSeedCounts(), bigPrizeColors, revealColors);
    // The seeds' own rewards are paid only for colours that missed their prize.
    const std::vector<RewardItem> path = CollectCavePathRewards(!revealColors.empty());
    GameLogger::Log(Tag, "[ForestTrail] Cave end — pathItems: {}, seedItems: {}, bigPrizeColors: {}, revealColors: {}",
                    path.size(), prizes.size(), bigPrizeColors.size(), revealColors.size());
    outcome.GrantedRewards = Payments().GrantQueued(path, true);
    GameLogger::Log(Tag, "[ForestTrail] Cave end — grantedPathRewards: {0}, eventPointsBefore: {1}",
                    outcome.GrantedRewards.size(), _deps.data.GetData().eventPoints);
    GameLogger::Log(Tag, "[ForestTrail] Cave end — eventPointsAfter: {0}", _deps.data.GetData().eventPoints);
    const std::vector<Reward> bigPrizes = Payments().GrantQueued(prizes, false);
    outcome.GrantedRewards.insert(outcome.GrantedRewards.end(), bigPrizes.begin(), bigPrizes.end());
    // Shown as one list: like rewards together, the most precious first.
    outcome.GrantedRewards = _deps.sorter.Sort(std::move(outcome.GrantedRewards));
    if (!revealColors.empty()) outcome.RevealPositions = GetVisitedSeedPositions(revealColors);
    CompleteCaveLap();
    return outcome;
}

std::optional<RewardItem> TreasureHuntCaveService::TryGetCaveCellReward(CellPosition position) const {
    const RewardItem* reward = _cellRewards.Find(position);
    return reward ? std::optional(*reward) : std::nullopt;
}

std::optional<std::string> TreasureHuntCaveService::TryGetCollectibleColor(CellPosition position) const {
    const std::string* color = _collectiblePositions.Find(position);
    return color ? std::optional(*color) : std::nullopt;
}

std::optional<RewardItem> TreasureHuntCaveService::TryGetColorBigPrize(std::string_view color) const {
    const auto found = std::ranges::find(_colorBigPrize, color, &ColorPrizes::value_type::first);
    return found == _colorBigPrize.end() ? std::nullopt : std::optional(found->second);
}

// Colours come in the order the path first meets them, and a colour never stepped on is absent
// rather than zero. A path over red, blue and red gives red 2, blue 1.
std::vector<std::pair<std::string, int>> TreasureHuntCaveService::GetCollectedSeedCounts() const {
    std::vector<std::pair<std::string, int>> counts;
    for (const CellPosition& cell : _deps.data.GetData().caveBoardPath) {
        const std::string* color = _collectiblePositions.Find(cell);
        if (!color) continue;
        const auto found = std::ranges::find(counts, *color, &std::pair<std::string, int>::first);
        if (found == counts.end())
            counts.emplace_back(*color, 1);
        else
            ++found->second;
    }
    return counts;
}

// Splits the collected colours at SeedBonusThreshold, which itself already earns the prize: if it
// were 3, a count of 3 would win and 2 would go to revealColors. Both output lists are appended
// to, so the caller passes them in empty.
std::vector<RewardItem>
TreasureHuntCaveService::CollectSeedRewards(const std::vector<std::pair<std::string, int>>& seedCounts,
                                            std::vector<std::string>& bigPrizeColors,
                                            std::vector<std::string>& revealColors) const {
    std::vector<RewardItem> prizes;
    for (const auto& [color, count] : seedCounts) {
        if (count < SeedBonusThreshold) {
            revealColors.push_back(color);
            continue;
        }
        bigPrizeColors.push_back(color);
        // A colour can reach the threshold and still add nothing here, when no prize was rolled
        // for it.
        if (const std::optional<RewardItem> prize = TryGetColorBigPrize(color)) prizes.push_back(*prize);
    }
    return prizes;
}

std::vector<RewardItem> TreasureHuntCaveService::CollectCavePathRewards(bool includeCollectibles) const {
    const auto& path = _deps.data.GetData().caveBoardPath;
    // A board that was never set and an empty path are told apart only in the log; either way
    // nothing is paid.
    if (!_built) {
        GameLogger::LogWarning(Tag, "[ForestTrail] CollectCavePathRewards: _cellRewards is null");
        return {};
    }
    if (path.empty()) {
        GameLogger::LogWarning(Tag, "[ForestTrail] CollectCavePathRewards: caveBoardPath is null");
        return {};
    }
    GameLogger::Log(Tag,
                    "[ForestTrail] CollectCavePathRewards: pathLen={0}, cellRewardsLen={1}, includeCollectibles={2}",
                    path.size(), _cellRewards.Size(), includeCollectibles);
    // The predicate names the cells to leave out: seed cells, when includeCollectibles is false.
    return TotalPathRewards(path, _cellRewards, [&](CellPosition cell) {
        return !includeCollectibles && _collectiblePositions.Contains(cell);
    });
}

// Walks the seed map and not the path, so the result follows the map's order, not the order of the
// player's steps.
std::vector<CellPosition>
TreasureHuntCaveService::GetVisitedSeedPositions(const std::vector<std::string>& colors) const {
    const auto& path = _deps.data.GetData().caveBoardPath;
    std::vector<CellPosition> visited;
    for (const auto& [cell, color] : _collectiblePositions)
        if (std::ranges::find(colors, color) != colors.end() && std::ranges::find(path, cell) != path.end())
            visited.push_back(cell);
    return visited;
}

// Covers the whole board, including colours not collected yet, so that the popup can list those
// with a count of zero.
std::vector<std::string> TreasureHuntCaveService::GetUniqueCollectibleColors() const {
    std::vector<std::string> colors;
    for (const auto& [cell, color] : _collectiblePositions)
        if (std::ranges::find(colors, color) == colors.end()) colors.push_back(color);
    return colors;
}

void TreasureHuntCaveService::CompleteCaveLap() {
    _deps.data.CompleteCaveLap();
    // Read after the completion, so the log shows the lap count as it stands with this lap closed.
    GameLogger::Log(Tag, "[ForestTrail] Cave lap completed, total: {0}", _deps.data.GetData().lapCount);
}

} // namespace vg
