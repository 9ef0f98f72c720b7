#pragma once

#include "base/tasks/Task.h"
#include "data/offers/MonthlyCardDataRepo.h"
#include "shop/offers/RevivalOffers.h"
#include "shop/store/IapService.h"

namespace vg {

class IAnalyticsService;
class ITimestampProvider;
class MonthlyCardService;
class RewardDisplayService;
class Router;

/// A monthly pass as its card shows it: running or not, the time left, and what it pays each day.
struct MonthlyCardSection {
    SubscriptionState state = SubscriptionState::NotPurchased;
    TimeSpan timeLeft;
    /// Today's gems and key wait.
    bool canClaim = false;
    std::string price;
    int purchaseRewardGems = 0;
    int dailyGems = 0;
    int dailyBetterKeys = 0;
};

/// The cards of the three passes, and buying one, for every popup that shows one of them.
class MonthlyCardOffer final {
public:
    struct Deps {
        MonthlyCardService& cards;
        IapService& store;
        ITimestampProvider& clock;
        IAnalyticsService& analytics;
        Router& router;
    };
    explicit MonthlyCardOffer(Deps deps) : _deps(deps) {}

    /// The pass can be bought now, so its card is worth showing.
    [[nodiscard]] bool ShouldShow(MonthlyPackType type) const;
    [[nodiscard]] AdFreeSection BuildAdFreeSection() const;
    [[nodiscard]] MonthlyCardSection BuildMonthlyCardSection() const;
    [[nodiscard]] VeilgateBoosterSection BuildVeilgateBoosterSection() const;

    /// Without a trusted time, only asks the player to check their connection.
    Task<PurchaseResult> Buy(MonthlyPackType type);
    /// The purchase alone, as a battle's popups make it: no question of the time, and no attempt told.
    Task<PurchaseResult> Purchase(MonthlyPackType type);
    /// "ad_free", "monthly_card" or "veilgate_booster".
    void LogEvent(std::string_view cardId, std::string_view type) const;

private:
    [[nodiscard]] SubscriptionState StateOf(MonthlyPackType type) const;

    Deps _deps;
};

} // namespace vg
