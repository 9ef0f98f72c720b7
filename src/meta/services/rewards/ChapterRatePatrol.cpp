/*
 * Finds the patrol's hourly rates by taking the player's level less one as the last chapter won,
 * picking that chapter's row, laying any remote override over it and copying out the rates.
 */
#include "meta/services/rewards/ChapterRatePatrol.h"

#include "config/tables/FindRow.h"
#include "config/tables/SheetDatabaseSo.h"
#include "data/player/PlayerDataRepo.h"
#include "meta/services/rewards/ChapterRewardService.h"

#include <algorithm>

namespace vg {

PatrolRewardResult ChapterRatePatrol::CalculateAccumulatedRewards() const {
    const std::vector<ItemWeight>& chapters = _deps.sheets.database.itemWeights;
    if (chapters.empty()) return {};

    const int lastWon = _deps.player.GetData().level - 1;
    // At level 1 nothing is won yet, so the first row serves. A won chapter without a row, as
    // after the last one, takes the row with the highest chapter number.
    const ItemWeight* found = lastWon > 0 ? FindRow(chapters, &ItemWeight::chapter, lastWon) : &chapters.front();
    const ItemWeight row =
        _deps.overrides.ApplyOverride(found ? *found : std::ranges::max(chapters, {}, &ItemWeight::chapter));
    return {.chestType = row.patrolChestType,
            .hourlyXp = row.patrolHourlyXp,
            .hourlyCoins = row.patrolHourlyCoins,
            .hourlyChests = row.patrolHourlyChests,
            .originalHourlyXp = row.patrolHourlyXp,
            .originalHourlyCoins = row.patrolHourlyCoins};
}

} // namespace vg
