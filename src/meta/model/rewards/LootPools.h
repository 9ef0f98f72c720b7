#pragma once

#include "core/enums/EquipmentEnums.h"
#include "core/enums/RuneEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace vg {

struct SheetDatabase;

/// The ids that draws and chests choose from, in table order.
namespace LootPools {

/// Which gear a pool draws from: the common pieces, or the S-tier ones.
enum class GearGrade { Regular, STier };

/// Gear without an epic bonus is never loot.
std::vector<std::string> Gear(const SheetDatabase& tables, GearGrade grade, std::optional<EquipmentType> slot = {});
std::vector<std::string> Runes(const SheetDatabase& tables, RuneCategory category);
std::vector<std::string> NormalHeroes(const SheetDatabase& tables);

/// Iron and Primal runes start at Rare.
bool IsRarityValidForCategory(RuneRarity rarity, RuneCategory category);
/// The categories, Primal aside, that have runes of this rarity.
std::vector<RuneCategory> CommonRuneCategories(RuneRarity rarity);

} // namespace LootPools
} // namespace vg
