#pragma once

#include "data/loadout/EquipmentData.h"
#include "meta/model/items/RarityLadder.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vg {

struct EquipmentConfig;
struct EquipmentCpBonus;
struct EquipmentStats;
struct RarityStats;
struct SheetDatabase;
enum class RewardType;

/// The kinds of merge, each of which lifts a piece to a rarity of its own.
enum class MergeType { None, BasicMerge, PlusMerge, LegendaryMerge, MythicMerge };
BOOST_DESCRIBE_ENUM(MergeType, None, BasicMerge, PlusMerge, LegendaryMerge, MythicMerge)

/// What it takes to merge a piece of some rarity.
struct MergeRequirement {
    MergeType type = MergeType::None;
    EquipmentRarity resultRarity = EquipmentRarity::None;
    int requiredCount = 0; ///< With the base piece.
    bool canUseMaterial = false;
    /// Of the materials of a plus merge, and of the pieces that may take their place.
    EquipmentBaseRarity materialRarity = EquipmentBaseRarity::None;
    /// Of the further pieces of every other merge.
    EquipmentRarity requiredItemRarity = EquipmentRarity::None;
};

/// Plus steps turned back into materials.
struct Downgrade {
    EquipmentRarity targetRarity = EquipmentRarity::None;
    EquipmentBaseRarity materialRarity = EquipmentBaseRarity::None;
    int materialCount = 0;
};

/// Coins, and scrolls of the piece's slot.
struct LevelCost {
    int coins = 0;
    int scrolls = 0;
    bool operator==(const LevelCost&) const = default;
};

