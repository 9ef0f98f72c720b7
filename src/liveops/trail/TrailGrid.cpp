/*
 * Rolls the trail's boards from a seed and works out which moves a walk may make next.
 * ReplayToCurrentLap runs RollBoardLap once for each earlier lap and once for the current one, all
 * on a single generator. Within a lap the draws go start row, then category and reward cell by
 * cell, then the shuffle; berries and seeds are taken from the shuffled cells without another
 * draw. A draw added, dropped or moved therefore changes what follows it, in that lap and in later
 * ones.
 */
#include "liveops/trail/TrailGrid.h"

#include "core/util/SeededRandomService.h"
#include "liveops/events/EventWeightedPick.h"

namespace vg {

// Up raises y and Down lowers it. Nothing is checked against the board's edges, so the caller must
// do that, as GetValidDirections does.
CellPosition Step(CellPosition from, MoveDirection direction) {
    switch (direction) {
    case MoveDirection::Up: return {from.x, from.y + 1};
    case MoveDirection::Right: return {from.x + 1, from.y};
    case MoveDirection::Down: return {from.x, from.y - 1};
    }
    return from;
}

BoardLapResult TreasureHuntBoardGenerator::ReplayToCurrentLap(const TreasureHuntEventConfig& config, int seed,
                                                              int lapCount, bool isCaveLap) {
    SeededRandomService rng(seed);
    const auto roll = [&](bool cave) {
        return cave ? RollBoardLap(config.boardColumns, config.boardRows, rng, config, config.caveBoardLayout,
                                   CaveCellType, CaveEndType, true)
                    : RollBoardLap(config.boardColumns, config.boardRows, rng, config, config.boardLayout, MainCellType,
                                   MainEndType, false);
    };
    // These laps are rolled only to use up their draws. With a lapCount of 2, two main laps are
    // dropped and the third is returned; with 0, the first roll is the result.
    for (int lap = 0; lap < lapCount; ++lap) roll(false);
    return roll(isCaveLap);
}

BoardLapResult TreasureHuntBoardGenerator::RollBoardLap(int columns, int rows, SeededRandomService& rng,
                                                        const TreasureHuntEventConfig& config,
                                                        const std::vector<TreasureHuntBoardCell>& layout,
                                                        std::string_view defaultCellType,
                                                        std::string_view defaultEndType, bool isCaveLap) {
    BoardLapResult lap;
    // The start row is drawn from the event's own row count, whatever size of board is rolled.
    lap.StartPosition = {0, rng.Next(config.boardRows)};
    const CellMap<std::string> types = BuildCellTypeLookup(layout);

    // The start cell's draws are made all the same, and their result dropped.
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y) {
            const CellPosition cell{x, y};
            const std::optional<std::string> category =
                RollCategory(config, CellTypeAt(types, cell, columns, defaultCellType, defaultEndType), rng);
            // No category means no reward roll, so the config's tables affect how many draws a lap
            // takes. Changing them can alter later laps too.
            if (!category) continue;
            const TreasureHuntCategoryReward* row = RollCategoryReward(config, *category, rng);
            if (row && cell != lap.StartPosition) lap.Rewards.Set(cell, {row->reward, row->amount});
        }

    std::vector<CellPosition> candidates;
    // The end column gets no berries or seeds: 7 columns by 5 rows give 30 candidates, from x 0 to
    // 5. A single column gives none.
    for (int x = 0; x + 1 < columns; ++x)
        for (int y = 0; y < rows; ++y) candidates.push_back({x, y});
    // Shuffles from the back. The signed cast matters for an empty list, where i starts at -1 and
    // the loop is skipped; an unsigned size would wrap round.
    for (int i = static_cast<int>(candidates.size()) - 1; i >= 1; --i)
        std::swap(candidates[i], candidates[rng.Next(i + 1)]);

