/*
 * Draws the energy offers and passes taps on to the callbacks in its data, without paying anything
 * itself. `OnShow` fills the labels and the booster card from the data, and the opener later
 * corrects the claims or hides the card through the public methods. The booster purchase is the
 * one tap whose outcome the popup waits for, since the card must be locked meanwhile and go once
 * the pass is bought.
 */
#include "meta/screens/energy/EnergyPopup.h"

#include "base/Guard.h"
#include "core/enums/ButtonColorPreset.h"
#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "meta/screens/energy/VeilgateBoosterCardView.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr auto EnergyAdTap = UIAnalytics::Tap::Quiet("energy_ad");
constexpr auto EnergyGemTap = UIAnalytics::Tap::Quiet("energy_gem");
constexpr auto EnergyCloseTap = UIAnalytics::Tap::Quiet("energy_close");

} // namespace

EnergyPopup::EnergyPopup(Node& node)
    : PopupBase(node), _booster(Find("boosterCard").GetOrAdd<VeilgateBoosterCardView>()) {
    Listen(_booster.OnPurchaseClicked, this, &EnergyPopup::HandleBoosterPurchase);
    OnTap("backgroundButton", [this] { Hide(); });
    OnTap("claimEnergyButton", [this] {
        UIAnalytics::Track(UIAnalytics::Screen::Battle, EnergyAdTap);
        Data().onAdShowRequested();
    });
    OnTap("claimWithGemButton", [this] {
        UIAnalytics::Track(UIAnalytics::Screen::Battle, EnergyGemTap);
        Data().onGemClaimRequested();
    });
}

void EnergyPopup::OnBackPressed() {
    // Only the back action counts as a tap; the close button and the background don't.
    if (IsShowing()) UIAnalytics::Track(UIAnalytics::Screen::Battle, EnergyCloseTap);
    PopupBase::OnBackPressed();
}

// Also called by the opener after an advert, while the popup is open. The tap handler doesn't look
// at the count, so with 0 claims the button is gray but a tap still reaches the opener, which
// answers with a message.
void EnergyPopup::ShowRemainingClaims(int claims) {
    Find<Label>("dailyLimitText").SetText(Loc::Format("Common/ChancesToday", claims));
    SetButtonSkin(Find("claimEnergyButton"), claims > 0 ? ButtonColorPreset::Blue : ButtonColorPreset::Gray);
}

void EnergyPopup::HideBooster() { _booster.GetNode().SetActive(false); }

void EnergyPopup::OnShow(const EnergyPopupData& data) {
    Find<Label>("adEnergyText").SetText(fmt::format("x {}", data.energyForAd));
    Find<Label>("gemEnergyText").SetText(fmt::format("x {}", data.energyForGems));
    Find<Label>("claimWithGemButton/priceText").SetText(fmt::format("x{}", data.gemCost));
    ShowRemainingClaims(data.remainingClaims);
    // Set on every show, both ways, because an earlier showing may have hidden the card after a
    // purchase or an advert.
    _booster.GetNode().SetActive(data.shouldShowVeilgateBooster);
    if (data.shouldShowVeilgateBooster) _booster.Refresh(data.veilgateBooster);
}

Task<> EnergyPopup::HandleBoosterPurchase() {
    // The callback is empty when no booster was offered, and calling an empty `std::function`
    // would throw.
    if (!Data().onVeilgateBoosterPurchase) co_return;
    auto& card = _booster.GetNode().GetOrAdd<PanelGroup>();
    card.SetInteractable(false);
    // Unlocks the card however the coroutine ends, whether the purchase succeeds, fails or throws.
    // Without it a failed purchase would leave the card dead.
    const Guard unlock(Bind([&card] { card.SetInteractable(true); }));
    if (co_await Data().onVeilgateBoosterPurchase()) _booster.GetNode().SetActive(false);
}

} // namespace vg
