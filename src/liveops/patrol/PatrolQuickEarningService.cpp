/*
 * Pays several hours of patrol income at once, limited by two counts per game day, one for energy
 * and one for adverts. Both kinds of claim follow the same path: check what is left, count the
 * claim and commit it, then grant the reward at the current rates. The counts live in the patrol's
 * repository, and each check first lets a new day begin. The patrol's last claim time is not
 * touched here, so the ordinary accrual goes on as before.
 */
#include "liveops/patrol/PatrolQuickEarningService.h"

#include "base/Guard.h"
#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "base/text/StringUtils.h"
#include "core/messages/QuestMessages.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"
#include "data/battle/EnergyRepo.h"
#include "data/events/PatrolDataRepo.h"
#include "meta/model/rewards/IVeilgateBoosterProvider.h"
#include "meta/tutorial/IFTUEService.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

void PatrolQuickEarningService::ResetIfNeeded() {
    const std::optional<DateTime> now = _deps.clock.TryGetUtcNow();
    // Without a trusted time the counts stay as they are, so a doubtful clock can't open a new
    // day.
    if (!now) return;
    _deps.patrol.StartQuickDay(*now);
}

int PatrolQuickEarningService::GetRemainingEnergyClaims() {
    ResetIfNeeded();
    // Subtracted in 64 bits and clamped, so that a huge lifted cap can't overflow the int. A cap
    // of 5 with 2 used leaves 3.
    const std::int64_t remaining = static_cast<std::int64_t>(_deps.booster.GetVeilgateMaxCap(MaxEnergyClaims)) -
                                   _deps.patrol.GetData().quickEnergyClaimsUsed;
    return static_cast<int>(
        std::clamp<std::int64_t>(remaining, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool PatrolQuickEarningService::CanClaimWithEnergy() {
    return GetRemainingEnergyClaims() > 0 && _deps.energy.GetData().currentEnergy >= EnergyCost;
}

int PatrolQuickEarningService::GetRemainingAdClaims() {
    ResetIfNeeded();
    return MaxAdClaims - _deps.patrol.GetData().quickAdsWatched;
}

bool PatrolQuickEarningService::CanClaimWithAd() { return GetRemainingAdClaims() > 0; }

std::optional<PatrolClaimResult> PatrolQuickEarningService::ClaimWithEnergy() {
    // The check comes before the first change, so a refused claim costs no energy and isn't
    // counted.
    if (!CanClaimWithEnergy()) return std::nullopt;
    _deps.energy.UpdateEnergy(_deps.energy.GetData().currentEnergy - EnergyCost);
    _deps.analytics.LogSpendEvent("energy", "patrol", EnergyCost);
    CountClaim(&PatrolData::quickEnergyClaimsUsed);
    return Grant("patrol_daily_instant_collect", "daily_instant_collect");
}

std::optional<PatrolClaimResult> PatrolQuickEarningService::ClaimWithAdComplete() {
    // Checked again although WatchAd did so before the advert, because the count may have changed
    // while it played.
    if (!CanClaimWithAd()) return std::nullopt;
    CountClaim(&PatrolData::quickAdsWatched);
    return Grant("patrol_rewarded_instant_collect", "rewarded_instant_collect");
}

// A claim taken before any game day's counts began, while the time couldn't be trusted, belongs to the day that it
// was taken in: the counts of that day don't start afresh once the time is trusted.
void PatrolQuickEarningService::CountClaim(int PatrolData::* count) {
    // The member pointer picks which of the two counts goes up. Both callers have just run a check
    // that starts a new day if needed, so the claim lands in the current day's count.
    PatrolData& data = _deps.patrol.GetData();
    ++(data.*count);
    if (data.lastQuickResetTimestamp == 0) data.lastQuickResetTimestamp = _deps.clock.GetUtcNow().ToUnixSeconds();
    _deps.patrol.Commit();
}

Future<std::optional<PatrolClaimResult>> PatrolQuickEarningService::ClaimWithAd() {
    return _deps.tasks.Spawn(WatchAd());
}

Task<std::optional<PatrolClaimResult>> PatrolQuickEarningService::WatchAd() {
    // Tested before the flag is raised, so a second call during an advert leaves without clearing
    // the first one's flag.
    if (_isWatchingAd || !CanClaimWithAd() || !_deps.ads.IsRewardedReady()) co_return std::nullopt;
    // Holds the flag until the coroutine ends, also when the advert was not watched through.
    const Guard watching = Guard::Raise(_isWatchingAd);
    if (!co_await _deps.ads.ShowRewardedAsync("patrol")) co_return std::nullopt;
    co_return ClaimWithAdComplete();
}

PatrolRewardResult PatrolQuickEarningService::GetRewardPreview() const {
    const PatrolRewardResult rates = _deps.patrolService.CalculateAccumulatedRewards();
    // The XP and coin rates already include the booster, so they are only multiplied by the hours:
    // 180 an hour pays 900 for 5 hours.
    return {.xp = RewardHours * rates.hourlyXp,
            .coins = RewardHours * rates.hourlyCoins,
            .chests = RewardHours * rates.hourlyChests,
            .chestType = rates.chestType,
            .totalAccumulatedSeconds = RewardHours * 3600,
            .hourlyXp = rates.hourlyXp,
            .hourlyCoins = rates.hourlyCoins,
            .hourlyChests = rates.hourlyChests};
}

PatrolClaimResult PatrolQuickEarningService::Grant(std::string_view source, std::string_view type) {
    // Worked out anew at the moment of the claim, so a booster that began or ended since the popup
    // was drawn counts. Pay adds coins and XP but only generates the chests, which is why
    // CreditChests has to follow it.
    const PatrolRewardResult preview = GetRewardPreview();
    PatrolClaimResult claim = _deps.patrolService.Pay(preview, source, type);
    // An advert's chests go under the source of the advert's own reward.
    _deps.patrolRewards.CreditChests(claim, type == "rewarded_instant_collect" ? "rewarded_instant_collect" : source);
    _deps.router.Publish(TrackQuestCommand{ChallengeType::ClaimInstantCollect, 1});
    GameLogger::Log("PATROL", "[PatrolQuickEarning] Granted: {} XP, {} coins, {} chests", preview.xp, preview.coins,
                    preview.chests);
    return claim;
}

std::optional<TimeSpan> PatrolQuickEarningService::GetTimeUntilNextReset() {
    const std::optional<DateTime> now = _deps.clock.TryGetUtcNow();
    if (!now) return std::nullopt;
    // A game day that began 6 hours ago has 18 hours left.
    return GetGameDayStart(*now).AddDays(1) - *now;
}

bool PatrolQuickEarningService::ShouldShowNotification() {
    if (!_deps.ftue.HasSeenQuickEarnIntro() || !HasAnyClaimLeft()) return false;
    const std::optional<DateTime> now = _deps.clock.TryGetUtcNow();
    if (!now) return false;
    const std::optional<std::int64_t> tapped = StringUtils::ParseInt64(_deps.settings.GetString(LastTappedKey, "0"));
    // A missing, zero or unreadable tap time counts as never tapped, and the dot is lit.
    if (!tapped || *tapped == 0) return true;
    return *tapped < GetGameDayStart(*now).ToUnixSeconds();
}

void PatrolQuickEarningService::RecordTap() {
    const std::optional<DateTime> now = _deps.clock.TryGetUtcNow();
    // Nothing is stored without a trusted time, as a tap recorded too far ahead would keep the dot
    // dark for days.
    if (!now) return;
    _deps.settings.SetString(LastTappedKey, std::to_string(now->ToUnixSeconds()));
    GameLogger::Log("PATROL", "[PatrolQuickEarning] Recorded tap at {} UTC", now->ToUnixSeconds());
}

} // namespace vg