    if (!isCaveLap) {
        // The list exists on a main lap even if it stays empty. A 2 by 2 board has two candidates,
        // one of them the start, so it gets one berry instead of six.
        lap.Berries.emplace();
        for (const CellPosition& cell : candidates) {
            if (static_cast<int>(lap.Berries->size()) >= BerryCount) break;
            if (cell != lap.StartPosition) lap.Berries->push_back(cell);
        }
        return lap;
    }
    // One cursor runs through the shuffled cells for every colour; a colour's later rows place nothing.
    lap.Collectibles.emplace();
    std::vector<std::string_view> placedColors;
    std::size_t cursor = 0;
    for (const TreasureHuntCaveCollectible& row : config.caveCollectibles) {
        if (std::ranges::find(placedColors, row.color) != placedColors.end()) continue;
        placedColors.push_back(row.color);
        // The start cell uses up a candidate but does not count as placed. With five candidates
        // including the start, a first colour wanting 3 gets 3, and a second wanting 2 gets only
        // 1.
        for (int placed = 0; placed < row.countOnBoard && cursor < candidates.size();) {
            const CellPosition cell = candidates[cursor++];
            if (cell == lap.StartPosition) continue;
            lap.Collectibles->Set(cell, row.color);
            ++placed;
        }
    }
    return lap;
}

// An empty result means the walk cannot go on. From {0, 0} with {0, 1} already walked, a board of
// 5 by 4 leaves only Right.
std::vector<MoveDirection> TreasureHuntBoardGenerator::GetValidDirections(CellPosition current,
                                                                          const std::vector<CellPosition>& visited,
                                                                          int columns, int rows) {
    const auto free = [&visited](CellPosition cell) { return std::ranges::find(visited, cell) == visited.end(); };
    std::vector<MoveDirection> directions;
    if (current.x < columns - 1 && free(Step(current, MoveDirection::Right)))
        directions.push_back(MoveDirection::Right);
    if (current.y < rows - 1 && free(Step(current, MoveDirection::Up))) directions.push_back(MoveDirection::Up);
    if (current.y > 0 && free(Step(current, MoveDirection::Down))) directions.push_back(MoveDirection::Down);
    return directions;
}

CellMap<std::string> TreasureHuntBoardGenerator::BuildCellTypeLookup(const std::vector<TreasureHuntBoardCell>& layout) {
    CellMap<std::string> lookup;
    // A blank type is stored too and replaces an earlier one; CellTypeAt then falls back to the
    // column's default.
    for (const TreasureHuntBoardCell& cell : layout) lookup.Set(cell.position, cell.cellType);
    return lookup;
}

// These default pairs must stay the same as those in ReplayToCurrentLap, or the type given here
// would differ from the one the cell was rolled with.
std::string TreasureHuntBoardGenerator::CellTypeAt(const CellMap<std::string>& lookup, CellPosition position,
                                                   int columns, bool isCaveLap) {
    return isCaveLap ? CellTypeAt(lookup, position, columns, CaveCellType, CaveEndType)
                     : CellTypeAt(lookup, position, columns, MainCellType, MainEndType);
}

std::string TreasureHuntBoardGenerator::CellTypeAt(const CellMap<std::string>& lookup, CellPosition position,
                                                   int columns, std::string_view defaultCellType,
                                                   std::string_view defaultEndType) {
    if (const std::string* type = lookup.Find(position); type && !type->empty()) return *type;
    // The last column is the end column, so on a board of one column every cell without a type of
    // its own gets the end default.
    return std::string(position.x == columns - 1 ? defaultEndType : defaultCellType);
}

std::optional<std::string> TreasureHuntBoardGenerator::RollCategory(const TreasureHuntEventConfig& config,
                                                                    std::string_view cellType,
                                                                    SeededRandomService& rng) {
    const TreasureHuntCellReward* row = PickWeighted(
        config.cellRewards, [cellType](const TreasureHuntCellReward& cell) { return cell.cellType == cellType; }, rng);
    // No row picked for this cell type leaves the cell without a reward, which is not an error.
    if (!row) return std::nullopt;
    return row->rewardCategory;
}

const TreasureHuntCategoryReward* TreasureHuntBoardGenerator::RollCategoryReward(const TreasureHuntEventConfig& config,
                                                                                 std::string_view category,
                                                                                 SeededRandomService& rng) {
    // A null result also leaves the cell empty, although its category has already been drawn.
    return PickWeighted(
        config.categoryRewards,
        [category](const TreasureHuntCategoryReward& row) { return row.rewardCategory == category; }, rng);
}

} // namespace vg
