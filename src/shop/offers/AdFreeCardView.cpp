/*
 * Draws the ad-free card from a section and passes taps on the buy button to its owner through
 * OnPurchaseClicked; it buys nothing itself.
 */
#include "shop/offers/AdFreeCardView.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/screens/energy/VeilgateBoosterCardView.h"
#include "shop/offers/RevivalOffers.h"

namespace vg {

AdFreeCardView::AdFreeCardView(Node& node) : Behaviour(node) {
    Listen(Find<Button>("buyButton").OnClick, [this] { OnPurchaseClicked.Emit(); });
}

void AdFreeCardView::Refresh(const AdFreeSection& section) {
    // Only Active counts as owned; in every other state the button stays up and the text offers
    // the pack.
    const bool isOwned = section.state == SubscriptionState::Active;
    Find<Label>("statusText").SetText(PassStatusText(section.state));
    Find<Label>("daysText")
        .SetText(Loc::Get(isOwned ? "MonthlyCards/LifetimeAccess" : "MonthlyCards/RemoveAdsForever"));
    Find("buyButton").SetActive(!isOwned);
    Find("ownedMarker").SetActive(isOwned);
    Find<Label>("buyButton").SetText(section.price);
    Find<Label>("rewardText").SetText(Loc::Format("Common/PurchaseAndGetX", section.purchaseRewardGems));
}

} // namespace vg
