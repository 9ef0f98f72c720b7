/*
 * Filters table rows into lists of ids that a draw can pick from. The free functions scan a table
 * on each call; Cache::Build does these scans once and files each list under its enum's numeric
 * value, which the lookups then use as the index. The rarity rules at the end need no tables.
 */
#include "meta/model/rewards/LootPools.h"

#include "base/records/EnumNames.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/HeroRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabase.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/HeroUtil.h"

namespace vg::LootPools {
namespace {

// The ids are copied, so the list can outlive the tables. When no row matches it is empty, which a
// caller must check before picking.
std::vector<std::string> IdsWhere(const auto& rows, auto accepts) {
    std::vector<std::string> ids;
    for (const auto& row : rows)
        if (accepts(row)) ids.push_back(row.id);
    return ids;
}

} // namespace

std::vector<std::string> Gear(const SheetDatabase& tables, GearGrade grade, std::optional<EquipmentType> slot) {
    return IdsWhere(tables.equipments, [&](const EquipmentConfig& row) {
        // Comparing the two bools serves both grades: an S-tier row gives true == true for STier
        // and true == false for Regular.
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

Cache Cache::Build(const SheetDatabase& tables) {
    Cache cache;
    // The arrays in Cache must have room for the largest value of their enum, since these writes
    // don't check the index.
    for (const EquipmentType slot : EnumValues<EquipmentType>) {
        cache.regularGear[static_cast<std::size_t>(slot)] = LootPools::Gear(tables, GearGrade::Regular, slot);
        cache.sGradeGear[static_cast<std::size_t>(slot)] = LootPools::Gear(tables, GearGrade::STier, slot);
    }
    for (const RuneCategory category : EnumValues<RuneCategory>)
        cache.runes[static_cast<std::size_t>(category)] = LootPools::Runes(tables, category);
    for (const HeroTier tier : EnumValues<HeroTier>)
        cache.heroes[static_cast<std::size_t>(tier)] =
            IdsWhere(tables.heroes, [&](const Hero& row) { return HeroUtil::GetTier(&row) == tier; });
    return cache;
}

const std::vector<std::string>& Cache::Gear(GearGrade grade, EquipmentType slot) const {
    // Both arrays have the same type, so the conditional yields one of them by reference and
    // copies nothing. The returned list belongs to this cache and must not outlive it.
    return (grade == GearGrade::STier ? sGradeGear : regularGear).at(static_cast<std::size_t>(slot));
}

const std::vector<std::string>& Cache::Runes(RuneCategory category) const {
    return runes.at(static_cast<std::size_t>(category));
}

const std::vector<std::string>& Cache::Heroes(HeroTier tier) const { return heroes.at(static_cast<std::size_t>(tier)); }

bool IsRarityValidForCategory(RuneRarity rarity, RuneCategory category) {
    // The comparison relies on the rarities being declared from low to high.
    return rarity >= RuneRarity::Rare || (category != RuneCategory::Iron && category != RuneCategory::Primal);
}

std::vector<RuneCategory> CommonRuneCategories(RuneRarity rarity) {
    // Never empty, so it can be picked from unchecked: below Rare it is {Core, Phase}, from Rare
    // on {Core, Phase, Iron}.
    std::vector categories{RuneCategory::Core, RuneCategory::Phase};
    if (IsRarityValidForCategory(rarity, RuneCategory::Iron)) categories.push_back(RuneCategory::Iron);
    return categories;
}

} // namespace vg::LootPools
