/*
 * Turns an id and a rarity into the finished ItemDetails that popups and screens display. Gear and
 * Rune both look the id up first and return nothing when the tables lack it, then gather texts,
 * pictures and stats, and last walk a fixed list of tiers to add the abilities. Rune rarities are
 * converted to steps of the gear ladder, so what displays the result needs no separate path for
 * runes.
 */
#include "meta/kit/items/ItemDescriber.h"

#include "base/math/Math.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "meta/kit/visuals/EquipmentVisualConfig.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/kit/visuals/RuneVisualConfig.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/services/equipment/SlotLevelService.h"

namespace vg {
namespace {

// The order here, and in the rune list below, is the order in which abilities appear in the
// details. A tier that is absent from its list is never asked for a bonus text.
constexpr std::array GearTiers{EquipmentBaseRarity::Good, EquipmentBaseRarity::Rare, EquipmentBaseRarity::Epic,
                               EquipmentBaseRarity::Legendary, EquipmentBaseRarity::Mythic};
constexpr std::array RuneTiers{RuneRarity::Normal,         RuneRarity::Good,           RuneRarity::Rare,
                               RuneRarity::Epic,           RuneRarity::Legendary,      RuneRarity::LegendaryPlus1,
                               RuneRarity::LegendaryPlus2, RuneRarity::LegendaryPlus3, RuneRarity::Mythic};

/// With the mark that `icon` gives it, unlocked or not.
void AddAbility(ItemDetails& details, EquipmentRarity tier, std::string text, const auto& icon) {
    // A tier for which the item has no bonus text gets no line at all, rather than a blank one.
    if (text.empty()) return;
    // The item's own tier counts as unlocked. Both sides are EquipmentRarity, which is why the
    // rune tiers pass through ToLadderStep first.
    const bool isUnlocked = details.rarity >= tier;
    details.abilities.push_back({tier, std::move(text), isUnlocked, std::string(icon(isUnlocked))});
}

// Adds up every row that matches both category and stat; no match gives 0. A fraction is dropped
// row by row, not at the end: 10.6 and 5.6 would add up to 15, not 16.
int SumRuneStat(const std::vector<RuneStats>& table, RuneCategory category, RuneStatType stat, RuneRarity rarity) {
    int sum = 0;
    for (const RuneStats& row : table)
        if (row.category == category && row.stat == stat) sum += static_cast<int>(row.Get(rarity));
    return sum;
}

} // namespace

std::string ToDisplayName(EquipmentType slot) {
    constexpr std::array Keys{"Common/Weapon", "Equipment/BodyArmour", "Common/Amulet",
                              "Common/Belt",   "Common/Gloves",        "Common/Boots"};
    // The slot's number is the index into Keys, so the keys must stay in the order of the enum's
    // values. A negative value becomes a huge index in this cast, and so ends in the empty text
    // just as one past the end does.
    const auto index = static_cast<std::size_t>(slot);
    return index < Keys.size() ? Loc::Get(Keys[index]) : "";
}

std::optional<ItemDetails> ItemDescriber::Gear(std::string_view itemId, EquipmentRarity rarity,
                                               std::optional<int> level) const {
    using namespace EquipmentUtil;
    const SheetDatabase& tables = _deps.tables.database;
    const EquipmentConfig* config = FindEquipmentConfig(tables.equipments, itemId);
    if (!config) return std::nullopt;

    // An explicit level wins, even over a higher one in the player's slot; the slot's level is
    // read only as a default.
    const int current = level.value_or(_deps.slotLevels.Get(config->slot));
    const LevelTable& table = GetStatsArrayForType(config->type, tables);
    ItemDetails::Stat stat =
        StatLine(IsDamageSlot(config->slot), RoundToInt(GetStatValue(*config, rarity, current, tables)));
    // Kept apart from the value, because a 0 alone can't tell a missing entry from one that really
    // is zero.
    stat.found = GetRarityStatsForType(GetStatsForLevel(current, table), config->slot) != nullptr;
    stat.shownAtZero = true;
    ItemDetails details{.id = config->id,
                        .name = GetName(*config),
                        .tableName = config->name,
                        .description = Loc::Get(LocKeys::EquipmentDescription(config->id), config->description),
                        .kind = ToDisplayName(config->slot),
                        .rarity = rarity,
                        .face = _deps.faces.Gear(itemId, rarity),
                        .header = std::string(_deps.visuals.GetItemDetailHeaderBackground(ToBaseRarity(rarity))),
                        .stats = {stat},
                        .level = ItemDetails::Level{current, GetMaxLevel(config->slot, rarity, table)}};
    for (const EquipmentBaseRarity tier : GearTiers)
        AddAbility(details, ToPlainRarity(tier), GetBonusText(*config, tier),
                   [&](bool isUnlocked) { return _deps.visuals.GetAbilityRarityIcon(tier, isUnlocked); });
    return details;
}

std::optional<ItemDetails> ItemDescriber::Rune(std::string_view runeId, RuneRarity rarity) const {
    const SheetDatabase& tables = _deps.tables.database;
    const RuneConfig* config = RuneUtil::FindRuneConfig(tables.runes, runeId);
    if (!config) return std::nullopt;

    // Description, table name and level stay at their defaults for a rune. ItemDetailBody hides
    // the description text and the level bar on account of that.
    ItemDetails details{.id = config->id,
                        .name = RuneUtil::GetName(*config),
                        .kind = Loc::Format("Rune/Kind", ToDisplayName(config->category)),
                        .rarity = ToLadderStep(rarity),
                        .face = _deps.faces.Rune(runeId, rarity),
                        .header = std::string(_deps.runeVisuals.GetItemDetailHeaderBackground(ToBaseRarity(rarity)))};
    // Both stats are added, damage first, even when a sum is 0. They keep shownAtZero false, so
    // ItemDetailBody leaves out a line with nothing to show.
    for (const RuneStatType stat : {RuneStatType::Damage, RuneStatType::HP})
        details.stats.push_back(
            StatLine(stat == RuneStatType::Damage, SumRuneStat(tables.runeStats, config->category, stat, rarity)));
    for (const RuneRarity tier : RuneTiers)
        AddAbility(details, ToLadderStep(tier), RuneUtil::GetBonusText(*config, tier),
                   [&](bool isUnlocked) { return _deps.runeVisuals.GetAbilityRarityIcon(tier, isUnlocked); });
    return details;
}

// Picks only the icon and label; found stays true and shownAtZero false unless the caller changes
// them, as Gear does.
ItemDetails::Stat ItemDescriber::StatLine(bool isDamage, int value) const {
    if (isDamage) return {_deps.visuals.attackIcon, Loc::Get("Equipment/Attack"), value};
    return {_deps.visuals.hpIcon, Loc::Get("Equipment/Health"), value};
}

} // namespace vg
