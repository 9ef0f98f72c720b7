#pragma once

#include "config/tables/SheetDatabase.h"
#include "core/enums/EquipmentEnums.h"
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
    /// What the log says of the table once it is read, with its number of rows as {0}, where it has words of its own.
    std::string_view loaded = {};
    std::size_t (*count)(const SheetDatabase& database) = nullptr;
    /// Empties the table where there is no range for it or the range has no rows, in place of keeping what it held.
    void (*clear)(SheetDatabase& database) = nullptr;
    /// What the log says as the sheet's answer comes, and the warning where it holds no rows, for the tables that
    /// have words of their own for them.
    std::string_view fetching = {};
    std::string_view noRows = {};
};

/// A `count` of the rows of `Table`.
template <auto Table> std::size_t RowsOf(const SheetDatabase& database) { return (database.*Table).size(); }

/// A `clear` of `Table`.
template <auto Table> void Clear(SheetDatabase& database) { (database.*Table).clear(); }

/// The slot that a slot text of the equipment sheet names, written exactly so ("Body Armours"); any other text is a
/// weapon.
EquipmentType ParseEquipmentSlot(std::string_view text);
/// The values of the fifteen rarities from Normal up, in the cells from `startIndex` on. A cell that the row lacks, or
/// that is no number, is 0.
std::vector<float> ParseRarityStats(const SheetRow& row, int startIndex);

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
