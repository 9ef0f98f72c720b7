/*
 * Draws the booster pass's card from a section of data and reports a tap on its buy button through
 * a signal, leaving the purchase to the listener. The two text functions stand outside the class,
 * as they need only the pass's state and time left.
 */
#include "meta/screens/energy/VeilgateBoosterCardView.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace vg {

std::string PassStatusText(SubscriptionState state) {
    return Loc::Get(state == SubscriptionState::Active ? "Common/Active" : "Common/Inactive");
}

// The state is checked first, so any time given for a pass that isn't active is ignored. Part days
// are cut off: 2.9 days left reads as 2, 1.5 as 1, and 0.9 becomes 0 and so shows the last day.
std::string PassDaysText(SubscriptionState state, TimeSpan left) {
    if (state != SubscriptionState::Active) return Loc::Get("Shop/MonthlyCard/ActivateFor30Days");
    const auto days = static_cast<int>(left.TotalDays());
    return days < 1 ? Loc::Get("Shop/MonthlyCard/LastDay") : Loc::Format("Shop/MonthlyCard/DaysLeft", days);
}

VeilgateBoosterCardView::VeilgateBoosterCardView(Node& node) : Behaviour(node) {
    Listen(Find<Button>("buyButton").OnClick, [this] { OnPurchaseClicked.Emit(); });
}

// Sets every label and both visibilities each time, so the card comes out right whatever state it
// showed before.
void VeilgateBoosterCardView::Refresh(const VeilgateBoosterSection& section) {
    const bool isActive = section.state == SubscriptionState::Active;
    Find<Label>("statusText").SetText(PassStatusText(section.state));
    Find<Label>("rewardText").SetText(Loc::Format("Common/PurchaseAndGetX", section.purchaseRewardGems));
    Find<Label>("energyText").SetText(Loc::Format("MonthlyCards/MaxEnergy", section.extraEnergy));
    Find<Label>("patrolText").SetText(Loc::Format("MonthlyCards/VeilgateWatchXPAndCoins", section.extraPatrolPercent));
    Find<Label>("daysText").SetText(PassDaysText(section.state, section.expiryRemaining));
    Find("buyButton").SetActive(!isActive);
    Find<Label>("buyButton/label").SetText(section.price);
    // An active booster keeps its price in sight, beside its marker, where the others drop theirs with the button.
    Find("priceText").SetActive(isActive);
    Find<Label>("priceText").SetText(section.price);
    Find("activeMarker").SetActive(isActive);
}

} // namespace vg
