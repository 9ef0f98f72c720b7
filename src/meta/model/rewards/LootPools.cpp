#include "meta/model/rewards/LootPools.h"

#include "config/tables/EquipmentRows.h"
#include "config/tables/HeroRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabase.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/HeroUtil.h"

namespace vg::LootPools {
namespace {

std::vector<std::string> IdsWhere(const auto& rows, auto accepts) {
    std::vector<std::string> ids;
    for (const auto& row : rows)
        if (accepts(row)) ids.push_back(row.id);
    return ids;
}

} // namespace

std::vector<std::string> Gear(const SheetDatabase& tables, GearGrade grade, std::optional<EquipmentType> slot) {
    return IdsWhere(tables.equipments, [&](const EquipmentConfig& row) {
        return !row.epicBonus.empty() && EquipmentUtil::IsSTierType(row.type) == (grade == GearGrade::STier) &&
               (!slot || row.slot == slot);
    });
}

std::vector<std::string> Runes(const SheetDatabase& tables, RuneCategory category) {
    return IdsWhere(tables.runes, [&](const RuneConfig& row) { return row.category == category; });
}

std::vector<std::string> NormalHeroes(const SheetDatabase& tables) {
    return IdsWhere(tables.heroes, [](const Hero& row) { return HeroUtil::GetTier(&row) == HeroTier::Normal; });
}

bool IsRarityValidForCategory(RuneRarity rarity, RuneCategory category) {
    return rarity >= RuneRarity::Rare || (category != RuneCategory::Iron && category != RuneCategory::Primal);
}

std::vector<RuneCategory> CommonRuneCategories(RuneRarity rarity) {
    std::vector categories{RuneCategory::Core, RuneCategory::Phase};
    if (IsRarityValidForCategory(rarity, RuneCategory::Iron)) categories.push_back(RuneCategory::Iron);
    return categories;
}

} // namespace vg::LootPools
