#pragma once

#include "core/enums/EquipmentEnums.h"
#include "core/enums/HeroEnums.h"
#include "core/enums/RuneEnums.h"

#include <array>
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

/// Every pool of draws, by slot, category and tier, taken from the tables once. Empty until it is built.
struct Cache {
    static Cache Build(const SheetDatabase& tables);

    const std::vector<std::string>& Gear(GearGrade grade, EquipmentType slot) const;
    const std::vector<std::string>& Runes(RuneCategory category) const;
    const std::vector<std::string>& Heroes(HeroTier tier) const;

    std::array<std::vector<std::string>, 6> regularGear;
    std::array<std::vector<std::string>, 6> sGradeGear;
    std::array<std::vector<std::string>, 5> runes;
    std::array<std::vector<std::string>, 3> heroes;
};

/// Iron and Primal runes start at Rare.
bool IsRarityValidForCategory(RuneRarity rarity, RuneCategory category);
/// The categories, Primal aside, that have runes of this rarity.
std::vector<RuneCategory> CommonRuneCategories(RuneRarity rarity);

} // namespace LootPools
} // namespace vg
