/*
 * Fills the popup from its data on each show; the unlock button reads onConfirm only when tapped,
 * so it answers for the hero shown at that moment, while a background tap goes to OnClosePressed.
 */
#include "meta/screens/heroes/HeroUnlockPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/screens/heroes/HeroItemView.h"

namespace vg {

HeroUnlockPopup::HeroUnlockPopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("unlockButton", [this] { Answer(Data().onConfirm); });
}

void HeroUnlockPopup::OnShow(const HeroUnlockPopupData& data) {
    Find<Label>("descriptionText").SetText(data.description);
    Find("heroItem").GetOrAdd<HeroItemView>().Show(data.heroId, data.tier);
    Find<Image>("currencyIcon").SetSprite(data.shardIcon);
    Find<Label>("priceText").SetText(data.costText);
}

} // namespace vg
