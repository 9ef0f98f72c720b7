#include "battle/presentation/popups/BossResumePopup.h"

#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "shop/offers/AdFreeCardView.h"

#include <utility>

namespace vg {

BossResumePopup::BossResumePopup(Node& node) : PopupBase(node), _adFreeCard(Find("adFreeCard").Add<AdFreeCardView>()) {
    OnTap("resumeButton", [this] {
        FireResume();
        Hide();
    });
    Listen(_adFreeCard.OnPurchaseClicked, this, &BossResumePopup::OnAdFreePurchaseClicked);
}

void BossResumePopup::OnShow(const BossResumePopupData& data) {
    _resumeFired = false;
    Find<Label>("titleText").SetText(data.title);
    Find<Label>("descriptionText").SetText(data.description);
    _adFreeCard.GetNode().SetActive(data.showAdFreeCard);
    if (data.showAdFreeCard) _adFreeCard.Refresh(data.adFree);
}

// However the popup went away, the run hears once that it may go on.
void BossResumePopup::OnHide() { FireResume(); }

void BossResumePopup::FireResume() {
    if (std::exchange(_resumeFired, true)) return;
    if (Data().onResume) Data().onResume();
}

Task<> BossResumePopup::OnAdFreePurchaseClicked() {
    if (!Data().onAdFreePurchase) co_return;
    auto& buttons = Find("content").GetOrAdd<PanelGroup>();
    buttons.SetInteractable(false);
    const Guard unlock(Bind([&buttons] { buttons.SetInteractable(true); }));
    if (co_await Data().onAdFreePurchase()) _adFreeCard.GetNode().SetActive(false);
}

} // namespace vg
