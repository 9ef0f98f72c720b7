#pragma once

#include "meta/model/items/RarityLadder.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

struct RuneConfig;
struct RuneCpBonus;
struct RuneItemData;

/// A merge takes runes of one id and one rarity.
struct RuneMergeRequirement {
    int requiredCount = 0; ///< With the base rune.
    RuneRarity resultRarity = RuneRarity::None;
};

/// Empty for None.
std::string ToDisplayName(RuneCategory category);

/// The rules of runes that need no service. Those of the rarity ladder are in RarityLadder.h.
namespace RuneUtil {

using Configs = std::vector<RuneConfig>;

inline constexpr int CoreSlotCount = 4;
inline constexpr int PhaseSlotCount = 4;
inline constexpr int IronSlotCount = 2;
inline constexpr int PrimalSlotCount = 3;

int GetSlotCount(RuneCategory category);

/// Null for an unknown id.
const RuneConfig* FindRuneConfig(const Configs& runes, std::string_view runeId);
/// None for an unknown id.
RuneCategory GetCategoryForRune(const Configs& runes, std::string_view runeId);
std::string GetName(const RuneConfig& config);
/// Empty for a rarity that adds nothing.
std::string GetBonusText(const RuneConfig& config, RuneRarity rarity);

/// The plus steps of Epic share its bonus, and its row in the power table unless they have their own.
constexpr RuneRarity CollapseCpRarity(RuneRarity rarity) {
    return ToBaseRarity(rarity) == RuneBaseRarity::Epic ? RuneRarity::Epic : rarity;
}
/// The first row named exactly for the rarity; null when there is none.
const RuneCpBonus* TryFindCpRow(const std::vector<RuneCpBonus>& table, RuneRarity rarity);
float GetCpSkillBonus(const std::vector<RuneCpBonus>& table, RuneCategory category, RuneRarity rarity);

// These two point into `items`, and are null when there is no such rune.
const RuneItemData* FindEquippedRune(std::span<const RuneItemData> items, const Configs& runes, RuneCategory category,
                                     int slotIndex);
/// The first worn rune of the id whose configuration is of `category`.
const RuneItemData* TryFindEquippedSameId(std::span<const RuneItemData> items, const Configs& runes,
                                          std::string_view runeId, RuneCategory category);

/// Asked of a rune that isn't worn. It must beat its equipped twin if there is one; otherwise a free slot or a weaker
/// rune in its category is enough.
bool IsRuneBetterThanEquipped(const RuneItemData& rune, std::span<const RuneItemData> items, const Configs& runes,
                              int openPrimalSlots = PrimalSlotCount);

/// Every rarity that merges into another, from the lowest up: all but None and Mythic. Merge-all walks it in this
/// order.
inline constexpr std::array MergeableRarities{
    RuneRarity::Normal,         RuneRarity::Good,          RuneRarity::Rare,      RuneRarity::Epic,
    RuneRarity::EpicPlus1,      RuneRarity::EpicPlus2,     RuneRarity::Legendary, RuneRarity::LegendaryPlus1,
    RuneRarity::LegendaryPlus2, RuneRarity::LegendaryPlus3};

/// None at the top of the ladder.
constexpr std::optional<RuneMergeRequirement> TryGetMergeRequirement(RuneRarity rarity) {
    const RuneRarity result = GetNextRarity(rarity);
    if (result == RuneRarity::None) return std::nullopt;
    return RuneMergeRequirement{result <= RuneRarity::Epic ? 3 : 2, result};
}

} // namespace RuneUtil
} // namespace vg
