#pragma once

#include "base/container/Handler.h"
#include "shop/offers/RevivalOffers.h"

namespace vg {

class GameplayRewardHandler;
class IapService;
class MonthlyCardService;
class MonthlyCardsHandler;

/// Sells the ad-free pass on the battle's popups, and shows the gems that come with it there.
class AdFreeHandler final : public IAdFreeOffer {
public:
    struct Deps {
        Factory<MonthlyCardsHandler> cards;
        MonthlyCardService& service;
        IapService& store;
        TaskScope& tasks;
        Factory<GameplayRewardHandler> rewards;
    };
    explicit AdFreeHandler(Deps deps) : _deps(deps) {}

    bool ShouldShowPopup() const override;
    AdFreeSection BuildAdFreeSection() const override;
    Future<bool> HandlePurchase() override;

private:
    Task<bool> Buy();

    Deps _deps;
};

/// Sells the booster pass on the screens below the shop, and shows what came with it there.
class VeilgateBoosterHandler final : public IVeilgateBoosterOffer {
public:
    struct Deps {
        Factory<MonthlyCardsHandler> cards;
    };
    explicit VeilgateBoosterHandler(Deps deps) : _deps(deps) {}

    bool ShouldShowPopup() const override;
    VeilgateBoosterSection BuildSection() const override;
    Future<bool> HandlePurchase() override;

private:
    Deps _deps;
};

} // namespace vg
