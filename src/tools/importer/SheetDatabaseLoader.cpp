/*
 * Fills a SheetDatabase from sheets, one named table at a time. A name is looked up first among
 * the layouts, then among the tables with a reader of their own; a layout supplies the range
 * setting, the function that reads its rows and the words to log. An Error thrown while a table is
 * read is caught at that table, so the import goes on, whereas an unknown name throws to the
 * caller. ReadAll and ReadTable call InitializeNonSerializedFields last, once the tables are
 * written. Ranges and document ids come from _config, where an empty result stands for a setting
 * that is not there.
 */
#include "tools/importer/SheetDatabaseLoader.h"

#include "base/Error.h"
#include "base/log/GameLogger.h"
#include "tools/importer/TableLayout.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vg {

namespace {

// A row makes an entry only when it names both a reward and a different fallback. A multiplier
// that is no number, zero or negative becomes 1: "1.5" stays 1.5, "-2" gives 1.
std::optional<RewardFallbackEntry> ReadFallback(const SheetRow& row) {
    const std::string rewardId = row.Optional(0).Text();
    const std::string fallbackId = row.Optional(6).Text();
    if (rewardId.empty() || fallbackId.empty() || fallbackId == rewardId) return std::nullopt;
    const double multiplier = row.Optional(10).DoubleOr(1);
    return RewardFallbackEntry{rewardId, fallbackId, row.Optional(8).Text(), multiplier > 0 ? multiplier : 1};
}

using OwnDocumentRead = void (SheetDatabaseLoader::*)(SheetDatabase&) const;

std::array<std::span<const TableLayout>, 3> AllLayouts() {
    return {BattleLayouts(), CollectionLayouts(), ProgressionLayouts()};
}

/// Every table, in the order that the whole import starts them.
constexpr std::string_view ReadOrder[] = {
    "enemies",
    "heroes",
    "hero levels",
    "skills",
    "chapters",
    "level xp",
    "items",
    "chapter item weights",
    "evolution config",
    "evolution config V2",
    "player XP levels",
    "waves configuration",
    "waves V3 configuration",
    "trigger events",
    "equipment",
    "runes",
    "rune stats",
    "equipment stats",
    "S-tier equipment stats",
    "chest rewards",
    "rune chest rewards",
    "challenges",
    "challenge milestones",
    "daily rewards",
    "visited day rewards",
    "achievements",
    "daily quests",
    "avatar unlocks",
    "daily quest milestones",
    "weekly quests",
    "weekly quest milestones",
    "chapter milestone rewards",
    "Coin Cave difficulties",
    "Coin Cave waves",
    "Hero Preview waves",
    "Hero Preview starting skills",
    "Hero Preview backgrounds",
    "reward info",
    "veilgate bounty",
    "bargains",
    "bargain impossible pairs",
    "treasure tower",
    "combat power",
};

} // namespace

/// The tables whose document is theirs alone, read after the others.
struct SheetDatabaseLoader::OwnDocumentTable {
    std::string_view name;
    OwnDocumentRead read;
};

// An entry here also needs its name in ReadOrder, or ReadAll and TableNames pass it over. The
// header's declaration repeats the size.
const SheetDatabaseLoader::OwnDocumentTable SheetDatabaseLoader::OwnDocumentTables[2] = {
    {"veilgate bounty", &SheetDatabaseLoader::ReadVeilgateBounty},
    {"treasure tower", &SheetDatabaseLoader::ReadTreasureTower},
};

bool SheetDatabaseLoader::ReadAll(SheetDatabase& database) const {
    bool succeeded = true;
    // The &= calls ReadOne on every turn, where && would skip the tables after the first failure.
    // Each name in ReadOrder must be known to ReadOne, since an unknown one throws out of this
    // loop.
    for (const std::string_view name : ReadOrder) succeeded &= ReadOne(name, database);
    database.InitializeNonSerializedFields();
    return succeeded;
}

std::vector<std::string_view> SheetDatabaseLoader::TableNames() { return {std::begin(ReadOrder), std::end(ReadOrder)}; }

bool SheetDatabaseLoader::ReadTable(std::string_view name, SheetDatabase& database) const {
    const bool read = ReadOne(name, database);
    database.InitializeNonSerializedFields();
    return read;
}

bool SheetDatabaseLoader::ReadOne(std::string_view name, SheetDatabase& database) const {
    for (const auto layouts : AllLayouts())
        for (const TableLayout& layout : layouts)
            if (layout.name == name) return Read(layout, database);
    for (const OwnDocumentTable& table : OwnDocumentTables)
        if (table.name == name) return ReadOwnDocument(table.read, database);
    // Thrown outside the try blocks of Read and ReadOwnDocument, so a wrong name reaches the
    // caller instead of being logged as a failed table.
    throw Error("there is no table \"{}\"", name);
}

