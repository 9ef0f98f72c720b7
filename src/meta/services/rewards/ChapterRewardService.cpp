/*
 * Keeps the remote chapter overrides in a map by chapter number and lays them over a table row on
 * request. Until OnConfigCompleted has filled the map, ApplyOverride hands rows back unchanged.
 */
#include "meta/services/rewards/ChapterRewardService.h"

#include "base/log/GameLogger.h"
#include "config/remote/RemoteConfig.h"

namespace vg {

void ChapterRewardService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remoteConfig) {
    // Emptied first, so that a chapter missing from a new config goes back to its table values.
    _overrides.clear();
    for (const ChapterRewardOverride& row : remoteConfig.chapterRewardConfig.rewards) {
        // When two entries name the same chapter, the later one wins.
        _overrides[row.chapter] = row;
        GameLogger::Log("CONFIG",
                        "[ChapterRewardService] Override chapter {0} - coinReward:{1} xp:{2} chest:{3}x{4} patrol "
                        "xp:{5} coins:{6} chests:{7}x{8}",
                        row.chapter, row.coinReward, row.xpReward, row.chestTier, row.chestTotalCount,
                        row.patrolHourlyXp, row.patrolHourlyCoins, row.patrolChestType, row.patrolHourlyChests);
    }
}

ItemWeight ChapterRewardService::ApplyOverride(ItemWeight row) const {
    // Works on its own copy of the row, so the shared table keeps its loaded values.
    if (const ChapterRewardOverride* changes = _overrides.Find(row.chapter)) {
        row.win = changes->coinReward;
        row.xpReward = changes->xpReward;
        row.chestTier = changes->chestTier;
        row.chestTotalCount = changes->chestTotalCount;
        row.patrolHourlyXp = changes->patrolHourlyXp;
        row.patrolHourlyCoins = changes->patrolHourlyCoins;
        row.patrolChestType = changes->patrolChestType;
        row.patrolHourlyChests = changes->patrolHourlyChests;
    }
    return row;
}

} // namespace vg
