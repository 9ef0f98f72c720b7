/*
 * Both lookups stop at the first row whose cumulative total exceeds the experience, so rows must
 * ascend.
 */
#include "config/tables/SheetDatabaseExtensions.h"

#include "config/tables/ItemRows.h"
#include "config/tables/PlayerXp.h"
#include "config/tables/SheetDatabase.h"

#include <algorithm>

namespace vg {

int GetLevelFromXp(const SheetDatabase& tables, std::int64_t exp) {
    const auto& rows = tables.playerXp;
    // Strictly greater: experience equal to a row's total has reached that row.
    const auto next = std::ranges::find_if(rows, [exp](const PlayerXp& row) { return row.cumulative > exp; });
    return static_cast<int>(next - rows.begin());
}

int GetInGameLevelFromXp(const SheetDatabase& tables, float exp) {
    const auto& rows = tables.levelXp;
    const auto next =
        std::ranges::find_if(rows, [exp](const LevelXp& row) { return static_cast<float>(row.cumulativeXp) > exp; });
    // With totals 0, 10 and 30, 5 gives level 2, and 50 gives 3, not 4. An empty table gives 0.
    return static_cast<int>(std::min(next - rows.begin() + 1, std::ssize(rows)));
}

} // namespace vg
