#include "shop/offers/monthly/MonthlyCardsPopupHandler.h"

#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"
#include "data/shop/DailyGemsDataRepo.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/ads/IAdmonService.h"
#include "shop/currency/DailyGemsService.h"
#include "shop/offers/OfferPopupSession.h"
#include "shop/offers/monthly/MonthlyCardService.h"
#include "shop/offers/monthly/MonthlyCardsPopup.h"
#include "ui/platform/NotificationPermissionService.h"

namespace vg {

Task<> MonthlyCardsPopupHandler::Execute() {
    OfferPopupSession<MonthlyCardsPopup> session(_deps.popups);
    session.RefreshOn(_deps.cardData.OnDataChanged, [this] { return BuildPopupData(); });
    session.RefreshOn(_deps.dailyGemsData.OnDataChanged, [this] { return BuildPopupData(); });
    session.RaiseHeader(_deps.header);
    co_await session.Show(BuildPopupData());
}

MonthlyCardsPopupData MonthlyCardsPopupHandler::BuildPopupData() {
    DailyGiftsSection gifts{.gemAmount = DailyGemsService::GetGemReward()};
    if (const auto now = _deps.clock.TryGetUtcNow()) {
        gifts.isTimerAvailable = true;
        gifts.isFreeClaimed = _deps.dailyGems.GetButtonState(*now) != DailyGemsButtonState::Free;
        gifts.adClaimsRemaining = _deps.dailyGems.GetAdClaimsRemaining(*now);
        gifts.untilNextDay = GetGameDayStart(*now).AddDays(1) - *now;
    }
    return {.adFree = _deps.offer.BuildAdFreeSection(),
            .monthlyCard = _deps.offer.BuildMonthlyCardSection(),
            .booster = _deps.offer.BuildVeilgateBoosterSection(),
            .dailyGifts = gifts,
            .onPurchase = Bind(this, &MonthlyCardsPopupHandler::HandlePurchase),
            .onClaimMonthlyCard = Bind(this, &MonthlyCardsPopupHandler::HandleClaim),
            .onClaimDailyGems = Bind(this, &MonthlyCardsPopupHandler::HandleDailyGiftsClaim),
            .onClaimAdGems = Bind(this, &MonthlyCardsPopupHandler::HandleDailyGemsAdClaim)};
}

Task<> MonthlyCardsPopupHandler::HandlePurchase(MonthlyPackType type) {
    const PurchaseResult result = co_await _deps.offer.Buy(type);
    if (!result.rewards.empty()) _deps.rewards.Execute(result.rewards);
}

void MonthlyCardsPopupHandler::HandleClaim() {
    const auto rewards = _deps.cards.ClaimDailyReward();
    if (!rewards) return Tell("MonthlyCards/AlreadyClaimedToday");
    _deps.offer.LogEvent("monthly_card", "claim_daily");
    _deps.rewards.Execute(_deps.grants.Grant(*rewards, "vg_cards_monthly_base"));
}

void MonthlyCardsPopupHandler::HandleDailyGiftsClaim() {
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now) return Tell(LocKeys::NoTrustedTime(_deps.clock));
    if (_deps.dailyGems.GetButtonState(*now) != DailyGemsButtonState::Free)
        return Tell("MonthlyCards/AllDailyGemsClaimedCome");
    _deps.offer.LogEvent("daily_gem", "claim_daily");
    if (std::vector<Reward> granted = _deps.dailyGems.ClaimFreeGems(*now); !granted.empty())
        _deps.rewards.Execute(std::move(granted));
    _deps.permissions.ShowPermissionPopupIfNeeded();
}

// The time is read before the advert, and the claim made with it afterwards.
Task<> MonthlyCardsPopupHandler::HandleDailyGemsAdClaim() {
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now) co_return Tell(LocKeys::NoTrustedTime(_deps.clock));
    if (_deps.dailyGems.GetAdClaimsRemaining(*now) < 1) co_return Tell("MonthlyCards/AllAdGemsClaimedCome");
    if (!_deps.ads.IsRewardedReady()) co_return Tell("LimitedTimeOffer/AdNotReady");
    _deps.offer.LogEvent("daily_gem", "claim_ad");
    if (!co_await _deps.ads.ShowRewardedAsync("daily_gem")) co_return;
    if (std::vector<Reward> granted = _deps.dailyGems.ClaimAdGems(*now); !granted.empty())
        _deps.rewards.Execute(std::move(granted));
}

void MonthlyCardsPopupHandler::Tell(std::string_view key) {
    _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get(key)});
}

} // namespace vg
