#include "tools/importer/SheetDatabaseLoader.h"

#include "base/Error.h"
#include "base/log/GameLogger.h"
#include "tools/importer/TableLayout.h"

#include <utility>

namespace vg {

namespace {

std::optional<RewardFallbackEntry> ReadFallback(const SheetRow& row) {
    const std::string rewardId = row.Optional(0).Text();
    const std::string fallbackId = row.Optional(6).Text();
    if (rewardId.empty() || fallbackId.empty() || fallbackId == rewardId) return std::nullopt;
    const double multiplier = row.Optional(10).DoubleOr(1);
    return RewardFallbackEntry{rewardId, fallbackId, row.Optional(8).Text(), multiplier > 0 ? multiplier : 1};
}

} // namespace

bool SheetDatabaseLoader::ReadAll(SheetDatabase& database) const {
    bool succeeded = true;
    for (const auto layouts : {BattleLayouts(), CollectionLayouts(), ProgressionLayouts()})
        for (const TableLayout& layout : layouts) succeeded &= Read(layout, database);
    for (const auto read : {&SheetDatabaseLoader::ReadVeilgateBounty, &SheetDatabaseLoader::ReadTreasureTower}) {
        try {
            (this->*read)(database);
        } catch (const Error& error) {
            GameLogger::LogError("CONFIG", "[SheetDatabaseLoader] {}", error.what());
            succeeded = false;
        }
    }
    database.InitializeNonSerializedFields();
    return succeeded;
}

bool SheetDatabaseLoader::Read(const TableLayout& layout, SheetDatabase& database) const {
    // A sheet without rows leaves its table as it was, or empties it where the layout says so.
    const auto withoutRows = [&] {
        if (layout.clear) layout.clear(database);
        return true;
    };
    const std::string_view range = RangeOf(layout.rangeSetting);
    if (range.empty()) return withoutRows();
    try {
        const std::vector<SheetRow> rows = _sheets.GetRows(range);
        if (!layout.fetching.empty()) GameLogger::Log("CONFIG", fmt::runtime(layout.fetching));
        if (rows.empty()) {
            if (!layout.noRows.empty()) GameLogger::LogWarning("CONFIG", fmt::runtime(layout.noRows));
            return withoutRows();
        }
        layout.read(rows, database);
        // Only the tables that have words of their own tell of their success.
        if (layout.count) GameLogger::Log("CONFIG", fmt::runtime(layout.loaded), layout.count(database));
        return true;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "Error reading {}: {}", layout.name, error.what());
        return false;
    }
}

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

std::vector<SheetRow> SheetDatabaseLoader::RowsOf(const SheetsService& document, std::string_view rangeSetting) const {
    const std::string_view range = RangeOf(rangeSetting);
    return range.empty() ? std::vector<SheetRow>{} : document.GetRows(range);
}

} // namespace vg
