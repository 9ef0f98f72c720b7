#pragma once

#include "config/tables/RewardItem.h"
#include "liveops/trail/TreasureHuntEventConfig.h"

#include <boost/describe/enum.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vg {

class SeededRandomService;

/// The marker never walks to the left.
enum class MoveDirection { Up = 0, Right = 1, Down = 2 };
BOOST_DESCRIBE_ENUM(MoveDirection, Up, Right, Down)

inline bool Contains(const std::vector<MoveDirection>& directions, MoveDirection direction) {
    return std::ranges::find(directions, direction) != directions.end();
}

/// The cell one step away.
CellPosition Step(CellPosition from, MoveDirection direction);

/// Cells and what lies on them, enumerated in the order they were first put in: the reveal animations and the pay
/// out follow that order, so it must not depend on a hash.
template <class T> class CellMap {
public:
    using Entry = std::pair<CellPosition, T>;

    void Set(CellPosition position, T value) {
        if (T* found = Find(position))
            *found = std::move(value);
        else
            _entries.emplace_back(position, std::move(value));
    }
    const T* Find(CellPosition position) const {
        const auto found = std::ranges::find(_entries, position, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }
    T* Find(CellPosition position) {
        const auto found = std::ranges::find(_entries, position, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }
    bool Contains(CellPosition position) const { return Find(position) != nullptr; }
    bool Empty() const { return _entries.empty(); }
    int Size() const { return static_cast<int>(_entries.size()); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    void Clear() { _entries.clear(); }

    bool operator==(const CellMap&) const = default;

private:
    std::vector<Entry> _entries;
};

/// The layout of one lap. Nothing of it is stored: it is rolled again from the season's seed and lap count.
struct BoardLapResult {
    CellPosition StartPosition;
    CellMap<RewardItem> Rewards;
    /// The main board's berry cells, in roll order; none on a cave lap.
    std::optional<std::vector<CellPosition>> Berries;
    /// The cave's seed cells and their colours, in placement order; none on a main lap.
    std::optional<CellMap<std::string>> Collectibles;
};

/// Rolls the laps of the forest trail. Every lap of a season is rolled in order on one generator made from the
/// season's seed, so the same seed, lap count and record give the same board, after a restart as much as within a
/// run. The order of draws is part of a saved season.
class TreasureHuntBoardGenerator final {
public:
    static constexpr int BerryCount = 6;
    static constexpr std::string_view MainCellType = "Cell";
    static constexpr std::string_view MainEndType = "End";
    static constexpr std::string_view CaveCellType = "Cell2";
    static constexpr std::string_view CaveEndType = "End2";

    /// A board that can be walked: a column and a row, and a first move from the start cell. A board of one column is
    /// its own end column, walked up or down, so it needs a second row.
    static bool IsPlayable(const TreasureHuntEventConfig& config) {
        return config.boardColumns >= 1 && config.boardRows >= 1 && (config.boardColumns >= 2 || config.boardRows >= 2);
    }

    /// The current lap: every earlier lap counts as a main one, and a cave is rolled in the slot of the main lap of
    /// the same count.
    static BoardLapResult ReplayToCurrentLap(const TreasureHuntEventConfig& config, int seed, int lapCount,
                                             bool isCaveLap);
    /// One lap of `columns` by `rows` cells on `rng`, its cell types from `layout` and, where that names none, the
    /// given defaults of the end column and of the others.
    static BoardLapResult RollBoardLap(int columns, int rows, SeededRandomService& rng,
                                       const TreasureHuntEventConfig& config,
                                       const std::vector<TreasureHuntBoardCell>& layout,
                                       std::string_view defaultCellType, std::string_view defaultEndType,
                                       bool isCaveLap);

    /// Right, then Up, then Down, leaving out cells off the board and cells already walked. A random move picks an
    /// index into this list.
    static std::vector<MoveDirection> GetValidDirections(CellPosition current, const std::vector<CellPosition>& visited,
                                                         int columns, int rows);
    /// One entry a cell of the layout; a later row for the same cell wins.
    static CellMap<std::string> BuildCellTypeLookup(const std::vector<TreasureHuntBoardCell>& layout);
    /// The cell's type from the layout, or the default of its column.
    static std::string CellTypeAt(const CellMap<std::string>& lookup, CellPosition position, int columns,
                                  bool isCaveLap);
    static std::string CellTypeAt(const CellMap<std::string>& lookup, CellPosition position, int columns,
                                  std::string_view defaultCellType, std::string_view defaultEndType);

    static std::optional<std::string> RollCategory(const TreasureHuntEventConfig& config, std::string_view cellType,
                                                   SeededRandomService& rng);
    static const TreasureHuntCategoryReward* RollCategoryReward(const TreasureHuntEventConfig& config,
                                                                std::string_view category, SeededRandomService& rng);
};

/// Adds up the rewards along a path, one item a reward id in the order each was first met. Cells for which `skip`
/// holds are left out.
template <class Skip>
std::vector<RewardItem> TotalPathRewards(const std::vector<CellPosition>& path, const CellMap<RewardItem>& rewards,
                                         Skip skip) {
    std::vector<RewardItem> totals;
    for (const CellPosition& cell : path) {
        if (skip(cell)) continue;
        const RewardItem* reward = rewards.Find(cell);
        if (!reward) continue;
        const auto found = std::ranges::find(totals, reward->type, &RewardItem::type);
        if (found == totals.end())
            totals.push_back(*reward);
        else
            found->amount += reward->amount;
    }
    return totals;
}

} // namespace vg
