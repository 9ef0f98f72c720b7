#pragma once

#include "base/container/Handler.h"
#include "shop/offers/starter/StarterPackService.h"

namespace vg {

class NewbiePackDataRepo;
class PopupLoader;
class RewardCollectionService;
class RewardDisplayService;
class Router;
class StarterPackAnalytics;
class StarterPackPopup;
struct OfferDisplayData;
struct StarterPackPopupData;

/// One visit to the starter pack: buying a tier, and claiming its days, whose rewards fly to their counters.
class StarterPackHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        StarterPackPurchaseService& tiers;
        NewbiePackDataRepo& claims;
        const RewardFactory& rewards;
        const RewardDisplayService& display;
        RewardCollectionService& collection;
        StarterPackAnalytics& analytics;
        Router& router;
    };
    explicit StarterPackHandler(Deps deps) : _deps(deps) {}

    /// Completes when the popup has closed.
    Task<> Execute();

private:
    StarterPackPopupData BuildPopupData();
    OfferDisplayData BuildOffer(const OfferConfig& tier);
    void HandleTabSelected(int tab);
    void HandlePurchaseRequested(std::string sku);
    Task<> Purchase(std::string sku);
    void HandleDayTapped(std::string sku, int day, DayRewardState state);

    Deps _deps;
    int _selectedTier = 0;
};

} // namespace vg
