/*
 * Looks up an enemy's size row by id, and strips the elite suffix from ids.
 */
#include "battle/enemies/EnemySizeRegistry.h"

#include "config/tables/EnemyRows.h"
#include "config/tables/FindRow.h"

namespace vg {

EnemySizeDefinition EnemySizeRegistry::GetSizeDefinition(std::string_view enemyId) const {
    if (const auto* row = FindRow(definitions, &EnemySizeDefinition::enemyType, enemyId)) return *row;
    return {.enemyType = std::string(enemyId)};
}

// The result points into the caller's text, which must outlive it.
std::string_view PlainKindOf(std::string_view enemyId) {
    if (enemyId.ends_with(Enemy::EliteSuffix)) enemyId.remove_suffix(Enemy::EliteSuffix.size());
    return enemyId;
}

} // namespace vg
