/*
 * Builds the configurations of two board events, each variant from a spreadsheet document of its
 * own. The public readers walk a list of document ids and keep the variants that could be read.
 * For one document, the ranges are fetched first, then the settings are matched by name, and
 * boards, rewards, quests and milestones are turned into records by shared helpers. An Error along
 * the way is logged and costs only that variant, so a half-filled configuration is never returned.
 */
#include "base/Error.h"
#include "base/log/GameLogger.h"
#include "base/text/StringUtils.h"
#include "config/tables/QuestRows.h"
#include "tools/importer/SheetConventions.h"
#include "tools/importer/SheetDatabaseLoader.h"

#include <utility>

namespace vg {

namespace {

using namespace SheetConventions;

/// "R", "L", "U" or "D", exactly; anything else stays where it is.
CellPosition ParseDirection(std::string_view text) {
    // The y axis points up, so "U" adds 1 to y. Matching is exact: "r" or "Right" gives the zero
    // step, which ParseZadireduBoard reads as no direction.
    if (text == "R") return {1, 0};
    if (text == "L") return {-1, 0};
    if (text == "U") return {0, 1};
    if (text == "D") return {0, -1};
    return {};
}

// Moves a place by a step: {2, 1} plus {0, -1} is {2, 0}.
CellPosition operator+(CellPosition a, CellPosition b) { return {a.x + b.x, a.y + b.y}; }

/// Calls `visit` with each written cell of a range drawn as the board, and its place: the last row is y = 0.
template <class Visit> void ForEachBoardCell(SheetRows rows, Visit visit) {
    // Every row handed in counts towards the height, blank ones too, so an extra row at the bottom
    // lifts the whole board by one.
    const int height = static_cast<int>(rows.size());
    // Sheets run from top to bottom and the board from bottom to top. With three rows, r = 0 gives
    // y = 2 and r = 2 gives y = 0. Rows may differ in length, and an empty cell is skipped without
    // moving its neighbours.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < rows[r].Size(); ++c)
            if (const Cell cell = rows[r][c]; !cell.IsEmpty()) visit(cell, CellPosition{c, height - 1 - r});
}

/// A cell reads "type:next:second:road length:fallback type", each part after the type optional. Its text is taken
/// as written: "N/A" is a type like any other here.
std::vector<ZadireduBoardCell> ParseZadireduBoard(SheetRows rows) {
    std::vector<ZadireduBoardCell> cells;
    ForEachBoardCell(rows, [&](const Cell& cell, CellPosition position) {
        // The parts are views into this string, so it has to outlive them.
        const std::string text = cell.Text();
        const std::vector<std::string_view> parts = StringUtils::Split(text, ':');
        // Makes the trailing parts optional: an index past the end reads as an empty string, the
        // same as a part left blank between two colons.
        const auto part = [&](std::size_t index) {
            return index < parts.size() ? std::string(parts[index]) : std::string();
        };
        // A cell such as ":R" has a direction but no type and makes no board cell.
        if (part(0).empty()) return;
        const CellPosition second = ParseDirection(part(2));
        int road = 0;
        if (!part(3).empty()) {
            // An absent length stays 0, but a written one must be a whole number. The dereference
            // below relies on Reject not returning.
            const auto length = StringUtils::ParseInt(part(3));
            if (!length) cell.Reject(fmt::format("the road length \"{}\" is not a whole number", part(3)));
            road = *length;
        }
        // "A:R:U:3:B" at {2, 1} gives type A, next {3, 1}, second next {2, 2}, length 3 and
        // fallback B. The two links show "none" differently: without a direction, `next` is the
        // cell's own place, whereas `specialNext` is {0, 0}.
        cells.push_back({.position = position,
                         .cellType = part(0),
                         .next = position + ParseDirection(part(1)),
                         .specialNext = second == CellPosition{} ? CellPosition{} : position + second,
                         .veilgateLength = road,
                         .fallbackCellType = part(4)});
    });
    return cells;
}

// Here the whole text of a cell is its content; colons are not split.
std::vector<TreasureHuntBoardCell> ParseTreasureHuntBoard(SheetRows rows) {
    std::vector<TreasureHuntBoardCell> cells;
    ForEachBoardCell(rows, [&](const Cell& cell, CellPosition position) { cells.push_back({position, cell.Text()}); });
    return cells;
}

/// Rows of at least `minimum` cells, each made into a record by `read`.
template <class Record, class Read> std::vector<Record> ReadRows(SheetRows rows, int minimum, Read read) {
    // `minimum` must be at least one more than the highest column `read` uses, since the readers
    // index the row directly. Shorter rows are dropped without a message, which also passes over
    // blank rows.
    std::vector<Record> records;
    for (const SheetRow& row : rows)
        if (row.Size() >= minimum) records.push_back(read(row));
    return records;
}

// Uses columns 0 to 2, so it is called with a minimum of 3.
BoardCellReward ReadCellReward(const SheetRow& row) { return {row[0].Text(), row[1].Text(), row[2].Int()}; }

// Uses one column more than ReadCellReward, hence the minimum of 4.
BoardCategoryReward ReadCategoryReward(const SheetRow& row) {
    return {row[0].Text(), row[1].Text(), row[2].Int(), row[3].Int()};
}

// The inner braces form the step's reward from columns 1 and 2; column 0 is the step's own number.
BoardMilestoneStep ReadMilestone(const SheetRow& row) { return {row[0].Int(), {row[1].Text(), row[2].Int()}}; }

/// A board event's task: the row's type must be a task type, or the row is left out with a warning.
template <class Quest>
std::vector<Quest> ReadBoardQuests(SheetRows rows, int Quest::* reward, std::string_view eventName) {
    // `reward` points to the member that takes column 7, because the two events name that field
    // differently: `diceReward` and `bladeReward`. The rest of the row is the same for both.
    std::vector<Quest> quests;
    for (const SheetRow& row : rows) {
        // Column 7 is the last one read, so a row needs eight cells. A shorter one is skipped
        // silently, unlike one with an unknown type.
        if (row.Size() < 8) continue;
        const std::optional<ChallengeType> type = TaskType(row[1].Text());
        if (!type) {
            GameLogger::LogWarning("CONFIG", "[SheetDatabaseLoader] Unknown ChallengeType in {}: {}", eventName,
                                   row[1].Text());
            continue;
        }
        Quest quest;
        quest.description = row[0].Text();
        quest.type = *type;
        quest.tier = row[2].Int();
        quest.target = row[3].Int();
        quest.categoryPriority = row[4].Int();
        quest.*reward = row[7].Int();
        // The id is made from type and target alone; the description, tier and reward play no part
        // in it. Changing a target in the sheet therefore changes what the id is built from.
        quest.id = QuestId(*type, quest.target);
        quests.push_back(std::move(quest));
    }
    return quests;
}

/// Lenient: a value that is no whole number is 0.
void SetNumber(int& field, const Cell& value) { field = value.IntOr(0); }

/// The variants of one event, read from each document of a list in turn.
template <class Config, class ReadOne>
std::vector<Config> ReadEachDocument(std::span<const std::string> documentIds, ReadOne readOne) {
    // Results keep the order of the ids, but a document that gives nothing leaves no gap, so a
    // position here need not match the position in the id list.
    std::vector<Config> configs;
    for (const std::string& id : documentIds)
        if (std::optional<Config> config = readOne(id)) configs.push_back(std::move(*config));
    return configs;
}

} // namespace

std::vector<ZadireduEventConfig> SheetDatabaseLoader::ReadZadireduEvent() const {
    return ReadEachDocument<ZadireduEventConfig>(SheetIdsOf("zadireduEventSheetIds"),
                                                 [&](std::string_view id) { return ReadZadireduEventConfig(id); });
}

std::optional<ZadireduEventConfig> SheetDatabaseLoader::ReadZadireduEventConfig(std::string_view documentId) const {
    // An empty id means no document and is passed over without an error in the log.
    if (documentId.empty()) return std::nullopt;
    try {
        const SheetsService document = _sheets.Document(documentId);
        // All ranges are fetched before any is parsed, so a range that fails with an Error ends
        // the attempt before a configuration exists.
        const auto settings = document.GetRows(RangeOf("zadireduConfigRange"));
        const auto cellRewards = document.GetRows(RangeOf("zadireduCellRewardsRange"));
        const auto categoryRewards = document.GetRows(RangeOf("zadireduCategoryRewardsRange"));
        const auto board = document.GetRows(RangeOf("zadireduBoardRange"));
        const auto quests = document.GetRows(RangeOf("zadireduQuestsRange"));
        const auto milestones = document.GetRows(RangeOf("zadireduMilestonesRange"));

        ZadireduEventConfig config;
        // The order of the settings in the sheet doesn't matter. A name not listed here is
        // ignored, a field that is never named keeps its default, and if a name comes twice the
        // later value stays. A new setting needs a line of its own here.
        ForEachSetting(settings, Pairs::AsWritten, [&](std::string_view name, const Cell& value) {
            if (name == "attachmentName") config.attachmentName = value.Text();
            if (name == "themeKey") config.themeKey = value.Text();
            if (name == "fragmentType") config.fragmentType = value.Text();
            if (name == "unlockLevel") SetNumber(config.unlockLevel, value);
            if (name == "diceCostPerUnit") SetNumber(config.diceCostPerUnit, value);
            if (name == "maxDicePurchase") SetNumber(config.maxDicePurchase, value);
            if (name == "magicDiceCostPerUnit") SetNumber(config.magicDiceCostPerUnit, value);
            if (name == "maxMagicDicePurchase") SetNumber(config.maxMagicDicePurchase, value);
        });
        // Without any reward rows the variant counts as absent, and this function logs nothing
        // about it. The test looks at the raw rows, so rows that are all too short still pass and
        // give an empty list.
        if (cellRewards.empty()) return std::nullopt;
        config.cellRewards = ReadRows<BoardCellReward>(cellRewards, 3, ReadCellReward);
        config.categoryRewards = ReadRows<BoardCategoryReward>(categoryRewards, 4, ReadCategoryReward);
        config.boardLayout = ParseZadireduBoard(board);
        config.quests = ReadBoardQuests(quests, &ZadireduQuestConfig::diceReward, "board quests");
        config.milestoneSteps = ReadRows<BoardMilestoneStep>(milestones, 3, ReadMilestone);

        // The counts are taken after filtering: short rows and quests of an unknown type are not
        // in them, so a number lower than the sheet's points to skipped rows.
        GameLogger::Log("CONFIG",
                        "[SheetDatabaseLoader] Successfully loaded board event: {} cell rewards, {} category rewards, "
                        "{} board cells, {} quests, {} milestones",
                        config.cellRewards.size(), config.categoryRewards.size(), config.boardLayout.size(),
                        config.quests.size(), config.milestoneSteps.size());
        return config;
    } catch (const Error& error) {
        // Only Error is caught. Returning nothing lets ReadEachDocument go on with the next
        // document, while an exception of another kind would leave the whole read.
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] Failed to load board event config: {}", error.what());
        return std::nullopt;
    }
}

