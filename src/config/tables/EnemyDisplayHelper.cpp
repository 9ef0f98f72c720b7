#include "config/tables/EnemyDisplayHelper.h"

#include "config/tables/EnemyRows.h"
#include "config/tables/SheetDatabase.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"

#include <algorithm>
#include <ranges>

namespace vg {

std::string EnemyDisplayHelper::GetDisplayName(const SheetDatabase& database, std::string_view enemyId) {
    // Of two rows with one id, the later one names the enemy.
    const auto rows = std::views::reverse(database.enemies);
    const auto enemy = std::ranges::find(rows, enemyId, &Enemy::id);
    return enemy != rows.end() ? Loc::Get(LocKeys::EnemyName(enemyId), enemy->name) : std::string(enemyId);
}

} // namespace vg
