/*
 * Pays out energy by two routes that meet in `Credit`: an advert, limited by a daily count, and
 * gems. The count and the time of its next reset live in the energy repo. No timer renews it: once
 * that time has passed, `GetRemainingClaims` answers as for a fresh day, and the first rewarded
 * advert writes the reset.
 */
#include "meta/screens/energy/EnergyRefillService.h"

#include "base/Guard.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "config/remote/PlayerSettings.h"
#include "core/messages/QuestMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"
#include "core/time/PaidPeriods.h"
#include "data/battle/EnergyRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "meta/kit/rewards/RewardCollectionService.h"
#include "meta/services/energy/EnergyService.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

int EnergyRefillService::GetRemainingClaims() const {
    const EnergyData& claims = _deps.claims.GetData();
    if (!IsNewDay()) return claims.dailyClaimsRemaining;
    // A day whose adverts paid on a time that the clock has since gone back from has none left when it comes.
    return claims.advertDays.Covers(_deps.clock.GetUtcNow()) ? 0 : claims.maxDailyClaims;
}

Future<EnergyAdResult> EnergyRefillService::ClaimWithAd() { return _deps.tasks.Spawn(WatchAd()); }

// The refusals come before the flag is raised, so a refused call leaves nothing to undo. The guard
// then lowers the flag on every way out, including an advert that was not rewarded.
Task<EnergyAdResult> EnergyRefillService::WatchAd() {
    if (_isWatchingAd) co_return EnergyAdResult::NotRewarded;
    if (GetRemainingClaims() < 1) co_return EnergyAdResult::NoClaimsLeft;
    if (!_deps.ads.IsRewardedReady()) co_return EnergyAdResult::AdNotReady;

    const Guard watching = Guard::Raise(_isWatchingAd);
    if (!co_await _deps.ads.ShowRewardedAsync("energy")) co_return EnergyAdResult::NotRewarded;

    // Checked after the advert, so one that runs across the turn of the day counts against the new
    // day. The reset must precede the decrement, or the claim would come off the old day's count.
    // The stored time is the start of the next game day: a claim at any hour of day 5 stores the
    // start of day 6.
    if (IsNewDay()) _deps.claims.ResetDailyClaims(GetGameDayStart(_deps.clock.GetUtcNow()).AddDays(1).ToUnixSeconds());
    _deps.claims.DecrementDailyClaim(_deps.clock.GetUtcNow());
    Credit(_deps.energy.Config().energyCostPerGame, "rewarded_video");
    co_return EnergyAdResult::Rewarded;
}

bool EnergyRefillService::TryBuyWithGems() {
    const EnergyConfig& config = _deps.energy.Config();
    // The gems go first, and energy is credited only once they have been taken.
    if (!_deps.inventory.RemoveGems(config.gemCost)) {
        _deps.router.Publish(ShowInsufficientCurrencyCommand{CollectableIconType::Gem, config.gemCost});
        return false;
    }
    _deps.analytics.LogSpendEvent("gem", "energy_popup", config.gemCost);
    Credit(config.energyForGem, "gem");
    return true;
}

// The exact second of the reset already belongs to the new day.
bool EnergyRefillService::IsNewDay() const {
    return _deps.clock.GetUtcNow().ToUnixSeconds() >= _deps.claims.GetData().dailyClaimResetTimestamp;
}

// The quest advances by 1 for each refill, whatever the amount of energy.
void EnergyRefillService::Credit(int amount, std::string_view source) {
    _deps.energy.AddEnergy(amount);
    _deps.router.Publish(TrackQuestCommand{ChallengeType::PurchaseWatchEnergy, 1});
    _deps.collection.CollectRewards({{CollectableIconType::Energy, TargetType::Energy, amount}});
    _deps.energy.LogEarnEvent("energy", source, amount);
}

} // namespace vg
