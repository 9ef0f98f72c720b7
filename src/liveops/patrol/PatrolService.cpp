/*
 * Turns the time since the last claim into XP, coins and chests, and pays them out. The hourly
 * rates come from the row of the player's last won chapter, the time from the claim record, and
 * the booster is applied on top. A claim pays the amounts it is given, then records the stretch of
 * time they cover, so that the same time isn't paid twice. The reward service completes a claim by
 * crediting the generated chests and showing the result.
 */
#include "liveops/patrol/PatrolService.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/signals/Router.h"
#include "base/text/GuidSource.h"
#include "config/tables/FindRow.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/QuestMessages.h"
#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"
#include "data/events/PatrolDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "liveops/patrol/PatrolAnalytics.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/model/rewards/IVeilgateBoosterProvider.h"
#include "meta/services/rewards/ChapterRewardService.h"
#include "meta/services/rewards/ChestRewardService.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/notifications/INotificationService.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "PATROL";

/// In single precision, as every amount of the patrol is: the whole product first, then a sixth, then the booster.
int AmountOf(int steps, int hourlyRate, float multiplier) {
    // The product saturates instead of overflowing. 7 steps at 100 an hour with a booster of 1.5
    // make 700, then about 116.67, then 175; rounding happens only at the end.
    const auto product = static_cast<float>(SaturatingMultiply(steps, hourlyRate));
    return RoundToInt(product / static_cast<float>(PatrolService::IntervalsPerHour) * multiplier);
}

int Boosted(int hourlyRate, float multiplier) { return RoundToInt(static_cast<float>(hourlyRate) * multiplier); }

} // namespace

// None when the table is empty. The base and the effective rates start out equal here, and
// CalculateAccumulatedRewards raises the effective ones.
std::optional<PatrolRewardResult> PatrolService::HourlyRates() const {
    const std::vector<ItemWeight>& chapters = _deps.sheets.database.itemWeights;
    if (chapters.empty()) return std::nullopt;
    const int lastWon = _deps.player.GetData().level - 1;
    // A player at level 4 has last won chapter 3 and earns by its row, while one at level 1 has
    // won none and gets the first row. A chapter without a row falls back to the highest chapter
    // in the table, and the override is applied to whichever row was chosen.
    const ItemWeight* found = lastWon > 0 ? FindRow(chapters, &ItemWeight::chapter, lastWon) : &chapters.front();
    const ItemWeight row =
        _deps.overrides.ApplyOverride(found ? *found : std::ranges::max(chapters, {}, &ItemWeight::chapter));
    return PatrolRewardResult{.chestType = row.patrolChestType,
                              .hourlyXp = row.patrolHourlyXp,
                              .hourlyCoins = row.patrolHourlyCoins,
                              .hourlyChests = row.patrolHourlyChests,
                              .originalHourlyXp = row.patrolHourlyXp,
                              .originalHourlyCoins = row.patrolHourlyCoins};
}

// A player who never claimed always finds one hour waiting. Since the last claim, the time that a claim paid for before
// the clock went back (as when a time source puts right an answer a day ahead) pays nothing again.
int PatrolService::SecondsSinceLastClaim() const {
    const std::int64_t last = _deps.patrol.GetLastClaimTimestamp();
    if (last == 0) return 3600;
    const std::int64_t now = _deps.clock.GetUtcNow().ToUnixSeconds();
    const std::int64_t elapsed =
        now < last ? now - last : _deps.patrol.GetData().patrolledTimes.UnpaidSeconds({last, now});
    // Clamped while still in 64 bits, so that the cast to int can't wrap.
    return static_cast<int>(std::clamp<std::int64_t>(elapsed, std::numeric_limits<int>::min(), MaxAccumulationSeconds));
}

PatrolRewardResult PatrolService::CalculateAccumulatedRewards() const {
    std::optional<PatrolRewardResult> rates = HourlyRates();
    if (!rates) return {};
    const int seconds = std::min(SecondsSinceLastClaim(), MaxAccumulationSeconds);
    // Only whole intervals count. With an interval of 600 seconds, 1500 seconds make 2 steps, and
    // the other 300 show in the time but not yet in the amounts.
    const int steps = seconds / IntervalSeconds;
    const float multiplier = _deps.booster.GetVeilgateMultiplier();

    PatrolRewardResult result = std::move(*rates);
    // Amounts are taken from the base rates, so the booster enters once and the rounding of the
    // boosted rates further down doesn't carry into them.
    result.xp = AmountOf(steps, result.originalHourlyXp, multiplier);
    result.coins = AmountOf(steps, result.originalHourlyCoins, multiplier);
    result.chests = AmountOf(steps, result.hourlyChests, multiplier);
    result.totalAccumulatedSeconds = seconds;
    result.hourlyXp = Boosted(result.originalHourlyXp, multiplier);
    result.hourlyCoins = Boosted(result.originalHourlyCoins, multiplier);
    return result;
}

