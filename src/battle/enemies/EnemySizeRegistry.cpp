#include "battle/enemies/EnemySizeRegistry.h"

#include "config/tables/EnemyRows.h"
#include "config/tables/FindRow.h"

namespace vg {

EnemySizeDefinition EnemySizeRegistry::GetSizeDefinition(std::string_view enemyId) const {
    if (const auto* row = FindRow(definitions, &EnemySizeDefinition::enemyType, enemyId)) return *row;
    const std::string_view plainKind = PlainKindOf(enemyId);
    if (plainKind == enemyId) return {.enemyType = std::string(enemyId)};

    EnemySizeDefinition elite = GetSizeDefinition(plainKind);
    elite.enemyType = enemyId;
    elite.worldUnitSize *= eliteScale;
    return elite;
}

std::string_view PlainKindOf(std::string_view enemyId) {
    if (enemyId.ends_with(Enemy::EliteSuffix)) enemyId.remove_suffix(Enemy::EliteSuffix.size());
    return enemyId;
}

} // namespace vg
