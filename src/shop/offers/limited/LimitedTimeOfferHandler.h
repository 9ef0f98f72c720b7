#pragma once

#include "base/container/Handler.h"
#include "base/time/DateTime.h"
#include "meta/model/rewards/RewardItemData.h"

#include <functional>
#include <optional>

namespace vg {

class BasicRewardHandler;
class IAdmonService;
class IapService;
class LimitedTimeOfferAnalytics;
class LimitedTimeOfferPopup;
class LimitedTimeOfferService;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class RewardGrantService;
class Router;
struct LimitedTimeOfferDefinition;
struct RewardItem;

/// One card of a limited-time offer: its rewards, price and how many of its cap are sold.
struct LimitedTimeOfferViewData {
    std::string offerId;
    std::string price;
    bool isSoldOut = false;
    bool isAdOffer = false;
    int purchasedCount = 0;
    int maxPurchases = 1;
    std::vector<RewardItemData> rewards;
};

struct LimitedTimeOfferPopupData {
    std::string title;
    std::string description;
    /// The theme: "generic", "equipment", "rune", "wheelChip", "board", "trail", "hero" or "wheelHero".
    std::string header;
    std::vector<LimitedTimeOfferViewData> offers;
    std::function<void(std::string offerId)> onBuy;
    std::function<TimeSpan()> timeLeft;
};

/// One visit to a stream's offers: buying one for money, or taking one for an advert, up to its cap.
class LimitedTimeOfferHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        IapService& store;
        IAdmonService& ads;
        const RewardFactory& rewards;
        const RewardDisplayService& display;
        RewardGrantService& grants;
        LimitedTimeOfferAnalytics& analytics;
        Router& router;
        Factory<BasicRewardHandler> rewardHandler;
    };
    explicit LimitedTimeOfferHandler(Deps deps) : _deps(deps) {}

    /// Completes when the popup has closed, or at once when the stream has nothing to show.
    Task<> Execute(LimitedTimeOfferService& stream) {
        _stream = &stream;
        return Run();
    }

private:
    Task<> Run();
    std::optional<LimitedTimeOfferPopupData> BuildPopupData();
    Task<> HandleBuyClicked(std::string offerId);
    Task<> HandleAdImpression(std::string offerId, std::string sku, std::vector<RewardItem> rewards);
    std::vector<RewardItemData> RewardTiles(const std::string& offerId, const std::vector<RewardItem>& rewards) const;
    void RefreshPopup();

    Deps _deps;
    LimitedTimeOfferService* _stream = nullptr;
    LimitedTimeOfferPopup* _popup = nullptr;
};

} // namespace vg