PatrolClaimResult PatrolService::ClaimRewards(const PatrolRewardResult& rewards) {
    // Below one interval nothing is paid or recorded, and the result carries no chests and no
    // batch id.
    if (rewards.totalAccumulatedSeconds < IntervalSeconds) return {rewards, {}, {}};
    PatrolClaimResult claim = Pay(rewards, "patrol_claim", "claim");
    _deps.router.Publish(TrackQuestCommand{ChallengeType::ClaimVeilgateWatch, 1});
    // What was paid is the last of the unpaid time; what lay before it, beyond the cap, stays unpaid for a clock that
    // goes back into it.
    const std::int64_t now = _deps.clock.GetUtcNow().ToUnixSeconds();
    // Read before RecordClaim, because the wait starts at the previous claim.
    const PaidSpan waited{_deps.patrol.GetLastClaimTimestamp(), now};
    _deps.patrol.RecordClaim(
        {_deps.patrol.GetData().patrolledTimes.StartOfLastUnpaid(waited, rewards.totalAccumulatedSeconds), now}, now);
    // Full once a day of unpaid time has gone by, which the stretches paid ahead put off.
    const std::int64_t full = _deps.patrol.GetData().patrolledTimes.EndOfFirstUnpaid(now, MaxAccumulationSeconds);
    // The end of the wait was worked out after RecordClaim, so it takes the new stretch into
    // account. With no paid time ahead the delay is the full cap; an hour already paid within it
    // makes that an hour longer.
    _deps.notifications.ScheduleNotification(FullNotificationId, Loc::Get("Patrol/VeilgateWatchFull"),
                                             Loc::Get("Patrol/VeilgateWatchHasReachedLoot"), full - now);
    GameLogger::Log(Tag, "[PatrolService] Claimed patrol rewards: {} XP, {} coins, {} chests", rewards.xp,
                    rewards.coins, rewards.chests);
    return claim;
}

PatrolClaimResult PatrolService::Pay(const PatrolRewardResult& rewards, std::string_view source,
                                     std::string_view type) {
    // One batch id ties together the coin, XP and patrol events of this payment, and CreditChests
    // passes it on with the chests.
    PatrolClaimResult claim{.rewards = rewards, .batchId = _deps.guids.NewGuid()};
    if (rewards.coins > 0) {
        _deps.inventory.AddCoins(rewards.coins);
        _deps.analytics.LogEarnEvent("coin", source, rewards.coins, claim.batchId);
        _deps.router.Publish(TrackQuestCommand{ChallengeType::VeilgateGold, rewards.coins});
    }
    if (rewards.xp > 0) {
        _deps.inventory.AddExp(rewards.xp);
        _deps.analytics.LogEarnEvent("xp", source, rewards.xp, claim.batchId);
    }
    if (rewards.chests > 0) {
        GameLogger::Log(Tag, "[PatrolService] Generated {} {} chest rewards", rewards.chests, rewards.chestType);
        // Only generated here: until a caller hands the claim to CreditChests, the player doesn't
        // have these chests.
        claim.chestRewards = _deps.chests.GenerateRewardList(rewards.chests, rewards.chestType);
    }
    _deps.patrolAnalytics.LogPatrolEvent(type, rewards, claim.batchId);
    return claim;
}

PatrolClaimResult PatrolRewardService::Claim(const PatrolRewardResult& seen) {
    PatrolClaimResult claim = _deps.patrol.ClaimRewards(seen);
    CreditChests(claim, "patrol_claim");
    return claim;
}

void PatrolRewardService::CreditChests(PatrolClaimResult& claim, std::string_view source) {
    if (claim.chestRewards.empty()) return;
    // The list is replaced by what the grant returned, so the popup shows what was credited and
    // not what was first generated.
    claim.chestRewards = _deps.grants.Grant(RewardBatcher::Batch(claim.chestRewards), source, claim.batchId);
}

// The claim is taken by value, so the coroutine keeps its own copy while the popup is open.
Task<> PatrolRewardService::ShowRewardPopup(PatrolClaimResult claimResult, std::string /*source*/) {
    std::vector<Reward> shown;
    // Coins and XP were already added in Pay, and amounts of zero are left out of the list.
    if (claimResult.rewards.coins > 0) shown.push_back(Reward::Coin(claimResult.rewards.coins));
    if (claimResult.rewards.xp > 0) shown.push_back(Reward::Xp(claimResult.rewards.xp));
    if (claimResult.rewards.chests > 0)
        shown.insert(shown.end(), claimResult.chestRewards.begin(), claimResult.chestRewards.end());
    // An empty claim opens no popup.
    if (!shown.empty()) co_await _deps.rewards.Execute(std::move(shown));
}

} // namespace vg