/// The rules of gear that need no service. Those of the rarity ladder are in RarityLadder.h.
namespace EquipmentUtil {

using Configs = std::vector<EquipmentConfig>;
using LevelTable = std::vector<EquipmentStats>;

inline constexpr std::array ScrollEquipmentTypes{EquipmentType::Weapon, EquipmentType::BodyArmour,
                                                 EquipmentType::Amulet, EquipmentType::Belt,
                                                 EquipmentType::Gloves, EquipmentType::Boots};

constexpr bool IsDamageSlot(EquipmentType slot) {
    return slot == EquipmentType::Weapon || slot == EquipmentType::Amulet || slot == EquipmentType::Gloves;
}
constexpr bool IsHealthSlot(EquipmentType slot) {
    return slot == EquipmentType::BodyArmour || slot == EquipmentType::Belt || slot == EquipmentType::Boots;
}
constexpr std::string_view GetStatLabel(EquipmentType slot) {
    return IsDamageSlot(slot) ? "DMG" : IsHealthSlot(slot) ? "HP" : "STAT";
}
/// Weapon for any text that names no slot.
EquipmentType ParseEquipmentType(std::string_view slotName);
/// The tile mark of a slot's scrolls; the weapon's for a value that is no slot.
RewardType GetScrollRewardType(EquipmentType slot);
/// A slot's scrolls in analytics: "sc_boots".
std::string ScrollCurrencyType(EquipmentType slot);

/// Null for an unknown id.
const EquipmentConfig* FindEquipmentConfig(const Configs& equipments, std::string_view itemId);
/// Weapon for an unknown id.
EquipmentType GetSlot(const Configs& equipments, std::string_view itemId);
/// Whether a piece wears the S badge, and is asked about before a merge eats it.
bool IsSTier(std::string_view itemId);
/// Whether a piece levels by the S-tier table, and sorts ahead of others.
bool IsSTierType(std::string_view itemType);
std::string GetName(const EquipmentConfig& config);
/// Empty for a rarity that adds nothing.
std::string GetBonusText(const EquipmentConfig& config, EquipmentBaseRarity rarity);

const LevelTable& GetStatsArrayForType(std::string_view itemType, const SheetDatabase& database);
const EquipmentStats* GetStatsForLevel(int level, const LevelTable& table);
/// The column of a slot in a level's row; null without a row, or for a value that is no slot.
const RarityStats* GetRarityStatsForType(const EquipmentStats* stats, EquipmentType slot);
/// A rarity reaches the levels for which the table gives it a stat, and at least the first.
int GetMaxLevel(EquipmentType slot, EquipmentRarity rarity, const LevelTable& table);
/// A piece's damage or health. Its slot may have handed it a level that its rarity can't reach: then the highest one
/// that it can reach counts.
float GetStatValue(const EquipmentConfig& config, EquipmentRarity rarity, int level, const SheetDatabase& database);
/// What the way from level 1 to `level` costs.
LevelCost CalculateLevelRefund(int level, const LevelTable& table);

/// 1 for a slot without pieces.
int GetMaxLevelInSlot(std::span<const EquipmentItemData> items, const Configs& equipments, EquipmentType slot);
/// Points into `items`; null for an empty slot.
const EquipmentItemData* FindEquippedItem(std::span<const EquipmentItemData> items, const Configs& equipments,
                                          EquipmentType slot);
/// Asked of a piece that isn't worn: an empty slot, then rarity, then the S badge, then level decide.
bool IsBetterThanEquipped(const EquipmentItemData& item, std::span<const EquipmentItemData> items,
                          const Configs& equipments);

/// Pieces by item id, in the order in which the ids first came. The lists are reused from one grouping to the next.
using ItemGroups = std::vector<std::pair<std::string, std::vector<EquipmentItemData>>>;
/// Empties every list of `groups` (their ids stay), then adds each piece, in order, to the list of its id.
void GroupItemsByItemId(std::span<const EquipmentItemData> items, ItemGroups& groups);

/// The pieces worn, found in one pass, to ask IsBetterThanEquipped of many pieces. It keeps copies, and so lasts
/// through any change of the list.
class WornGear {
public:
    WornGear(std::span<const EquipmentItemData> items, const Configs& equipments);
    bool IsBetter(const EquipmentItemData& item) const;

private:
    const Configs* _equipments;
    /// By slot; the first worn piece of each, empty where none is worn.
    std::array<std::optional<EquipmentItemData>, static_cast<std::size_t>(EquipmentType::Boots) + 1> _worn;
};

/// Its type is None at the top of the ladder.
MergeRequirement GetMergeRequirement(EquipmentRarity rarity);
/// That requirement alone, or none where nothing can be merged.
std::vector<MergeRequirement> GetMergeRequirements(EquipmentRarity rarity);
/// Back by one plus step; none for a plain rarity.
std::optional<Downgrade> CanDowngrade(EquipmentRarity rarity);
/// Back by all plus steps.
std::optional<Downgrade> CanDowngradeToBase(EquipmentRarity rarity);

float GetCpSkillBonus(const std::vector<EquipmentCpBonus>& table, EquipmentRarity rarity, EquipmentType slot);

// The clips of the menu's hero that hold each of the shipped weapons. Any other piece has none.
inline constexpr std::string_view AnimEquipMetalBat = "PlayerX_MetalBat_Equip";
inline constexpr std::string_view AnimEquipPistol = "PlayerX_Pistol_Equip";
inline constexpr std::string_view AnimEquipPumpgun = "PlayerX_Pumpgun_Equip";
inline constexpr std::string_view AnimEquipRailgun = "PlayerX_Railgun_Equip";
inline constexpr std::string_view AnimEquipSmg = "PlayerX_SMG_Equip";
inline constexpr std::string_view AnimEquipArcRifle = "PlayerX_ArcRifle_Equip";
inline constexpr std::string_view AnimIdleMetalBat = "PlayerX_idle_Metalbat";
inline constexpr std::string_view AnimIdlePistol = "PlayerX_idle_Pistol";
inline constexpr std::string_view AnimIdlePumpgun = "PlayerX_idle_Pumpgun";
inline constexpr std::string_view AnimIdleRailgun = "PlayerX_idle_Railgun";
inline constexpr std::string_view AnimIdleSmg = "PlayerX_idle_SMG";
inline constexpr std::string_view AnimIdleArcRifle = "PlayerX_idle_ArcRifle";
/// Empty for any id but those of the shipped weapons.
std::string GetIdleAnimationName(std::string_view itemId);
std::string GetEquipAnimationName(std::string_view itemId);
/// The hero standing with empty hands.
inline constexpr std::string_view AnimIdleUnequip = "PlayerX_idle_Unequip";
constexpr std::string_view GetUnequipIdleAnimationName() { return AnimIdleUnequip; }

} // namespace EquipmentUtil
} // namespace vg
