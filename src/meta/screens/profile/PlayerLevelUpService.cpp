/*
 * Finds the account levels that are not paid yet, offers their rewards in one popup and pays them
 * on the claim. The reached level comes from the inventory's XP, the last paid one from the player
 * data, and the rewards between the two are summed into one payout. The popup shows that payout
 * and the claim callback carries a copy of it, so what was shown is what gets paid.
 */
#include "meta/screens/profile/PlayerLevelUpService.h"

#include "base/tasks/TaskScope.h"
#include "base/tasks/When.h"
#include "config/tables/PlayerXp.h"
#include "config/tables/SheetDatabaseExtensions.h"
#include "config/tables/SheetDatabaseSo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "meta/kit/rewards/RewardCollectionService.h"
#include "meta/screens/profile/PlayerLevelUpPopup.h"
#include "meta/services/energy/EnergyService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {
constexpr std::string_view Source = "level_up";
} // namespace

int PlayerLevelUpService::GetCurrentPlayerLevel() const {
    return GetLevelFromXp(_deps.tables.database, _deps.inventory.GetData().exp);
}

Task<> PlayerLevelUpService::TryShowLevelUpPopup() {
    const int paid = _deps.player.GetLastClaimedLevelReward();
    const int reached = GetCurrentPlayerLevel();
    if (paid >= reached) co_return;

    const Payout payout = CalculateAccumulatedRewards(paid, reached);
    // Done once the claim is paid: whoever waits goes on while the popup is still fading out. A popup that goes
    // without a claim ends the wait too, with nothing paid.
    const TaskSource<> claimed;
    Task<bool> shown = _deps.popups.ShowUntilClosed<PlayerLevelUpPopup>(
        {payout.level, payout.energy, payout.gems, _deps.tasks.Bind([this, payout, claimed] {
             // Paid before the wait is completed, so that whoever goes on finds the new level
             // already marked and the rewards added.
             Claim(payout);
             claimed.Complete();
         })});
    co_await WhenAny(_deps.tasks, claimed.GetFuture(), std::move(shown));
}

// The table's rows stand for levels 1, 2, 3 and so on, in order. The lower bound is left out and
// the upper one counts: from 3 to 5 adds up the fourth and fifth rows. Levels beyond the end of
// the table add nothing, and a sum that grows too large stops at the limit instead of overflowing.
PlayerLevelUpService::Payout PlayerLevelUpService::CalculateAccumulatedRewards(int fromLevel, int toLevel) const {
    Payout payout{.level = toLevel};
    for (int level = 0; const PlayerXp& row : _deps.tables.database.playerXp) {
        ++level;
        if (level <= fromLevel || level > toLevel) continue;
        payout.energy = SaturatingAdd(payout.energy, row.energyReward);
        payout.gems = SaturatingAdd(payout.gems, row.gemReward);
    }
    return payout;
}

void PlayerLevelUpService::Claim(const Payout& payout) {
    // The level is the one from when the popup was built, not the current one: levels reached
    // while it was open stay unpaid for the next call.
    _deps.player.SetLastClaimedLevelReward(payout.level);
    std::vector<CollectableData> flying;
    // A reward of zero is neither added nor logged. When both are zero the list stays empty, but
    // the level-up event is still logged.
    if (payout.energy > 0) {
        _deps.energy.AddEnergy(payout.energy);
        _deps.energy.LogEarnEvent("energy", Source, payout.energy);
        flying.push_back({CollectableIconType::Energy, TargetType::Energy, payout.energy});
    }
    if (payout.gems > 0) {
        _deps.inventory.AddGems(payout.gems);
        _deps.analytics.LogEarnEvent("gem", Source, payout.gems);
        flying.push_back({CollectableIconType::Gem, TargetType::Gem, payout.gems});
    }
    _deps.collection.CollectRewards(flying);
    _deps.analytics.LogLevelUpEvent(payout.level, payout.energy, payout.gems);
}

} // namespace vg
