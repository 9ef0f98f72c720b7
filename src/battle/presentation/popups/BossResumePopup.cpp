/*
 * Holds the run until the player resumes, with an optional ad-free offer under the text. Both the
 * resume button and any other way of hiding end in FireResume, whose flag lets the callback run
 * once per showing. A purchase removes the card but leaves the popup open.
 */
#include "battle/presentation/popups/BossResumePopup.h"

#include "engine/ui/Label.h"
#include "shop/offers/AdFreeCardView.h"

#include <utility>

namespace vg {

BossResumePopup::BossResumePopup(Node& node) : PopupBase(node), _adFreeCard(Find("adFreeCard").Add<AdFreeCardView>()) {
    OnTap("resumeButton", [this] { OnResumeClicked(); });
    Listen(_adFreeCard.OnPurchaseClicked, this, &BossResumePopup::OnAdFreePurchaseClicked);
}

void BossResumePopup::OnShow(const BossResumePopupData& data) {
    // The same popup can be shown again, and a flag left set would keep the next run from
    // resuming.
    _resumeFired = false;
    Find<Label>("titleText").SetText(data.title);
    Find<Label>("descriptionText").SetText(data.description);
    _adFreeCard.GetNode().SetActive(data.showAdFreeCard);
    SetContentY(data.showAdFreeCard ? ContentYWithAdFree : ContentYWithoutAdFree);
    if (data.showAdFreeCard) _adFreeCard.Refresh(data.adFree);
}

void BossResumePopup::SetContentY(float y) {
    Node& content = Find("content");
    content.SetPosition({content.Position().x, y});
}

void BossResumePopup::OnResumeClicked() {
    FireResume();
    Hide();
}

// However the popup went away, the run hears once that it may go on.
void BossResumePopup::OnHide() { FireResume(); }

void BossResumePopup::FireResume() {
    // The flag is set before the callback runs, so a callback that closes the popup doesn't set
    // off a second call through OnHide.
    if (std::exchange(_resumeFired, true)) return;
    if (Data().onResume) Data().onResume();
}

Task<> BossResumePopup::OnAdFreePurchaseClicked() {
    if (!Data().onAdFreePurchase) co_return;
    // A purchase that doesn't succeed leaves the card in place to be tapped again.
    if (!co_await Data().onAdFreePurchase()) co_return;
    _adFreeCard.GetNode().SetActive(false);
    SetContentY(ContentYWithoutAdFree);
}

} // namespace vg
