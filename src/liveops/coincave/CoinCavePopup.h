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

    std::function<void()> onIncreaseDifficulty{};
    std::function<void()> onDecreaseDifficulty{};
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
    /// Where the content stands, up from the middle, while the ad-free card shows below it, and while it doesn't.
    static constexpr float ContentYWithAdFree = 320;
    static constexpr float ContentYWithoutAdFree = 0;

    explicit CoinCavePopup(Node& node);

    /// Draws the whole popup from the record, which replaces the one shown.
    void Refresh(CoinCavePopupData data);
    /// Moves the content up or down, keeping it where it is across.
    void SetContentY(float y);

private:
    void OnShow(const CoinCavePopupData& data) override;
    void Draw(const CoinCavePopupData& data);
    Task<> OnAdFreePurchaseClicked();

    AdFreeCardView& _adFreeCard;
};

} // namespace vg
