/*
 * Hands out the day's free gems and the advert gems, the same amount for each claim. Both claims
 * check the day's record, write to it and then grant, so a call beyond the day's allowance returns
 * an empty list and changes nothing.
 */
#include "shop/currency/DailyGemsService.h"

#include "core/text/Loc.h"
#include "data/shop/DailyGemsDataRepo.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/notifications/INotificationService.h"
#include "shop/common/ShopConstants.h"

#include <algorithm>

namespace vg {
namespace {
constexpr int FreeGemsReminder = 3002;
}

DailyGemsButtonState DailyGemsService::GetButtonState(DateTime utcNow) const {
    return _deps.claims.IsFreeClaimedToday(utcNow) ? DailyGemsButtonState::Completed : DailyGemsButtonState::Free;
}

int DailyGemsService::GetAdClaimsRemaining(DateTime utcNow) const {
    // Stays at zero even when the record holds more than the limit: 2 adverts watched leave 1, and
    // 4 leave 0.
    return std::max(0, ShopConstants::DailyGemsMaxAdClaims - _deps.claims.GetAdsWatchedToday(utcNow));
}

int DailyGemsService::GetGemReward() { return ShopConstants::DailyGemsReward; }

std::vector<Reward> DailyGemsService::ClaimFreeGems(DateTime utcNow) {
    if (_deps.claims.IsFreeClaimedToday(utcNow)) return {};
    _deps.claims.RecordFreeClaim(utcNow);
    // Timed for the start of the next game day, when the free claim opens again. Advert claims
    // leave this reminder alone.
    _deps.notifications.ScheduleNotification(FreeGemsReminder, Loc::Get("Shop/FreeGemsReady"),
                                             Loc::Get("Shop/JumpInAndCollectYour"),
                                             static_cast<std::int64_t>(TimeUntilNextGameDay(utcNow).TotalSeconds()));
    return _deps.grants.Grant({Reward::Gem(GetGemReward())}, "daily_free");
}

std::vector<Reward> DailyGemsService::ClaimAdGems(DateTime utcNow) {
    if (!CanClaimWithAd(utcNow)) return {};
    _deps.claims.RecordAdClaim(utcNow);
    return _deps.grants.Grant({Reward::Gem(GetGemReward())}, "daily_ad");
}

} // namespace vg
