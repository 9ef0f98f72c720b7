/*
 * Draws the tower's entry from its record and hands taps to the record's callbacks. Ticket count
 * and advert state choose between the play and advert buttons, and the ad-free card can appear
 * only beside the advert button. The content's height follows that card, both on show and after a
 * purchase.
 */
#include "liveops/tower/TreasureTowerPopup.h"

#include "core/enums/ButtonColorPreset.h"
#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "shop/offers/AdFreeCardView.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

namespace vg {

TreasureTowerPopup::TreasureTowerPopup(Node& node)
    : PopupBase(node), _adFreeCard(Find("adFreeCard").Add<AdFreeCardView>()) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("playButton", [this] { Data().onPlay(); });
    OnTap("rewardedAdButton", [this] { Data().onWatchAd(); });
    Listen(_adFreeCard.OnPurchaseClicked, this, &TreasureTowerPopup::OnAdFreePurchaseClicked);
}

void TreasureTowerPopup::OnShow(const TreasureTowerPopupData& data) {
    Find<Label>("ticketCountText")
        .SetText(fmt::format("{} {}", Loc::Get("TreasureTower/TodaySClimbChancesLeft"), data.ticketCount));
    // With 2 tickets, play shows in yellow whether or not an advert is left. With 0 and an advert,
    // the advert button takes its place. With 0 and no advert, play stays in gray, and its tap
    // still has `onPlay` to answer it.
    const bool offersAd = data.ticketCount < 1 && data.hasRewardedAd;
    Node& play = Find("playButton");
    play.SetActive(!offersAd);
    SetButtonSkin(play, data.ticketCount < 1 ? ButtonColorPreset::Gray : ButtonColorPreset::Yellow);
    Find("rewardedAdButton").SetActive(offersAd);
    const bool offersAdFree = offersAd && data.shouldShowAdFreePopup;
    _adFreeCard.GetNode().SetActive(offersAdFree);
    if (offersAdFree) _adFreeCard.Refresh(data.adFree);
    SetContentY(offersAdFree ? ContentYWithAdFree : ContentYWithoutAdFree);
}

void TreasureTowerPopup::SetContentY(float y) {
    Node& content = Find("content");
    content.SetPosition({content.Position().x, y});
}

Task<> TreasureTowerPopup::OnAdFreePurchaseClicked() {
    // The callback is optional, and calling an empty `std::function` throws.
    if (!Data().onAdFreePurchase) co_return;
    if (!co_await Data().onAdFreePurchase()) co_return;
    // Reached only when the purchase returned true. The card is hidden by hand because the record
    // isn't rebuilt here; a declined purchase leaves the layout as it was.
    _adFreeCard.GetNode().SetActive(false);
    SetContentY(ContentYWithoutAdFree);
}

} // namespace vg
