#pragma once

#include "shop/offers/RevivalOffers.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>

namespace vg {

class AdFreeCardView;

/// What the coin cave's popup shows: the difficulty ladder and the tickets.
struct CoinCavePopupData {
    int currentDifficulty = 0;
    int maxBeatenDifficulty = 0;
    int maxSelectableDifficulty = 0;
    int maxConfigDifficulty = 0;
    int ticketCount = 0;
    bool hasRewardedAd = false;
    AdFreeSection adFree{};
    bool shouldShowAdFreePopup = false;

    std::function<void()> onIncrease{};
    std::function<void()> onDecrease{};
    std::function<void()> onRaid{};
    std::function<void()> onPlay{};
    std::function<void()> onWatchAd{};
    /// True when the pack was bought.
    std::function<Future<bool>()> onAdFreePurchase{};
};

/// Picks the difficulty of the next coin cave battle, and offers its play, its raid and the advert's extra ticket.
class CoinCavePopup final : public PopupBase<CoinCavePopupData> {
public:
    static constexpr PopupKey Key = "Popup_CoinCave";

    explicit CoinCavePopup(Node& node);

    /// Draws the whole popup from the record, which replaces the one shown.
    void Refresh(CoinCavePopupData data);

private:
    void OnShow(const CoinCavePopupData& data) override;
    void Draw(const CoinCavePopupData& data);
    Task<> OnAdFreePurchaseClicked();

    AdFreeCardView& _adFreeCard;
};

} // namespace vg