// Works like ReadZadireduEvent, with its own list of documents.
std::vector<TreasureHuntEventConfig> SheetDatabaseLoader::ReadTreasureHuntEvent() const {
    return ReadEachDocument<TreasureHuntEventConfig>(
        SheetIdsOf("treasureHuntSheetIds"), [&](std::string_view id) { return ReadTreasureHuntEventConfig(id); });
}

std::optional<TreasureHuntEventConfig>
SheetDatabaseLoader::ReadTreasureHuntEventConfig(std::string_view documentId) const {
    if (documentId.empty()) return std::nullopt;
    try {
        const SheetsService document = _sheets.Document(documentId);
        const auto settings = RowsOf(document, "treasureHuntConfigRange");
        const auto board = document.GetRows(RangeOf("treasureHuntBoardRange"));
        const auto caveBoard = document.GetRows(RangeOf("treasureHuntCaveBoardRange"));
        const auto cellRewards = document.GetRows(RangeOf("treasureHuntCellRewardsRange"));
        const auto categoryRewards = document.GetRows(RangeOf("treasureHuntCategoryRewardsRange"));
        const auto caveCollectibles = document.GetRows(RangeOf("treasureHuntCaveCollectiblesRange"));
        const auto exchange = RowsOf(document, "treasureHuntExchangeRange");
        const auto quests = RowsOf(document, "treasureHuntQuestsRange");
        const auto milestones = RowsOf(document, "treasureHuntMilestonesRange");
        const auto info = RowsOf(document, "treasureHuntInfoRange");

        TreasureHuntEventConfig config;
        // The text is in the second row, so at least two rows are needed; with fewer, both fields
        // keep their defaults.
        if (info.size() >= 2) { // Its first row is the heading.
            config.infoTitle = info[1].Optional(0).Text();
            config.infoText = info[1].Optional(1).Text();
        }
        // Must run after the info range is taken over: `infoTitle` and `infoText` given as
        // settings then replace the texts from there. In the other order the info range would win.
        ForEachSetting(settings, Pairs::AsWritten, [&](std::string_view name, const Cell& value) {
            if (name == "attachmentName") config.attachmentName = value.Text();
            if (name == "themeKey") config.themeKey = value.Text();
            if (name == "infoTitle") config.infoTitle = value.Text();
            if (name == "infoText") config.infoText = value.Text();
            if (name == "unlockLevel") SetNumber(config.unlockLevel, value);
            if (name == "boardColumns") SetNumber(config.boardColumns, value);
            if (name == "boardRows") SetNumber(config.boardRows, value);
            if (name == "bladeCostPerUnit") SetNumber(config.bladeCostPerUnit, value);
            if (name == "maxBladePurchase") SetNumber(config.maxBladePurchase, value);
            if (name == "magicBladeCostPerUnit") SetNumber(config.magicBladeCostPerUnit, value);
            if (name == "maxMagicBladePurchase") SetNumber(config.maxMagicBladePurchase, value);
            if (name == "berryBonusThreshold") SetNumber(config.berryBonusThreshold, value);
        });
        // The board's columns and rows come from the settings and are not checked against the
        // cells found here. Both boards go through the same parser, each with its own bottom row
        // as y = 0.
        config.boardLayout = ParseTreasureHuntBoard(board);
        config.caveBoardLayout = ParseTreasureHuntBoard(caveBoard);
        config.cellRewards = ReadRows<BoardCellReward>(cellRewards, 3, ReadCellReward);
        config.categoryRewards = ReadRows<BoardCategoryReward>(categoryRewards, 4, ReadCategoryReward);
        // Five columns are used, so shorter rows are left out.
        config.caveCollectibles = ReadRows<TreasureHuntCaveCollectible>(caveCollectibles, 5, [](const SheetRow& row) {
            return TreasureHuntCaveCollectible{row[0].Text(), row[1].Text(), row[2].Int(), row[3].Int(), row[4].Int()};
        });
        // The column order differs from that of the collectibles: a number comes first and the
        // text second.
        config.exchangeItems = ReadRows<EventExchangeItem>(exchange, 5, [](const SheetRow& row) {
            return EventExchangeItem{row[0].Int(), row[1].Text(), row[2].Int(), row[3].Int(), row[4].Int()};
        });
        config.quests = ReadBoardQuests(quests, &TreasureHuntQuestConfig::bladeReward, "treasure hunt quests");
        config.milestoneSteps = ReadRows<BoardMilestoneStep>(milestones, 3, ReadMilestone);

        // The board's size is printed as the settings give it, while the other figures are counts
        // of the records kept. Unlike the other event, this one is returned even when it has no
        // cell rewards.
        GameLogger::Log("CONFIG",
                        "[SheetDatabaseLoader] Successfully loaded treasure hunt: {}x{} board, {} cave cells, {} cell "
                        "rewards, {} category rewards, {} cave collectibles, {} exchange items, {} quests, {} "
                        "milestones",
                        config.boardColumns, config.boardRows, config.caveBoardLayout.size(), config.cellRewards.size(),
                        config.categoryRewards.size(), config.caveCollectibles.size(), config.exchangeItems.size(),
                        config.quests.size(), config.milestoneSteps.size());
        return config;
    } catch (const Error& error) {
        // As for the other event, the failure ends this document only, and the variants already
        // read are kept.
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] Failed to load treasure hunt config: {}", error.what());
        return std::nullopt;
    }
}

} // namespace vg
