#pragma once

#include "shop/offers/OfferPorts.h"
#include "shop/offers/RevivalOffers.h"

namespace vg {

/// Both offers of the battle's revival, for a battle without the shop: neither is on sale.
class NoRevivalOffers final : public IAdFreeOffer, public IRevivalPackProvider {
public:
    bool ShouldShowPopup() const override { return false; }
    AdFreeSection BuildAdFreeSection() const override { return {}; }
    Future<bool> HandlePurchase() override { return Purchase(); }

    bool IsEnabled() const override { return false; }
    int MinLevel() const override { return 0; }
    int CoinRewardAmount() const override { return 0; }
    std::string GetPrice() const override { return "---"; }
    Future<bool> Purchase() override {
        const TaskSource<bool> refusal;
        refusal.Complete(false);
        return refusal.GetFuture();
    }
};

/// A battle without the shop has no piggy bank to fill.
class NoPiggyBank final : public IPiggyBankBannerProvider {
public:
    PiggyBankBannerData GetRunBannerData() override { return {}; }
};

} // namespace vg
