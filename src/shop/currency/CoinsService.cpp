/*
 * Sells coins at the patrol's hourly rate by three routes, free, advert and gems, which all end in
 * PayOut. The free claim and the advert both pay the smallest pack, and each is entered in the
 * day's record before its coins are granted. A route that is turned down returns false before
 * anything is recorded or paid.
 */
#include "shop/currency/CoinsService.h"

#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/QuestMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "data/player/InventoryDataRepo.h"
#include "data/shop/CoinsDataRepo.h"
#include "meta/kit/rewards/RewardCollectionService.h"
#include "meta/model/rewards/IPatrolService.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "shop/common/ShopConstants.h"

#include <algorithm>

namespace vg {

int CoinsService::GetReward(const CoinPack& pack) const {
    // At 500 coins an hour the six-hour pack gives 3000. The rate is read on each call rather than
    // kept, so the amount follows the patrol.
    return SaturatingMultiply(pack.hours, _deps.patrol.CalculateAccumulatedRewards().hourlyCoins);
}

CoinButtonState CoinsService::GetButton0State(DateTime utcNow) const {
    if (!_deps.claims.HasClaimedFree(utcNow)) return CoinButtonState::Free;
    return CanClaimWithAd(utcNow) ? CoinButtonState::Ad : CoinButtonState::Gem;
}

int CoinsService::GetAdClaimsRemaining(DateTime utcNow) const {
    return std::max(0, ShopConstants::CoinsMaxAdClaims - _deps.claims.GetAdsWatchedToday(utcNow));
}

bool CoinsService::ClaimFreeCoins(DateTime utcNow) {
    if (_deps.claims.HasClaimedFree(utcNow)) return false;
    _deps.claims.RecordFreeClaim(utcNow);
    PayOut(Packs.front(), "shop_free");
    return true;
}

Future<bool> CoinsService::WatchAdForCoins(DateTime utcNow) { return _deps.tasks.Spawn(WatchAd(utcNow)); }

bool CoinsService::CanAffordWithGems(const CoinPack& pack) const {
    return _deps.inventory.GetData().gems >= pack.gemCost;
}

bool CoinsService::BuyPack(const CoinPack& pack) {
    // This is both the check and the payment, so the spend event, the quest and the coins must
    // stay behind it.
    if (!_deps.inventory.RemoveGems(pack.gemCost)) {
        _deps.router.Publish(
            ShowInsufficientCurrencyCommand{CollectableIconType::Gem, pack.gemCost, Loc::Get("Shop/CoinsPurchase")});
        return false;
    }
    _deps.analytics.LogSpendEvent("gem", pack.source, pack.gemCost);
    _deps.router.Publish(TrackQuestCommand{ChallengeType::BuyFromShop});
    PayOut(pack, pack.source);
    return true;
}

Task<bool> CoinsService::WatchAd(DateTime utcNow) {
    if (_isShowingAd || !CanClaimWithAd(utcNow) || !_deps.ads.IsRewardedReady()) co_return false;
    // Raised before the wait, so a second tap is turned away while the advert shows. The guard
    // lowers the flag however the coroutine ends, so an advert that was broken off doesn't block
    // the next one.
    const Guard showing = Guard::Raise(_isShowingAd);
    if (!co_await _deps.ads.ShowRewardedAsync("daily_coin")) co_return false;

    _deps.claims.RecordAdWatch(utcNow);
    PayOut(Packs.front(), "shop_ad");
    co_return true;
}

void CoinsService::PayOut(const CoinPack& pack, std::string_view source) {
    // Worked out once, so that the amount granted and the amount flown to the counter are the
    // same.
    const int coins = GetReward(pack);
    _deps.grants.Grant({Reward::Coin(coins)}, source);
    _deps.collection.CollectRewards({{CollectableIconType::Coin, TargetType::Coin, coins}});
}

} // namespace vg
