#pragma once

#include "base/container/Handler.h"
#include "data/offers/MonthlyCardDataRepo.h"
#include "meta/model/rewards/RewardItemData.h"
#include "shop/currency/DailyGemsService.h"
#include "shop/offers/RevivalOffers.h"
#include "shop/store/IapService.h"

#include <functional>
#include <optional>
#include <string_view>

namespace vg {

class BasicRewardHandler;
class IAdmonService;
class IAnalyticsService;
class ITimestampProvider;
class MonthlyCardService;
class NotificationPermissionService;
class RewardDisplayService;
class RewardGrantService;
class Router;

/// What the monthly card's claim button offers.
enum class ClaimButtonState { Claimable, Cooldown, NotPurchased, Expired };

/// A monthly pass as its card shows it: running or not, the time left, and what it pays each day.
struct MonthlyCardSection {
    SubscriptionState state = SubscriptionState::NotPurchased;
    TimeSpan expiryRemaining;
    ClaimButtonState claimState = ClaimButtonState::NotPurchased;
    /// Until the next game day, when today's claim is taken.
    TimeSpan claimCooldownRemaining;
    std::string price;
    int purchaseRewardGems = 0;
    int dailyGems = 0;
    int dailyBetterKeys = 0;
    /// Without a tap of their own while the card runs.
    RewardItemData dailyGemRewardItem;
    RewardItemData dailyBetterKeyRewardItem;
};

/// The free gems of the day, and those for watching adverts.
struct DailyGiftsSection {
    DailyGemsButtonState buttonState = DailyGemsButtonState::Completed;
    /// Until the next game day, once the free gems are taken.
    TimeSpan cooldownRemaining;
    RewardItemData gemRewardData;
    bool isTimerAvailable = false;
    int adClaimsRemaining = 0;
    int maxAdClaims = 0;
};

/// The cards of the three passes and the daily gifts, and what their buttons do, for every popup that shows one of
/// them. Each such popup makes its own.
class MonthlyCardsHandler final : public Handler {
public:
    struct Deps {
        MonthlyCardService& cards;
        IapService& store;
        MonthlyCardDataRepo& cardData;
        ITimestampProvider& clock;
        RewardGrantService& grants;
        RewardDisplayService& display;
        Factory<BasicRewardHandler> rewards;
        DailyGemsService& dailyGems;
        NotificationPermissionService& permissions;
        IAnalyticsService& analytics;
        IAdmonService& ads;
        Router& router;
    };
    explicit MonthlyCardsHandler(Deps deps) : _deps(deps) {}

    /// The pass can be bought now, so its card is worth showing.
    [[nodiscard]] bool ShouldShowPopup(MonthlyPackType type) const;
    [[nodiscard]] AdFreeSection BuildAdFreeSection() const;
    [[nodiscard]] MonthlyCardSection BuildMonthlyCardSection() const;
    [[nodiscard]] VeilgateBoosterSection BuildVeilgateBoosterSection() const;
    [[nodiscard]] DailyGiftsSection BuildDailyGiftsSection() const;

    /// Without a trusted time, only asks the player to check their connection. What the pass brought is shown, not
    /// awaited. The callback, and the future, are told whether it was bought.
    Future<bool> HandlePurchase(MonthlyPackType type, std::function<void(bool)> callback = {});
    /// The monthly card's gems and key of the day.
    void HandleClaim();
    void HandleDailyGiftsClaim();
    /// Runs on by itself; the time is read before the advert, and the claim made with it afterwards.
    void HandleDailyGemsAdClaim();

    [[nodiscard]] static SubscriptionState GetSubscriptionState(bool isPurchased, bool isActive);
    [[nodiscard]] ClaimButtonState GetClaimButtonState(SubscriptionState state) const;
    /// Zero without a stored end, without a trusted time, or once it has passed.
    [[nodiscard]] TimeSpan GetExpiryRemaining(std::int64_t expiryTimestamp) const;
    /// Until the next game day; zero without a trusted time.
    [[nodiscard]] TimeSpan GetClaimCooldownRemaining() const;
    /// Whether the trusted time falls inside the monthly card's stored window.
    [[nodiscard]] bool IsMonthlyCardActiveFromRepo() const;
    [[nodiscard]] bool IsPurchased(MonthlyPackType type) const;
    [[nodiscard]] std::string GetPrice(MonthlyPackType type) const;
    /// "ad_free", "monthly_card" or "veilgate_booster"; none for a product that is no pass.
    [[nodiscard]] std::optional<std::string_view> GetProductType(std::string_view sku) const;
    void LogMonthlyCardEvent(std::string_view cardId, std::string_view type) const;

private:
    Task<bool> Purchase(MonthlyPackType type, std::function<void(bool)> callback);
    Task<> ClaimAdGems();
    void Tell(std::string_view key) const;

    Deps _deps;
};

} // namespace vg
