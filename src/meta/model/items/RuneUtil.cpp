/*
 * Answers questions about runes from the config tables and a list of runes that the caller passes
 * in, keeping no state between calls. A rune record holds only its id, so its category is looked
 * up in the config each time. The category then picks a row of one fixed table, which gives the
 * slot count, the name key and the power column. The check for a better rune builds on these
 * lookups.
 */
#include "meta/model/items/RuneUtil.h"

#include "base/records/EnumNames.h"
#include "config/tables/CombatPowerRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/RuneRows.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "data/loadout/RuneData.h"

namespace vg {
namespace {

struct Category {
    RuneCategory category;
    int slotCount;
    std::string_view nameKey;
    // Which column of a power row belongs to the category, so that one lookup serves them all.
    float RuneCpBonus::* powerColumn;
};

constexpr Category Categories[]{
    {RuneCategory::Core, RuneUtil::CoreSlotCount, "Common/RuneCategoryCore", &RuneCpBonus::core},
    {RuneCategory::Phase, RuneUtil::PhaseSlotCount, "Common/RuneCategoryPhase", &RuneCpBonus::phase},
    {RuneCategory::Iron, RuneUtil::IronSlotCount, "Common/RuneCategoryIron", &RuneCpBonus::iron},
    {RuneCategory::Primal, RuneUtil::PrimalSlotCount, "Common/RuneCategoryPrimal", &RuneCpBonus::primal},
};

// None has no entry and gives null, which the callers turn into an empty name, no slots or no
// power.
const Category* FindCategory(RuneCategory category) {
    for (const Category& entry : Categories)
        if (entry.category == category) return &entry;
    return nullptr;
}

} // namespace

std::string ToDisplayName(RuneCategory category) {
    const Category* entry = FindCategory(category);
    return entry ? Loc::Get(entry->nameKey) : "";
}

namespace RuneUtil {

int GetSlotCount(RuneCategory category) {
    const Category* entry = FindCategory(category);
    return entry ? entry->slotCount : 0;
}

const RuneConfig* FindRuneConfig(const Configs& runes, std::string_view runeId) {
    return FindRow(runes, &RuneConfig::id, runeId);
}

RuneCategory GetCategoryForRune(const Configs& runes, std::string_view runeId) {
    const RuneConfig* config = FindRuneConfig(runes, runeId);
    return config ? config->category : RuneCategory::None;
}

std::string GetName(const RuneConfig& config) { return Loc::Get(LocKeys::RuneName(config.id), config.name); }

std::string GetBonusText(const RuneConfig& config, RuneRarity rarity) {
    static constexpr std::pair<RuneRarity, std::string RuneConfig::*> Columns[]{
        {RuneRarity::Normal, &RuneConfig::normalBonus},
        {RuneRarity::Good, &RuneConfig::goodBonus},
        {RuneRarity::Rare, &RuneConfig::rareBonus},
        {RuneRarity::Epic, &RuneConfig::epicBonus},
        {RuneRarity::Legendary, &RuneConfig::legendaryBonus},
        {RuneRarity::LegendaryPlus1, &RuneConfig::legendaryPlus1Bonus},
        {RuneRarity::LegendaryPlus2, &RuneConfig::legendaryPlus2Bonus},
        {RuneRarity::LegendaryPlus3, &RuneConfig::legendaryPlus3Bonus},
        {RuneRarity::Mythic, &RuneConfig::mythicBonus},
    };
    // EpicPlus2 collapses to Epic and so takes the text and the key of Epic. None matches no
    // column and falls through to the empty string.
    for (const auto& [step, column] : Columns)
        if (step == CollapseCpRarity(rarity))
            return LocalizeBonus(LocKeys::RuneBonus(config.id, EnumName(step)), config.*column);
    return "";
}

const RuneCpBonus* TryFindCpRow(const std::vector<RuneCpBonus>& table, RuneRarity rarity) {
    return FindRow(table, &RuneCpBonus::rarity, EnumName(rarity));
}

float GetCpSkillBonus(const std::vector<RuneCpBonus>& table, RuneCategory category, RuneRarity rarity) {
    const RuneCpBonus* row = TryFindCpRow(table, rarity);
    // The exact row wins, so this second search matters only for the plus steps of Epic: EpicPlus1
    // without a row of its own reads Epic's.
    if (!row) row = TryFindCpRow(table, CollapseCpRarity(rarity));
    const Category* entry = FindCategory(category);
    return row && entry ? row->*entry->powerColumn : 0;
}

const RuneItemData* FindEquippedRune(std::span<const RuneItemData> items, const Configs& runes, RuneCategory category,
                                     int slotIndex) {
    // The slot index alone is not enough, since runes of different categories can have the same
    // one.
    for (const RuneItemData& rune : items)
        if (rune.IsEquipped && rune.EquippedSlotIndex == slotIndex &&
            GetCategoryForRune(runes, rune.RuneId) == category)
            return &rune;
    return nullptr;
}

const RuneItemData* TryFindEquippedSameId(std::span<const RuneItemData> items, const Configs& runes,
                                          std::string_view runeId, RuneCategory category) {
    for (const RuneItemData& rune : items)
        if (rune.IsEquipped && rune.RuneId == runeId && GetCategoryForRune(runes, rune.RuneId) == category)
            return &rune;
    return nullptr;
}

bool IsRuneBetterThanEquipped(const RuneItemData& rune, std::span<const RuneItemData> items, const Configs& runes,
                              int openPrimalSlots) {
    const RuneCategory category = GetCategoryForRune(runes, rune.RuneId);
    int freeSlots = category == RuneCategory::Primal ? openPrimalSlots : GetSlotCount(category);
    // An unknown id ends here too, as its category None has no slots.
    if (freeSlots == 0) return false;
    // The twin decides alone, before free slots are counted: a Rare copy of a worn Epic rune is
    // not better even when a slot is empty.
    if (const RuneItemData* twin = TryFindEquippedSameId(items, runes, rune.RuneId, category))
        return rune.Rarity > twin->Rarity;

    for (const RuneItemData& worn : items) {
        if (!worn.IsEquipped || GetCategoryForRune(runes, worn.RuneId) != category) continue;
        if (worn.Rarity < rune.Rarity) return true;
        // Each worn rune of the category that is at least as good takes up a slot. With 2 Iron
        // slots and one worn Epic, a Rare rune leaves 1 and is better; with two worn Epics it
        // leaves 0 and is not.
        --freeSlots;
    }
    // The count can drop below zero when more Primal runes are worn than `openPrimalSlots` allows,
    // so it is compared with `> 0`.
    return freeSlots > 0;
}

} // namespace RuneUtil
} // namespace vg
