#pragma once

#include "config/loading/ConfigurationSource.h"
#include "config/remote/RewardSettings.h"
#include "tools/importer/SheetsService.h"

#include <optional>
#include <string_view>
#include <utility>

namespace vg {

struct SheetDatabase;
struct TableLayout;

/// Turns the designers' sheets into tables.
class SheetDatabaseLoader final {
public:
    SheetDatabaseLoader(SheetsService sheets, SheetImportConfig config)
        : _sheets(std::move(sheets)), _config(std::move(config)) {}

    /// Reads every table that has a range and rows in it. One that fails is logged and keeps what it held, the others
    /// are still read, and the result is false.
    [[nodiscard]] bool ReadAll(SheetDatabase& database) const;

    /// The fallback columns of the reward sheet, as the remote setting that they make. None without that sheet; a
    /// failure is logged.
    std::optional<RewardFallbackConfig> ReadRewardFallbackConfig() const;

private:
    bool Read(const TableLayout& layout, SheetDatabase& database) const;
    /// Empty when the setting is.
    std::string_view RangeOf(std::string_view setting) const;

    SheetsService _sheets;
    SheetImportConfig _config;
};

} // namespace vg
