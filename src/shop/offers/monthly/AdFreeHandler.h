#pragma once

#include "base/container/Handler.h"
#include "shop/offers/RevivalOffers.h"

namespace vg {

class BasicRewardHandler;
class GameplayRewardHandler;
class MonthlyCardOffer;

/// Sells the ad-free pass on the battle's popups, and shows the gems that come with it there.
class AdFreeHandler final : public IAdFreeOffer {
public:
    struct Deps {
        MonthlyCardOffer& offer;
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
        MonthlyCardOffer& offer;
        TaskScope& tasks;
        Factory<BasicRewardHandler> rewards;
    };
    explicit VeilgateBoosterHandler(Deps deps) : _deps(deps) {}

    bool ShouldShowPopup() const override;
    VeilgateBoosterSection BuildSection() const override;
    Future<bool> HandlePurchase() override;

private:
    Task<bool> Buy();

    Deps _deps;
};

} // namespace vg
