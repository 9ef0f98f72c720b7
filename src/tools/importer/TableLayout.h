#pragma once

#include "config/tables/SheetDatabase.h"
#include "tools/importer/SheetRow.h"

#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace vg {

using SheetRows = std::span<const SheetRow>;

/// How one range of the sheets becomes a table.
struct TableLayout {
    /// For the log, such as "enemies".
    std::string_view name;
    /// The key of its range in the import settings.
    std::string_view rangeSetting;
    /// Replaces the table whole, or throws and leaves it untouched.
    void (*read)(SheetRows rows, SheetDatabase& database);
};

std::span<const TableLayout> BattleLayouts();
std::span<const TableLayout> CollectionLayouts();
std::span<const TableLayout> ProgressionLayouts();

/// A `read` for a table whose rows don't depend on each other. `ReadRow` gives a record, or an optional one where
/// rows may be left out.
template <auto Table, auto ReadRow> void ReadEach(SheetRows rows, SheetDatabase& database) {
    std::remove_reference_t<decltype(database.*Table)> records;
    for (const SheetRow& row : rows)
        if (std::optional record = ReadRow(row)) records.push_back(std::move(*record));
    database.*Table = std::move(records);
}

} // namespace vg
