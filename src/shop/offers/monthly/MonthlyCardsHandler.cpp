/*
 * Reads the passes, the purchase records and the clock into plain section structs for a popup to
 * draw, and carries out what its buttons ask for. Each Build method asks the clock and the
 * services afresh, so a section is right only for the moment it was built. The button methods
 * check first, then log, claim or buy, and leave showing the rewards to a separate handler that
 * isn't awaited. Without a trusted time, buying and the daily gems stop with a message, and the
 * time spans come out as zero.
 */
#include "shop/offers/monthly/MonthlyCardsHandler.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"
#include "data/offers/MonthlyCardDataRepo.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "shop/currency/DailyGemsService.h"
#include "shop/offers/monthly/MonthlyCardConfig.h"
#include "shop/offers/monthly/MonthlyCardService.h"
#include "ui/platform/NotificationPermissionService.h"

#include <cmath>

namespace vg {
namespace {

// Only the total handed to the popup. The count that remains comes from DailyGemsService, which
// can't see this constant, so a change of the limit has to be made in both places.
constexpr int MaxAdClaims = 3;

// The end is the start of the current game day plus one day: a day that began 20 hours ago leaves
// 4 hours. The result is never negative, so callers can format it as it is.
TimeSpan UntilNextGameDay(DateTime now) {
    const TimeSpan left = GetGameDayStart(now).AddDays(1) - now;
    return left > TimeSpan() ? left : TimeSpan();
}

} // namespace

// A pass that has run out can be bought again, so this is true for an expired one as well as for
// one never bought.
bool MonthlyCardsHandler::ShouldShowPopup(MonthlyPackType type) const { return _deps.cards.CanPurchase(type); }

// The purchase record decides first: without one the answer is NotPurchased even if isActive is
// true. Expired therefore means bought once and not running now.
SubscriptionState MonthlyCardsHandler::GetSubscriptionState(bool isPurchased, bool isActive) {
    if (!isPurchased) return SubscriptionState::NotPurchased;
    return isActive ? SubscriptionState::Active : SubscriptionState::Expired;
}

// The service is asked about today's claim only while the card runs; in the other states the
// answer follows from the state alone, so an expired card never shows a cooldown.
ClaimButtonState MonthlyCardsHandler::GetClaimButtonState(SubscriptionState state) const {
    switch (state) {
    case SubscriptionState::Active:
        return _deps.cards.CanClaimDailyReward() ? ClaimButtonState::Claimable : ClaimButtonState::Cooldown;
    case SubscriptionState::Expired: return ClaimButtonState::Expired;
    case SubscriptionState::NotPurchased: break;
    }
    return ClaimButtonState::NotPurchased;
}

// A stored 0 stands for no end at all, not for a date in 1970. With an end at 1000600 and the
// clock at 1000000 this gives 10 minutes; at 1000700 the difference is negative and becomes zero.
TimeSpan MonthlyCardsHandler::GetExpiryRemaining(std::int64_t expiryTimestamp) const {
    const auto now = _deps.clock.TryGetUtcNow();
    if (expiryTimestamp == 0 || !now) return {};
    return std::max(TimeSpan(), DateTime::FromUnixSeconds(expiryTimestamp) - *now);
}

TimeSpan MonthlyCardsHandler::GetClaimCooldownRemaining() const {
    const auto now = _deps.clock.TryGetUtcNow();
    return now ? UntilNextGameDay(*now) : TimeSpan();
}

// The end itself is outside the window: with an end at 1000600 the card runs at 1000599 and is
// over at 1000600, the second at which GetExpiryRemaining reaches zero. Without a trusted time the
// card counts as not running, so a bought one is shown as expired.
bool MonthlyCardsHandler::IsMonthlyCardActiveFromRepo() const {
    const auto now = _deps.clock.TryGetUtcNow();
    const std::int64_t expiry = _deps.cardData.GetExpiryTimestamp(MonthlyPackType::MonthlyCard);
    return now && expiry != 0 && now->ToUnixSeconds() < expiry;
}

bool MonthlyCardsHandler::IsPurchased(MonthlyPackType type) const { return _deps.cards.IsPurchased(type); }

std::string MonthlyCardsHandler::GetPrice(MonthlyPackType type) const {
    return _deps.store.GetProductPrice(_deps.cards.GetSku(type));
}

std::optional<std::string_view> MonthlyCardsHandler::GetProductType(std::string_view sku) const {
    const MonthlyCardConfig& config = _deps.cards.Config();
    // A pass that isn't configured has an empty SKU. Without this check an empty argument would
    // match the first such pass and be logged under its name.
    if (sku.empty()) return std::nullopt;
    if (sku == config.adFreeSku) return "ad_free";
    if (sku == config.monthlyCardSku) return "monthly_card";
    if (sku == config.veilgateBoosterSku) return "veilgate_booster";
    return std::nullopt;
}

AdFreeSection MonthlyCardsHandler::BuildAdFreeSection() const {
    constexpr MonthlyPackType Type = MonthlyPackType::AdFree;
    return {GetSubscriptionState(IsPurchased(Type), _deps.cards.IsActive(Type)), GetPrice(Type),
            _deps.cards.Config().purchaseRewardGems};
}

// The state comes from the stored window here, where the other two passes ask the service's
// IsActive. Both the end and the window are read from the same stored time, so the state and the
// time left agree.
MonthlyCardSection MonthlyCardsHandler::BuildMonthlyCardSection() const {
    const MonthlyCardConfig& config = _deps.cards.Config();
    constexpr MonthlyPackType Type = MonthlyPackType::MonthlyCard;
    MonthlyCardSection section{.state = GetSubscriptionState(IsPurchased(Type), IsMonthlyCardActiveFromRepo())};
    // Derived from the state set just above, so the order of the two matters; the check on the
    // reward taps below in turn needs this one.
    section.claimState = GetClaimButtonState(section.state);
    section.dailyGems = config.dailyFreeGems;
    section.dailyBetterKeys = config.dailyFreeBetterKey;
    section.dailyGemRewardItem = _deps.display.ToRewardItemData(Reward::Gem(section.dailyGems));
    section.dailyBetterKeyRewardItem = _deps.display.ToRewardItemData(Reward::BetterKey(section.dailyBetterKeys));
    // While the card runs, its rewards are what the claim button pays, not something to read about.
    if (section.claimState == ClaimButtonState::Claimable || section.claimState == ClaimButtonState::Cooldown) {
        section.dailyGemRewardItem.onClick = {};
        section.dailyBetterKeyRewardItem.onClick = {};
    }
    section.expiryRemaining = GetExpiryRemaining(_deps.cardData.GetExpiryTimestamp(Type));
    section.claimCooldownRemaining = GetClaimCooldownRemaining();
    section.price = GetPrice(Type);
    section.purchaseRewardGems = config.purchaseRewardGems;
    return section;
}

// The extra share is stored as a fraction and shown as a whole percentage, so 0.15 becomes 15. It
// is rounded before the cast because the cast alone cuts off: a product of 14.999999 would turn
// into 14.
VeilgateBoosterSection MonthlyCardsHandler::BuildVeilgateBoosterSection() const {
    const MonthlyCardConfig& config = _deps.cards.Config();
    constexpr MonthlyPackType Type = MonthlyPackType::VeilgateBooster;
    return {.state = GetSubscriptionState(IsPurchased(Type), _deps.cards.IsActive(Type)),
            .expiryRemaining = GetExpiryRemaining(_deps.cardData.GetExpiryTimestamp(Type)),
            .price = GetPrice(Type),
            .purchaseRewardGems = config.purchaseRewardGems,
            .extraEnergy = config.veilgateBoosterExtraEnergy,
            .extraPatrolPercent = static_cast<int>(std::nearbyint(config.veilgateBoosterExtraPercentage * 100))};
}

DailyGiftsSection MonthlyCardsHandler::BuildDailyGiftsSection() const {
    const auto now = _deps.clock.TryGetUtcNow();
    // Without a trusted time the gifts read as completed with no adverts left, so that neither
    // button invites a claim that would be refused.
    DailyGiftsSection gifts{.buttonState = now ? _deps.dailyGems.GetButtonState(*now) : DailyGemsButtonState::Completed,
                            .gemRewardData =
                                _deps.display.ToRewardItemData(Reward::Gem(DailyGemsService::GetGemReward())),
                            .isTimerAvailable = now.has_value(),
                            .adClaimsRemaining = now ? _deps.dailyGems.GetAdClaimsRemaining(*now) : 0,
                            .maxAdClaims = MaxAdClaims};
    // Left at zero while the free gems still wait, and without a trusted time; the popup hides its
    // countdown on zero.
    if (now && gifts.buttonState == DailyGemsButtonState::Completed) gifts.cooldownRemaining = UntilNextGameDay(*now);
    return gifts;
}

Future<bool> MonthlyCardsHandler::HandlePurchase(MonthlyPackType type, std::function<void(bool)> callback) {
    return Spawn(Purchase(type, std::move(callback)));
}

// The arguments are taken by value because the coroutine goes on after its caller has returned. It
// uses the members again once the store answers, so this handler has to stay alive until then. The
// callback is told the result just before the future is, also when the purchase stops for want of
// a trusted time.
Task<bool> MonthlyCardsHandler::Purchase(MonthlyPackType type, std::function<void(bool)> callback) {
    if (!_deps.clock.TryGetUtcNow()) {
        Tell(LocKeys::NoTrustedTime(_deps.clock));
        if (callback) callback(false);
        co_return false;
    }
    const std::string sku(_deps.cards.GetSku(type));
    const std::string cardId(GetProductType(sku).value_or(""));
    // Logged before the store is asked, and "purchase" only on success, so the gap between the two
    // counts is the purchases that were cancelled or failed.
    LogMonthlyCardEvent(cardId, "attempt");
    const PurchaseResult result = co_await _deps.store.Purchase(sku);
    if (result) {
        LogMonthlyCardEvent(cardId, "purchase");
        GameLogger::Log("POPUP", "[MonthlyCards] Purchase successful: {0}", EnumName(type));
        // The store has credited the gems already; they are only shown here.
        if (!result.rewards.empty()) _deps.rewards.Execute(result.rewards);
    }
    if (callback) callback(result.success);
    co_return result.success;
}

void MonthlyCardsHandler::HandleClaim() {
    // The popup lets the claim button take taps only while the card runs, so the usual reason for
    // a refusal is that today's claim is taken.
    if (!_deps.cards.CanClaimDailyReward()) return Tell("MonthlyCards/AlreadyClaimedToday");
    const auto rewards = _deps.cards.ClaimDailyReward();
    if (!rewards || rewards->empty()) return;
    LogMonthlyCardEvent(GetProductType(_deps.cards.Config().monthlyCardSku).value_or(""), "claim_daily");
    // ClaimDailyReward only names the rewards. Grant is what gives them to the player, and its
    // result is what gets shown, so leaving it out would use up the claim for nothing.
    _deps.rewards.Execute(_deps.grants.Grant(*rewards, "vg_cards_monthly_base"));
}

void MonthlyCardsHandler::HandleDailyGiftsClaim() {
    // One reading of the clock serves both the check and the claim, so the two can't fall on
    // different game days.
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now) return Tell(LocKeys::NoTrustedTime(_deps.clock));
    if (_deps.dailyGems.GetButtonState(*now) != DailyGemsButtonState::Free)
        return Tell("MonthlyCards/AllDailyGemsClaimedCome");
    LogMonthlyCardEvent("daily_gem", "claim_daily");
    // No call to the grant service here, unlike in HandleClaim: what comes back is passed on only
    // to be shown.
    if (std::vector<Reward> granted = _deps.dailyGems.ClaimFreeGems(*now); !granted.empty())
        _deps.rewards.Execute(std::move(granted));
    _deps.permissions.ShowPermissionPopupIfNeeded();
}

