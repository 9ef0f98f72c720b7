/*
 * Fills the bounty step table and the treasure tower tables of a SheetDatabase from sheet rows.
 * The Layouts array ties each reader to a log name and the settings key of its range, and
 * SideModeLayouts hands the array out for its `read` pointers to be called. Readers of lists build
 * a local vector and move it into the database last, so an exception halfway through the rows
 * leaves the old list standing.
 */
#include "config/tables/TreasureTowerConfig.h"
#include "config/tables/VeilgateBountyFeatureConfig.h"
#include "tools/importer/TableLayout.h"

namespace vg {
namespace {

/// An id and its amount in two columns; nothing when the id is blank.
std::vector<RewardItem> ReadReward(const SheetRow& row, int column) {
    // The id alone decides: with a blank one the amount beside it is never read.
    if (row.Optional(column).IsEmpty()) return {};
    return {{row[column].Text(), row[column + 1].Int()}};
}

// Column 0 is the level, then come three pairs of id and amount, at 1-2, 3-4 and 5-6. A blank id
// leaves that reward list empty but keeps the step.
void ReadBountySteps(SheetRows rows, SheetDatabase& database) {
    std::vector<VeilgateBountyStepConfig> steps;
    for (const SheetRow& row : rows)
        steps.push_back({.levelRequired = row[0].Int(),
                         .freeRewards = ReadReward(row, 1),
                         .tier1Rewards = ReadReward(row, 3),
                         .tier2Rewards = ReadReward(row, 5)});
    database.veilgateBountyConfig.steps = std::move(steps);
}

/// A row's place is its floor, ground floor first.
void ReadTowerFloors(SheetRows rows, SheetDatabase& database) {
    std::vector<std::string> floors;
    // Column 0 is not read, and no row is skipped, so a row inserted in the sheet moves each later
    // floor up by one.
    for (const SheetRow& row : rows) floors.push_back(row[1].Text());
    database.treasureTowerConfig.floorList = std::move(floors);
}

// Columns 2 and 3 may be left out and then count as 0.
void ReadTowerRooms(SheetRows rows, SheetDatabase& database) {
    std::vector<TreasureTowerRoomConfig> rooms;
    for (const SheetRow& row : rows)
        rooms.push_back({.roomType = row[0].Text(),
                         .rewardCrateCount = row[1].Int(),
                         .failCrateCount = row.Optional(2).IntOr(0),
                         .extraCratePrice = row.Optional(3).IntOr(0)});
    database.treasureTowerConfig.roomConfigs = std::move(rooms);
}

// Weights are stored as written, neither summed nor scaled, and a repeated pair stays as two
// entries.
void ReadTowerOdds(SheetRows rows, SheetDatabase& database) {
    std::vector<TreasureTowerCategoryWeight> odds;
    for (const SheetRow& row : rows)
        odds.push_back({.roomType = row[0].Text(), .rewardCategory = row[1].Text(), .weight = row[2].Float()});
    database.treasureTowerConfig.roomCategoryWeights = std::move(odds);
}

void ReadTowerRewards(SheetRows rows, SheetDatabase& database) {
    std::vector<TreasureTowerRewardEntry> rewards;
    for (const SheetRow& row : rows)
        rewards.push_back(
            {.rewardCategory = row[0].Text(), .rewardItem = {row[1].Text(), row[2].Int()}, .weight = row[3].Float()});
    database.treasureTowerConfig.rewardEntries = std::move(rewards);
}

void ReadTowerRevives(SheetRows rows, SheetDatabase& database) {
    std::vector<TreasureTowerReviveConfig> revives;
    for (const SheetRow& row : rows) revives.push_back({.failCount = row[0].Int(), .gemCost = row[1].Int()});
    database.treasureTowerConfig.reviveConfigs = std::move(revives);
}

/// Named settings, one a row.
void ReadTowerSettings(SheetRows rows, SheetDatabase& database) {
    // Sets the field in place: without this row the earlier value stays, and of two such rows the
    // later wins.
    for (const SheetRow& row : rows)
        if (row[0].Text() == "unlockWinLevel") database.treasureTowerConfig.unlockWinLevel = row[1].Int();
}

// Entries give only the first three fields; the others keep their defaults, empty texts and null
// `count` and `clear`.
constexpr TableLayout Layouts[] = {
    {"bounty pass steps", "veilgateBountyRange", ReadBountySteps},
    {"tower floors", "treasureTowerFloorRange", ReadTowerFloors},
    {"tower rooms", "treasureTowerRoomRange", ReadTowerRooms},
    {"tower room odds", "treasureTowerCategoryRange", ReadTowerOdds},
    {"tower rewards", "treasureTowerRewardRange", ReadTowerRewards},
    {"tower revives", "treasureTowerReviveRange", ReadTowerRevives},
    {"tower settings", "treasureTowerSettingsRange", ReadTowerSettings},
};

} // namespace

// The span views an array of static storage, so it stays valid for the whole run.
std::span<const TableLayout> SideModeLayouts() { return Layouts; }

} // namespace vg
