/*
 * Answers questions about gear from the tables and saved items that the caller passes in: slots,
 * tiers, stats, level costs, worn pieces, merges and downgrades. Most lookups resolve an item id
 * to its table row, whose slot and type then choose the stats table and column. Merges and
 * downgrades need no table: they follow the order of `EquipmentRarity`, and a downgrade is worked
 * out from the merge rule of the rarity below. A missing row ends in null, zero, an empty text or
 * a default slot, not in an error.
 */
#include "meta/model/items/EquipmentUtil.h"

#include "base/math/Math.h"
#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"
#include "config/tables/CombatPowerRows.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/SheetDatabase.h"
#include "core/enums/RewardType.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "data/loadout/EquipmentData.h"

#include <algorithm>
#include <tuple>

namespace vg::EquipmentUtil {
namespace {

/// The clips of the menu's hero that hold a weapon.
struct WeaponClips {
    std::string_view itemId;
    std::string_view idle;
    std::string_view equip;
};
constexpr WeaponClips Clips[]{{"eqp_metal_bat", AnimIdleMetalBat, AnimEquipMetalBat},
                              {"eqp_pistol", AnimIdlePistol, AnimEquipPistol},
                              {"eqp_shotgun", AnimIdlePumpgun, AnimEquipPumpgun},
                              {"eqp_rail_gun", AnimIdleRailgun, AnimEquipRailgun},
                              {"eqp_smg", AnimIdleSmg, AnimEquipSmg},
                              {"eqp_arc_rifle", AnimIdleArcRifle, AnimEquipArcRifle}};

// Matches the exact id. An item that isn't listed gets empty views, so both animation names come
// out as empty strings.
WeaponClips ClipsOf(std::string_view itemId) {
    const auto found = std::ranges::find(Clips, itemId, &WeaponClips::itemId);
    return found == std::end(Clips) ? WeaponClips{} : *found;
}

// Checks the row itself and not `GetSlot`, which would count an unknown id as a weapon.
bool IsInSlot(const EquipmentItemData& item, const Configs& equipments, EquipmentType slot) {
    const EquipmentConfig* config = FindEquipmentConfig(equipments, item.ItemId);
    return config && config->slot == slot;
}

} // namespace

EquipmentType ParseEquipmentType(std::string_view slotName) {
    return ParseEnum<EquipmentType>(slotName).value_or(EquipmentType::Weapon);
}

// Adds the slot's number to the first scroll mark: a slot of value 2 gives the mark two after
// `ScrollWeapon`. Changing the order of either enum alone would pair slots with the wrong scrolls.
RewardType GetScrollRewardType(EquipmentType slot) {
    const bool isSlot = std::ranges::find(ScrollEquipmentTypes, slot) != ScrollEquipmentTypes.end();
    // The six scroll marks follow the slots in their order.
    return isSlot ? static_cast<RewardType>(static_cast<int>(RewardType::ScrollWeapon) + static_cast<int>(slot))
                  : RewardType::ScrollWeapon;
}

std::string ScrollCurrencyType(EquipmentType slot) { return "sc_" + StringUtils::ToLower(EnumName(slot)); }

const EquipmentConfig* FindEquipmentConfig(const Configs& equipments, std::string_view itemId) {
    return FindRow(equipments, &EquipmentConfig::id, itemId);
}

// An unknown id reads as a weapon; callers that must tell the two apart use `FindEquipmentConfig`.
EquipmentType GetSlot(const Configs& equipments, std::string_view itemId) {
    const EquipmentConfig* config = FindEquipmentConfig(equipments, itemId);
    return config ? config->slot : EquipmentType::Weapon;
}

// Goes by this list of ids, while the stats table is chosen by the type text in `IsSTierType`. A
// new piece needs both to count as S tier in comparisons and in stats.
bool IsSTier(std::string_view itemId) {
    static constexpr std::string_view Ids[]{"eqp_sanctuary_armor",  "eqp_sanctuary_amulet", "eqp_sanctuary_belt",
                                            "eqp_sanctuary_gloves", "eqp_sanctuary_boots",  "eqp_berserker_fang",
                                            "eqp_berserker_hide",   "eqp_berserker_belt",   "eqp_berserker_gloves",
                                            "eqp_berserker_boots",  "eqp_rail_gun",         "eqp_arc_rifle"};
    return std::ranges::count(Ids, itemId) > 0;
}

bool IsSTierType(std::string_view itemType) { return itemType == "S Tier"; }

std::string GetName(const EquipmentConfig& config) { return Loc::Get(LocKeys::EquipmentName(config.id), config.name); }

std::string GetBonusText(const EquipmentConfig& config, EquipmentBaseRarity rarity) {
    const std::array columns{&config.goodBonus, &config.rareBonus, &config.epicBonus, &config.legendaryBonus,
                             &config.mythicBonus};
    // The columns above must keep the enum's order from `Good` on. A rarity below `Good` wraps
    // round to a huge unsigned number, so the one check below catches both ends.
    const auto column = static_cast<std::size_t>(rarity) - static_cast<std::size_t>(EquipmentBaseRarity::Good);
    if (column >= columns.size()) return "";
    return LocalizeBonus(LocKeys::EquipmentBonus(config.id, EnumName(rarity)), *columns[column]);
}

const LevelTable& GetStatsArrayForType(std::string_view itemType, const SheetDatabase& database) {
    return IsSTierType(itemType) ? database.sTierEquipmentStats : database.equipmentStats;
}

const EquipmentStats* GetStatsForLevel(int level, const LevelTable& table) {
    return FindRow(table, &EquipmentStats::level, level);
}

// Lets a null row through as null, so `GetStatValue` can chain the lookups and test only the last
// result.
const RarityStats* GetRarityStatsForType(const EquipmentStats* stats, EquipmentType slot) {
    const bool isSlot = std::ranges::find(ScrollEquipmentTypes, slot) != ScrollEquipmentTypes.end();
    return stats && isSlot ? &stats->ForSlot(slot) : nullptr;
}

// The highest level with a stat above zero for this slot and rarity: values of 10, 12 and 0 at
// levels 1 to 3 give 2. Rows may come in any order, and the result is never below 1.
int GetMaxLevel(EquipmentType slot, EquipmentRarity rarity, const LevelTable& table) {
    int highest = 1;
    for (const EquipmentStats& row : table)
        if (const RarityStats* column = GetRarityStatsForType(&row, slot); column && column->Get(rarity) > 0)
            highest = std::max(highest, row.level);
    return highest;
}

float GetStatValue(const EquipmentConfig& config, EquipmentRarity rarity, int level, const SheetDatabase& database) {
    const LevelTable& table = GetStatsArrayForType(config.type, database);
    // A level past the cap reads the cap's row: level 50 with a cap of 40 gives the stat of level
    // 40. There is no lower limit, so a level without a row gives 0.
    const EquipmentStats* row = GetStatsForLevel(std::min(level, GetMaxLevel(config.slot, rarity, table)), table);
    const RarityStats* column = GetRarityStatsForType(row, config.slot);
    return column ? column->Get(rarity) : 0;
}

LevelCost CalculateLevelRefund(int level, const LevelTable& table) {
    LevelCost spent;
    for (const EquipmentStats& row : table) {
        // A row holds the price of leaving its level. A piece at level 3 gets back rows 1 and 2,
        // and one at level 1 gets nothing.
        if (row.level < 1 || row.level >= level) continue;
        spent.coins = SaturatingAdd(spent.coins, row.coinCost);
        spent.scrolls = SaturatingAdd(spent.scrolls, row.scrollCost);
    }
    return spent;
}

int GetMaxLevelInSlot(std::span<const EquipmentItemData> items, const Configs& equipments, EquipmentType slot) {
    int highest = 1;
    for (const EquipmentItemData& item : items)
        if (item.Level > highest && IsInSlot(item, equipments, slot)) highest = item.Level;
    return highest;
}

// The first match in list order wins. The pointer leads into the caller's items and is valid only
// as long as they are.
const EquipmentItemData* FindEquippedItem(std::span<const EquipmentItemData> items, const Configs& equipments,
                                          EquipmentType slot) {
    for (const EquipmentItemData& item : items)
        if (item.IsEquipped && IsInSlot(item, equipments, slot)) return &item;
    return nullptr;
}

bool IsBetterThanEquipped(const EquipmentItemData& item, std::span<const EquipmentItemData> items,
                          const Configs& equipments) {
    // Goes through all the items on each call; to compare many pieces, build one `WornGear` and
    // ask it repeatedly.
    return WornGear(items, equipments).IsBetter(item);
}

// Worn pieces are copied, but the table is kept by pointer and must outlive this object. If two
// worn pieces share a slot, the first one counts, as in `FindEquippedItem`.
WornGear::WornGear(std::span<const EquipmentItemData> items, const Configs& equipments) : _equipments(&equipments) {
    for (const EquipmentItemData& item : items) {
        const EquipmentConfig* config = item.IsEquipped ? FindEquipmentConfig(equipments, item.ItemId) : nullptr;
        if (!config) continue;
        std::optional<EquipmentItemData>& worn = _worn.at(static_cast<std::size_t>(config->slot));
        if (!worn) worn = item;
    }
}

bool WornGear::IsBetter(const EquipmentItemData& item) const {
    const EquipmentConfig* config = FindEquipmentConfig(*_equipments, item.ItemId);
    if (!config) return false;
    const auto rank = [](const EquipmentItemData& piece) {
        // Compared from left to right: a higher rarity wins at any level, S tier decides between
        // equal rarities, and level comes last. A tie isn't better, so a worn piece never beats
        // itself. In an empty slot any known piece is better.
        return std::tuple(piece.Rarity, IsSTier(piece.ItemId), piece.Level);
    };
    const std::optional<EquipmentItemData>& worn = _worn.at(static_cast<std::size_t>(config->slot));
    return !worn || rank(item) > rank(*worn);
}

void GroupItemsByItemId(std::span<const EquipmentItemData> items, ItemGroups& groups) {
    // Groups are emptied but not removed, so ids keep their places between calls. An id whose
    // pieces are all gone stays as an empty group, and new ids go to the end.
    for (auto& [id, pieces] : groups) pieces.clear();
    for (const EquipmentItemData& item : items) {
        auto group = std::ranges::find(groups, item.ItemId, &ItemGroups::value_type::first);
        if (group == groups.end()) group = groups.insert(groups.end(), {item.ItemId, {}});
        group->second.push_back(item);
    }
}

std::vector<MergeRequirement> GetMergeRequirements(EquipmentRarity rarity) {
    const MergeRequirement requirement = GetMergeRequirement(rarity);
    if (requirement.type == MergeType::None) return {};
    return {requirement};
}

// Takes the rarity of the piece to be merged, not of the result. Merging Rare into Epic asks for
// three Rare copies. `requiredCount` includes the piece itself.
MergeRequirement GetMergeRequirement(EquipmentRarity rarity) {
    using enum EquipmentRarity;
    const EquipmentRarity result = GetNextRarity(rarity);
    if (result == None) return {};

    const auto copies = [&](MergeType type, int count, EquipmentRarity ofRarity) {
        return MergeRequirement{
            .type = type, .resultRarity = result, .requiredCount = count, .requiredItemRarity = ofRarity};
    };
    if (result <= Epic) return copies(MergeType::BasicMerge, 3, rarity);
    if (result == Legendary) return copies(MergeType::LegendaryMerge, 2, rarity);
    // Asks for Legendary copies whatever the starting rarity, unlike the two cases above, which
    // ask for copies of the piece's own.
    if (result == Mythic) return copies(MergeType::MythicMerge, 3, Legendary);
    // What is left are the plus steps, which take material of the piece's base rarity. The checks
    // above must come first, or their results would land here.
    return {.type = MergeType::PlusMerge,
            .resultRarity = result,
            .requiredCount = result == EpicPlus2 ? 3 : 2,
            .canUseMaterial = true,
            .materialRarity = ToBaseRarity(rarity)};
}

std::optional<Downgrade> CanDowngrade(EquipmentRarity rarity) {
    if (GetPlusLevel(rarity) == 0) return std::nullopt;
    // One material for each further piece that the step took.
    const auto below = static_cast<EquipmentRarity>(static_cast<int>(rarity) - 1);
    // The piece itself remains, hence one less than the merge took: undoing `EpicPlus2`, which
    // took 3, returns 2 Epic materials.
    return Downgrade{below, ToBaseRarity(rarity), GetMergeRequirement(below).requiredCount - 1};
}

// Goes down one plus level at a time and adds up the materials on the way back. `EpicPlus2`
// returns 2 for its last step and 1 for the one before, so it ends at Epic with 3.
std::optional<Downgrade> CanDowngradeToBase(EquipmentRarity rarity) {
    std::optional<Downgrade> step = CanDowngrade(rarity);
    if (!step) return std::nullopt;
    Downgrade rest =
        CanDowngradeToBase(step->targetRarity).value_or(Downgrade{step->targetRarity, step->materialRarity});
    rest.materialCount += step->materialCount;
    return rest;
}

float GetCpSkillBonus(const std::vector<EquipmentCpBonus>& table, EquipmentRarity rarity, EquipmentType slot) {
    // The table holds rarities as text, so the row is found by the name of the base rarity, and
    // all plus levels of a rarity share one bonus.
    const EquipmentCpBonus* row = FindRow(table, &EquipmentCpBonus::rarity, EnumName(ToBaseRarity(rarity)));
    if (!row) return 0;
    return slot == EquipmentType::Weapon ? row->weapon : row->other;
}

std::string GetIdleAnimationName(std::string_view itemId) { return std::string(ClipsOf(itemId).idle); }

std::string GetEquipAnimationName(std::string_view itemId) { return std::string(ClipsOf(itemId).equip); }

} // namespace vg::EquipmentUtil
