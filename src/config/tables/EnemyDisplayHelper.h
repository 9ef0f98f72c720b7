#pragma once

#include <string>
#include <string_view>

namespace vg {

struct SheetDatabase;

namespace EnemyDisplayHelper {

/// The enemy's name in the player's language, with its row's name as the fallback, or its id when the table has no
/// such enemy.
std::string GetDisplayName(const SheetDatabase& database, std::string_view enemyId);

} // namespace EnemyDisplayHelper

} // namespace vg