void MonthlyCardsHandler::HandleDailyGemsAdClaim() { Spawn(ClaimAdGems()); }

Task<> MonthlyCardsHandler::ClaimAdGems() {
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now) co_return Tell(LocKeys::NoTrustedTime(_deps.clock));
    // Both refusals come before the event and the advert, so a player isn't made to watch one that
    // can't pay.
    if (!_deps.dailyGems.CanClaimWithAd(*now)) co_return Tell("MonthlyCards/AllAdGemsClaimedCome");
    if (!_deps.ads.IsRewardedReady()) co_return Tell("LimitedTimeOffer/AdNotReady");
    // Counts adverts started, not gems paid: it is logged before the advert and stays logged if
    // that isn't finished.
    LogMonthlyCardEvent("daily_gem", "claim_ad");
    if (!co_await _deps.ads.ShowRewardedAsync("daily_gem")) co_return;
    // Claims with the time read before the advert, so one started just before the game day changes
    // still counts for the day it was started in.
    if (std::vector<Reward> granted = _deps.dailyGems.ClaimAdGems(*now); !granted.empty())
        _deps.rewards.Execute(std::move(granted));
}

void MonthlyCardsHandler::LogMonthlyCardEvent(std::string_view cardId, std::string_view type) const {
    _deps.analytics.LogEvent("monthly_card", {{"card_id", std::string(cardId)}, {"type", std::string(type)}});
}

// Takes a text key, not the text itself. It returns nothing, which lets the callers above refuse
// and leave in one statement.
void MonthlyCardsHandler::Tell(std::string_view key) const {
    _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get(key)});
}

} // namespace vg