bool SheetDatabaseLoader::ReadOwnDocument(OwnDocumentRead read, SheetDatabase& database) const {
    try {
        (this->*read)(database);
        return true;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] {}", error.what());
        return false;
    }
}

bool SheetDatabaseLoader::Read(const TableLayout& layout, SheetDatabase& database) const {
    try {
        const Task<> read = ReadLayoutAsync(&layout, &database);
        // The sheets answer at once, so the read has ended by now.
        if (read.IsPending()) throw Error("the sheet of {} did not answer", layout.name);
        // Hands on the error that ended the coroutine; without this call a failed read would
        // return true.
        read.Result();
        return true;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "Error reading {}: {}", layout.name, error.what());
        return false;
    }
}

// Takes pointers, which the coroutine's frame copies; the layout and the database behind them must
// last until the task ends. The body awaits nothing.
Task<> SheetDatabaseLoader::ReadLayoutAsync(const TableLayout* layout, SheetDatabase* database) const {
    ReadTableRows(*layout, *database);
    co_return;
}

// Not a coroutine itself: an unknown name throws at the call, while an error of the read ends up
// in the returned task. Only the layouts are searched, so a name held by OwnDocumentTables alone
// throws here, although ReadTable takes it.
Task<> SheetDatabaseLoader::ReadNamedTableAsync(std::string_view name, SheetDatabase* database) const {
    for (const auto layouts : AllLayouts())
        if (const auto layout = std::ranges::find(layouts, name, &TableLayout::name); layout != layouts.end())
            return ReadLayoutAsync(&*layout, database);
    throw Error("there is no table \"{}\"", name);
}

// Fetches before it touches the table: an error from GetRows, such as a missing file, comes ahead
// of both clear and read, so the old rows stay.
void SheetDatabaseLoader::ReadTableRows(const TableLayout& layout, SheetDatabase& database) const {
    // A sheet without rows leaves its table as it was, or empties it where the layout says so.
    const auto withoutRows = [&] {
        if (layout.clear) layout.clear(database);
    };
    const std::string_view range = RangeOf(layout.rangeSetting);
    // A range that is not set counts as a sheet without rows, not as a failure: Read still gives
    // true.
    if (range.empty()) return withoutRows();
    const std::vector<SheetRow> rows = _sheets.GetRows(range);
    if (!layout.fetching.empty()) GameLogger::Log("CONFIG", fmt::runtime(layout.fetching));
    if (rows.empty()) {
        if (!layout.noRows.empty()) GameLogger::LogWarning("CONFIG", fmt::runtime(layout.noRows));
        return withoutRows();
    }
    layout.read(rows, database);
    // Only the tables that have words of their own tell of their success.
    if (layout.count) GameLogger::Log("CONFIG", fmt::runtime(layout.loaded), layout.count(database));
}

// Without a range, or after a logged Error, there is no config; otherwise there is one, even if no
// row qualified and its list is empty. Entries keep the order of the sheet, and several for one
// reward all stay.
std::optional<RewardFallbackConfig> SheetDatabaseLoader::ReadRewardFallbackConfig() const {
    const std::string_view range = RangeOf("rewardsRange");
    if (range.empty()) return std::nullopt;
    try {
        RewardFallbackConfig config;
        for (const SheetRow& row : _sheets.GetRows(range))
            if (auto entry = ReadFallback(row)) config.fallbacks.push_back(std::move(*entry));
        return config;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] Failed to load reward fallback config: {0}",
                             error.what());
        return std::nullopt;
    }
}

// The view points into _config, so it must not outlive this loader. A missing setting and one with
// an empty text look the same to the caller.
std::string_view SheetDatabaseLoader::RangeOf(std::string_view setting) const {
    const auto found = _config.ranges.find(std::string(setting));
    return found != _config.ranges.end() ? found->second : std::string_view{};
}

std::string_view SheetDatabaseLoader::SheetIdOf(std::string_view setting) const {
    const auto found = _config.sheetIds.find(std::string(setting));
    return found != _config.sheetIds.end() ? found->second : std::string_view{};
}

std::span<const std::string> SheetDatabaseLoader::SheetIdsOf(std::string_view setting) const {
    const auto found = _config.sheetIdLists.find(std::string(setting));
    return found != _config.sheetIdLists.end() ? std::span(found->second) : std::span<const std::string>{};
}

// The rows come from the given document, not from _sheets, while the range is still one of this
// loader's settings. A malformed range or a missing file throws.
std::vector<SheetRow> SheetDatabaseLoader::RowsOf(const SheetsService& document, std::string_view rangeSetting) const {
    const std::string_view range = RangeOf(rangeSetting);
    return range.empty() ? std::vector<SheetRow>{} : document.GetRows(range);
}

} // namespace vg
