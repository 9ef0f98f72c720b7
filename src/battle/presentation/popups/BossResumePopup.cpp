#include "battle/presentation/popups/BossResumePopup.h"

#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "shop/offers/AdFreeCardView.h"

namespace vg {

BossResumePopup::BossResumePopup(Node& node) : PopupBase(node), _adFreeCard(Find("adFreeCard").Add<AdFreeCardView>()) {
    OnTap("resumeButton", [this] { Hide(); });
    Listen(_adFreeCard.OnPurchaseClicked, this, &BossResumePopup::OnAdFreePurchaseClicked);
}

void BossResumePopup::OnShow(const BossResumePopupData& data) {
    Find<Label>("titleText").SetText(data.title);
    Find<Label>("descriptionText").SetText(data.description);
    _adFreeCard.GetNode().SetActive(data.showAdFreeCard);
    if (data.showAdFreeCard) _adFreeCard.Refresh(data.adFree);
}

Task<> BossResumePopup::OnAdFreePurchaseClicked() {
    if (!Data().onAdFreePurchase) co_return;
    auto& buttons = Find("content").GetOrAdd<PanelGroup>();
    buttons.SetInteractable(false);
    const Guard unlock(Bind([&buttons] { buttons.SetInteractable(true); }));
    if (co_await Data().onAdFreePurchase()) _adFreeCard.GetNode().SetActive(false);
}

} // namespace vg
