#include "shop/offers/monthly/MonthlyCardOffer.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/time/ITimestampProvider.h"
#include "platform/analytics/IAnalyticsService.h"
#include "shop/offers/monthly/MonthlyCardConfig.h"
#include "shop/offers/monthly/MonthlyCardService.h"

#include <cmath>

namespace vg {
namespace {

std::string_view CardId(MonthlyPackType type) {
    switch (type) {
    case MonthlyPackType::AdFree: return "ad_free";
    case MonthlyPackType::MonthlyCard: return "monthly_card";
    case MonthlyPackType::VeilgateBooster: return "veilgate_booster";
    }
    return {};
}

} // namespace

bool MonthlyCardOffer::ShouldShow(MonthlyPackType type) const { return _deps.cards.CanPurchase(type); }

SubscriptionState MonthlyCardOffer::StateOf(MonthlyPackType type) const {
    if (!_deps.cards.IsPurchased(type)) return SubscriptionState::NotPurchased;
    return _deps.cards.IsActive(type) ? SubscriptionState::Active : SubscriptionState::Expired;
}

AdFreeSection MonthlyCardOffer::BuildAdFreeSection() const {
    return {StateOf(MonthlyPackType::AdFree), _deps.store.GetProductPrice(_deps.cards.GetSku(MonthlyPackType::AdFree)),
            _deps.cards.Config().purchaseRewardGems};
}

MonthlyCardSection MonthlyCardOffer::BuildMonthlyCardSection() const {
    const MonthlyCardConfig& config = _deps.cards.Config();
    constexpr MonthlyPackType Type = MonthlyPackType::MonthlyCard;
    return {.state = StateOf(Type),
            .timeLeft = _deps.cards.GetTimeLeft(Type),
            .canClaim = _deps.cards.CanClaimDailyReward(),
            .price = _deps.store.GetProductPrice(_deps.cards.GetSku(Type)),
            .purchaseRewardGems = config.purchaseRewardGems,
            .dailyGems = config.dailyFreeGems,
            .dailyBetterKeys = config.dailyFreeBetterKey};
}

VeilgateBoosterSection MonthlyCardOffer::BuildVeilgateBoosterSection() const {
    const MonthlyCardConfig& config = _deps.cards.Config();
    constexpr MonthlyPackType Type = MonthlyPackType::VeilgateBooster;
    return {.state = StateOf(Type),
            .timeLeft = _deps.cards.GetTimeLeft(Type),
            .price = _deps.store.GetProductPrice(_deps.cards.GetSku(Type)),
            .purchaseRewardGems = config.purchaseRewardGems,
            .extraEnergy = config.veilgateBoosterExtraEnergy,
            .extraPatrolPercent = static_cast<int>(std::nearbyint(config.veilgateBoosterExtraPercentage * 100))};
}

Task<PurchaseResult> MonthlyCardOffer::Buy(MonthlyPackType type) {
    if (!_deps.clock.TryGetUtcNow()) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get(LocKeys::NoTrustedTime(_deps.clock))});
        co_return {};
    }
    LogEvent(CardId(type), "attempt");
    PurchaseResult result = co_await Purchase(type);
    if (result) GameLogger::Log("POPUP", "[MonthlyCards] Purchase successful: {0}", EnumName(type));
    co_return result;
}

Task<PurchaseResult> MonthlyCardOffer::Purchase(MonthlyPackType type) {
    PurchaseResult result = co_await _deps.store.Purchase(std::string(_deps.cards.GetSku(type)));
    if (result) LogEvent(CardId(type), "purchase");
    co_return result;
}

void MonthlyCardOffer::LogEvent(std::string_view cardId, std::string_view type) const {
    _deps.analytics.LogEvent("monthly_card", {{"card_id", std::string(cardId)}, {"type", std::string(type)}});
}

} // namespace vg
