/*
 * Shows the hero's card before and after the level-down with the refund between the choices, and
 * passes a confirming tap to the callback in the popup's data.
 */
#include "meta/screens/heroes/HeroLevelDownPopup.h"

#include "core/text/NumberFormatter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/screens/heroes/HeroItemView.h"

namespace vg {

HeroLevelDownPopup::HeroLevelDownPopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    // The data is looked up at the tap, so this listener, made once, runs the callback of the
    // current showing.
    OnTap("confirmButton", [this] { Answer(Data().onConfirm); });
}

void HeroLevelDownPopup::OnShow(const HeroLevelDownPopupData& data) {
    Find("currentHeroItem").GetOrAdd<HeroItemView>().Show(data.heroId, data.tier, data.currentLevel);
    Find("afterHeroItem").GetOrAdd<HeroItemView>().Show(data.heroId, data.tier, 1);
    Find<Image>("scrollIcon").SetSprite(data.scrollIcon);
    Find<Label>("refundAmountText").SetText("x " + NumberFormatter::ToCompact(data.refundAmount));
}

} // namespace vg
