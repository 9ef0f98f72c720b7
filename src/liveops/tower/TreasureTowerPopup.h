#pragma once

#include "shop/offers/RevivalOffers.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>

namespace vg {

class AdFreeCardView;

/// What the tower's entry shows: the tickets, the advert ticket and the ad-free offer, and its answers.
struct TreasureTowerPopupData {
    int ticketCount = 0;
    bool hasRewardedAd = false;
    AdFreeSection adFree{};
    bool shouldShowAdFreePopup = false;
    std::function<void()> onPlay{};
    std::function<void()> onWatchAd{};
    /// True when the pack was bought.
    std::function<Future<bool>()> onAdFreePurchase{};
};

/// The way into the tower: today's climbs, the play, and the advert's extra ticket.
class TreasureTowerPopup final : public PopupBase<TreasureTowerPopupData> {
public:
    static constexpr PopupKey Key = "Popup_TreasureTower";
    /// Where the content stands: risen to make room for the ad-free card below it, or in the middle.
    static constexpr float ContentYWithAdFree = 200;
    static constexpr float ContentYWithoutAdFree = 0;

    explicit TreasureTowerPopup(Node& node);

private:
    void OnShow(const TreasureTowerPopupData& data) override;
    Task<> OnAdFreePurchaseClicked();
    void SetContentY(float y);

    AdFreeCardView& _adFreeCard;
};

} // namespace vg
