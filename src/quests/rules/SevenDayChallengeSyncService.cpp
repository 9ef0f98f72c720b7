/*
 * Gathers the player's level, inventory totals, evolution and worn equipment once a frame and
 * hands them to the challenge repo in a single call. SyncFromOtherRepos answers whether the record
 * changed, and only then do the completion check and OnDataSynced follow, so a frame without
 * changes ends early. Each completed challenge is reported at most once in this object's lifetime,
 * with _seenComplete as the memory.
 */
#include "quests/rules/SevenDayChallengeSyncService.h"

#include "config/tables/QuestRows.h"
#include "config/tables/SheetDatabaseExtensions.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/time/ITimestampProvider.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/quests/SevenDayChallengeDataRepo.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "quests/rules/SevenDayChallengeAnalytics.h"
#include "quests/rules/SevenDayChallengeService.h"

#include <algorithm>

namespace vg {
namespace {

/// A full set is one piece in each slot.
constexpr std::size_t FullSet = 6;

} // namespace

void SevenDayChallengeSyncService::Tick() {
    const InventoryData& inventory = _deps.inventory.GetData();
    const int chapter = _deps.player.GetData().level;
    // A startTimestamp of 0 means not started, so the date is recorded only while none is stored.
    if (chapter >= _deps.unlocks.GetUnlockLevel(FtueTriggerId::SevenDayChallengeUnlock) &&
        _deps.repo.GetData().startTimestamp == 0)
        _deps.challenge.RecordStartDate();

    // Walks the stored items in place: this runs every frame.
    std::size_t equippedCount = 0;
    int singleRarity = 0;
    int singleLevel = 0;
    int lowestRarity = 0;
    int lowestLevel = 0;
    for (const EquipmentItemData& item : _deps.equipment.GetData().items) {
        if (!item.IsEquipped) continue;
        const int rarity = static_cast<int>(item.Rarity);
        singleRarity = std::max(singleRarity, rarity);
        singleLevel = std::max(singleLevel, item.Level);
        // The first equipped item seeds both minimums; taken against the initial 0, they could
        // never rise above it.
        lowestRarity = equippedCount == 0 ? rarity : std::min(lowestRarity, rarity);
        lowestLevel = equippedCount == 0 ? item.Level : std::min(lowestLevel, item.Level);
        ++equippedCount;
    }
    // Six pieces of rarities 2, 3, 3, 4, 4 and 5 give a single best of 5 and a lowest of 2; with
    // only five pieces worn the lowest values go in as 0.
    const bool fullSet = equippedCount >= FullSet;
    const EvolutionData& evolution = _deps.evolution.GetData();
    if (!_deps.repo.SyncFromOtherRepos(inventory.lifetimeGoldObtained, inventory.lifetimeGemsObtained,
                                       GetLevelFromXp(_deps.tables.database, inventory.exp), chapter,
                                       evolution.evolutionLevels, evolution.majorUpgradeLevels, singleRarity,
                                       singleLevel, fullSet ? lowestRarity : 0, fullSet ? lowestLevel : 0))
        return;
    TrackChallengeAnalytics();
    OnDataSynced.Emit();
}

void SevenDayChallengeSyncService::TrackChallengeAnalytics() {
    const auto now = _deps.clock.TryGetUtcNow();
    // Leaving here keeps _isPrimed false, so the silent first pass waits for both a start and a
    // time.
    if (_deps.repo.GetData().startTimestamp == 0 || !now) return;
    const int day = _deps.repo.GetLoginDays(*now);
    for (const ChallengeConfig& row : _deps.tables.database.challenges) {
        if (_deps.challenge.IsChallengeClaimed(row.id) || !_deps.challenge.IsChallengeComplete(row)) continue;
        if (!_seenComplete.insert(row.id).second) continue;
        // The first pass to get this far only fills the set: challenges already complete by then
        // are not logged as new.
        if (_isPrimed) _deps.analytics.LogComplete(day, row.id, row.day, row.target);
    }
    _isPrimed = true;
}

} // namespace vg
