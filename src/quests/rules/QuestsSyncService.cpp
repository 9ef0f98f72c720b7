/*
 * Each tick gathers totals and bests from the other records and hands them to the quest counters
 * in one call, which reports whether anything changed. The first tick also counts the gear and
 * runes already owned, ahead of that sync. Logins wait for the configuration, while the rest runs
 * without it.
 */
#include "quests/rules/QuestsSyncService.h"

#include "config/tables/SheetDatabaseExtensions.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/enums/BaseRarity.h"
#include "core/time/ITimestampProvider.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "data/quests/SevenDayChallengeDataRepo.h"
#include "meta/model/items/RuneUtil.h"

#include <algorithm>

namespace vg {
namespace {

/// Anything above it counts as Epic or better.
constexpr int RareRarity = 3;
/// Runes of every category but the primal one make a full set.
constexpr int FullRuneSet = 10;

// Zero in either field means there is none to count.
struct RuneBests {
    int single = 0;
    int fullSet = 0;
};

RuneBests CalculateRuneEquipStats(const RuneDataRepo& runes, const SheetDatabase& tables) {
    RuneBests bests;
    // A rune's category is looked up in this table, so without it no set can be judged.
    if (tables.runes.empty()) return bests;
    int setCount = 0;
    int setLowest = 0;
    for (const RuneItemData& rune : runes.GetData().items) {
        if (!rune.IsEquipped) continue;
        const int rarity = static_cast<int>(ToBaseRarity(rune.Rarity));
        bests.single = std::max(bests.single, rarity);
        // Placed after the single best, so a primal rune counts there but not towards the set.
        if (RuneUtil::GetCategoryForRune(tables.runes, rune.RuneId) == RuneCategory::Primal) continue;
        // The first rune seeds the minimum, which would otherwise stay at 0.
        setLowest = setCount == 0 ? rarity : std::min(setLowest, rarity);
        ++setCount;
    }
    // A set is worth its weakest rune: nine of rarity 4 and one of rarity 2 give 2, and nine runes
    // alone give 0.
    bests.fullSet = setCount >= FullRuneSet ? setLowest : 0;
    return bests;
}

} // namespace

void QuestsSyncService::Tick() {
    if (_configCompleted) RecordLoginForGameDay();
    // The exchange sets the flag and returns its old value, so the block runs once for each
    // service object.
    if (!std::exchange(_migrationAttempted, true)) {
        MigrateEquipment();
        MigrateRunes();
    }
    const SheetDatabase& tables = _deps.tables.database;
    const InventoryData& inventory = _deps.inventory.GetData();
    const SevenDayChallengeDataRepo& challenge = _deps.challenge;
    const RuneBests runes = CalculateRuneEquipStats(_deps.runes, tables);
    const EvolutionData& evolution = _deps.evolution.GetData();
    // Many arguments are plain numbers matched by position, so two swapped ones could still
    // compile and feed the wrong counters.
    const bool changed = _deps.quests.SyncFromOtherRepos(
        inventory.lifetimeGoldObtained, inventory.lifetimeGemsObtained, GetLevelFromXp(tables, inventory.exp),
        _deps.player.GetData().level, evolution.evolutionLevels, evolution.majorUpgradeLevels,
        challenge.GetHighestSingleEquippedRarity(), challenge.GetHighestSingleEquippedLevel(),
        challenge.GetHighestFullSetRarity(), challenge.GetHighestFullSetLevel(), challenge.GetLifetimeKills(),
        challenge.GetChestsOpened(), runes.single, runes.fullSet);
    if (changed) OnDataSynced.Emit();
}

void QuestsSyncService::RecordLoginForGameDay() {
    const auto now = _deps.clock.TryGetUtcNow();
    // Nothing is recorded without a time, and the next tick tries again.
    if (!now) return;
    // Called on every tick with a known time, so limiting it to one login a game day is left to
    // the repo.
    _deps.quests.RecordLogin(*now);
}

void QuestsSyncService::MigrateEquipment() {
    const auto& items = _deps.equipment.GetData().items;
    int epic = 0;
    int maxRarity = 0;
    int maxLevel = 0;
    for (const EquipmentItemData& item : items) {
        if (static_cast<int>(item.Rarity) > RareRarity) ++epic;
        maxRarity = std::max(maxRarity, static_cast<int>(ToBaseRarity(item.Rarity)));
        maxLevel = std::max(maxLevel, item.Level);
    }
    _deps.quests.MigrateEquipmentCounts(static_cast<int>(items.size()), epic, maxRarity, maxLevel);
}

// Counts every rune owned, equipped or not, unlike CalculateRuneEquipStats.
void QuestsSyncService::MigrateRunes() {
    const auto& runes = _deps.runes.GetData().items;
    int epic = 0;
    int maxRarity = 0;
    for (const RuneItemData& rune : runes) {
        const int rarity = static_cast<int>(ToBaseRarity(rune.Rarity));
        if (rarity > RareRarity) ++epic;
        maxRarity = std::max(maxRarity, rarity);
    }
    _deps.quests.MigrateRuneCounts(static_cast<int>(runes.size()), epic, maxRarity);
}

} // namespace vg
