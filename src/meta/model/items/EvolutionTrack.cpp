/*
 * Turns the evolution table and the player's progress into cells, one per row and in row order, so
 * a position in one list is the same position in the other. One pass fills each cell's text and
 * price, then its minor state from the count of bought steps, then its major state from the index
 * of the top unlocked upgrade. Level labels come in a second pass, since they depend on the row
 * that follows. Whether a step can be paid for is kept apart from its state, and CanBuyAny brings
 * the two together.
 */
#include "meta/model/items/EvolutionTrack.h"

#include "config/tables/EvolutionConfig.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "data/loadout/EvolutionRepo.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

// A purse that holds exactly the price is enough. Health wins if a row raises both stats, and a
// row that raises neither keeps empty texts and the default Health type.
void DescribeMinor(EvolutionCellData& cell, const EvolutionConfig& row, std::int64_t coins) {
    cell.cost = row.nextLevelCoins;
    cell.canAffordEvolution = coins >= row.nextLevelCoins;
    if (row.hpUpgrade > 0) {
        cell.title = Loc::Get("Evolution/HealthTitle");
        cell.stat = fmt::format("HP+{}", row.hpUpgrade);
        cell.description = Loc::Get("Evolution/HealthDescription");
    } else if (row.damageUpgrade > 0) {
        cell.evolutionType = EvolutionType::Damage;
        cell.title = Loc::Get("Evolution/StrengthTitle");
        cell.stat = fmt::format("DMG+{}", row.damageUpgrade);
        cell.description = Loc::Get("Evolution/StrengthDescription");
    }
}

void DescribeMajor(EvolutionCellData& cell, const EvolutionConfig& row, std::int64_t coins) {
    cell.majorUniqueId = row.majorUniqueId;
    // This is the row's own index, not its position among the cells, because unlocked upgrades are
    // compared by that index.
    cell.majorConfigIndex = row.index;
    cell.majorTitle = Loc::Get(LocKeys::EvolutionTitle(row.majorUniqueId), row.majorTitle);
    cell.majorStat = Loc::Get(LocKeys::EvolutionStat(row.majorUniqueId), row.majorStat);
    cell.majorDescription = Loc::Get(LocKeys::EvolutionDescription(row.majorUniqueId), row.majorDescription);
    cell.majorCost = row.requiredCoins;
    cell.canAffordMajorUpgrade = coins >= row.requiredCoins;
}

// Labels only the last row of each run of equal levels: levels 1, 1, 2, 3, 3 put labels on
// positions 1, 2 and 4. The running maximum keeps a row with a lower level than its predecessor
// from starting a run of its own.
void LabelLevels(std::vector<EvolutionCellData>& cells, const std::vector<EvolutionConfig>& rows) {
    int level = 1;
    for (std::size_t position = 0; position < rows.size(); ++position) {
        level = std::max(level, rows[position].level);
        if (position + 1 == rows.size() || rows[position + 1].level > level) cells[position].level = level;
    }
}

} // namespace

bool HasMajorUpgrade(const EvolutionConfig& row) { return row.requiredCoins > 0; }

bool IsUnlockedMajor(const EvolutionConfig& row, int topUnlockedMajorConfigIndex) {
    return HasMajorUpgrade(row) && row.index <= topUnlockedMajorConfigIndex;
}

EvolutionTrack EvolutionTrack::Build(const std::vector<EvolutionConfig>& rows, const EvolutionData& progress,
                                     int accountLevel, std::int64_t coins) {
    EvolutionTrack track;
    for (const EvolutionConfig& row : rows) {
        const int position = static_cast<int>(track.cells.size());
        const bool reached = row.level <= accountLevel;
        if (reached) ++track.reachedRows;

        EvolutionCellData& cell = track.cells.emplace_back();
        DescribeMinor(cell, row, coins);
        // With 3 steps bought, positions 0 to 2 are unlocked and position 3 is on sale if its
        // level is reached; the rest stay at the default Future.
        if (position < progress.evolutionLevels)
            cell.evolutionState = EvolutionState::Unlocked;
        else if (position == progress.evolutionLevels && reached)
            cell.evolutionState = EvolutionState::Available;

        if (!HasMajorUpgrade(row)) continue;
        DescribeMajor(cell, row, coins);
        track.firstMajor = track.firstMajor.value_or(position);
        track.lastMajor = position;
        if (IsUnlockedMajor(row, progress.topUnlockedMajorConfigIndex)) {
            cell.majorUpgradeState = EvolutionMajorUpgradeState::Unlocked;
            // Overwritten by each later unlocked row, so the last one stands when the loop ends.
            track.lastUnlockedMajor = position;
        } else if (reached && !track.availableMajor) {
            // Only the first reached upgrade that isn't unlocked goes on sale; later ones are
            // Future even if their level is reached too.
            cell.majorUpgradeState = EvolutionMajorUpgradeState::Available;
            track.availableMajor = position;
        } else {
            cell.majorUpgradeState = EvolutionMajorUpgradeState::Future;
        }
    }
    LabelLevels(track.cells, rows);
    return track;
}

// Counts cells, not the saved number, so the result can't exceed the table: 12 saved steps on 10
// rows give 10.
int EvolutionTrack::BoughtSteps() const {
    return static_cast<int>(std::ranges::count(cells, EvolutionState::Unlocked, &EvolutionCellData::evolutionState));
}

bool CanBuyAny(const std::vector<EvolutionCellData>& cells) {
    return std::ranges::any_of(cells, [](const EvolutionCellData& cell) {
        return (cell.evolutionState == EvolutionState::Available && cell.canAffordEvolution) ||
               (cell.majorUpgradeState == EvolutionMajorUpgradeState::Available && cell.canAffordMajorUpgrade);
    });
}

} // namespace vg
