#pragma once

#include "base/container/Handler.h"
#include "data/offers/MonthlyCardDataRepo.h"

namespace vg {

class BasicRewardHandler;
class DailyGemsDataRepo;
class DailyGemsService;
class HeaderOverlay;
class IAdmonService;
class ITimestampProvider;
class MonthlyCardOffer;
class MonthlyCardService;
class NotificationPermissionService;
class PopupLoader;
class RewardGrantService;
class Router;
struct MonthlyCardsPopupData;

/// One visit to the passes: buying one, the monthly card's daily claim, and the daily gems.
class MonthlyCardsPopupHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        HeaderOverlay& header;
        MonthlyCardOffer& offer;
        MonthlyCardService& cards;
        MonthlyCardDataRepo& cardData;
        DailyGemsService& dailyGems;
        DailyGemsDataRepo& dailyGemsData;
        RewardGrantService& grants;
        IAdmonService& ads;
        NotificationPermissionService& permissions;
        ITimestampProvider& clock;
        Router& router;
        Factory<BasicRewardHandler> rewards;
    };
    explicit MonthlyCardsPopupHandler(Deps deps) : _deps(deps) {}

    /// Completes when the popup has closed.
    Task<> Execute();

private:
    MonthlyCardsPopupData BuildPopupData();
    Task<> HandlePurchase(MonthlyPackType type);
    void HandleClaim();
    void HandleDailyGiftsClaim();
    Task<> HandleDailyGemsAdClaim();
    void Tell(std::string_view key);

    Deps _deps;
};

} // namespace vg
