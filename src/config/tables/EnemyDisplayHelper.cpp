#include "config/tables/EnemyDisplayHelper.h"

#include "config/tables/EnemyRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/SheetDatabase.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"

namespace vg {

std::string EnemyDisplayHelper::GetDisplayName(const SheetDatabase& database, std::string_view enemyId) {
    const Enemy* enemy = FindRow(database.enemies, &Enemy::id, enemyId);
    return enemy ? Loc::Get(LocKeys::EnemyName(enemyId), enemy->name) : std::string(enemyId);
}

} // namespace vg
