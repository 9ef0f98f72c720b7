/*
 * Draws the quick earning's preview, claim counts and booster card, and passes the taps on to the
 * callbacks in its data. The service is asked again on each update, so a claim, a change in energy
 * or a new game day shows without any signal. The booster card is set up only on showing and goes
 * away after a successful purchase.
 */
#include "liveops/patrol/PatrolQuickEarningPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "liveops/patrol/PatrolPopup.h"
#include "liveops/patrol/PatrolQuickEarningService.h"
#include "liveops/patrol/PatrolRewardView.h"
#include "meta/screens/energy/VeilgateBoosterCardView.h"
#include "platform/analytics/UIAnalytics.h"

#include <fmt/format.h>

namespace vg {
namespace {

/// Beyond this the booster has lifted the limit, and no count is shown.
constexpr int UnlimitedClaims = 10000;

constexpr auto OpenTap = UIAnalytics::Tap::Sent("veilgate_watch_instant_collect_open");
constexpr auto CloseTap = UIAnalytics::Tap::Quiet("veilgate_watch_instant_collect_close");

} // namespace

PatrolQuickEarningPopup::PatrolQuickEarningPopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _booster(Find("boosterCard").GetOrAdd<VeilgateBoosterCardView>()),
      _xpReward(Find("xpReward").Add<PatrolRewardView>()),
      _coinReward(Find("coinReward").Add<PatrolRewardView>()),
      _chestReward(Find("chestReward").Add<PatrolRewardView>()) {
    Listen(_booster.OnPurchaseClicked, this, &PatrolQuickEarningPopup::OnBoosterPurchaseClicked);
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("energyClaimButton", [this] { Data().onEnergyClaim(); });
    OnTap("adClaimButton", [this] { Data().onAdClaim(); });
}

void PatrolQuickEarningPopup::OnShow(const PatrolQuickEarningPopupData& data) {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, OpenTap);
    _booster.GetNode().SetActive(data.shouldShowBooster);
    if (data.shouldShowBooster) _booster.Refresh(data.booster);
    Draw();
}

void PatrolQuickEarningPopup::OnUpdate() {
    if (!IsShowing()) return;
    // Checked before drawing, so the popup closes as soon as both kinds of claim have run out,
    // whichever was used last.
    if (!_deps.quickEarning.HasAnyClaimLeft()) return Hide();
    Draw();
}

void PatrolQuickEarningPopup::Draw() {
    PatrolQuickEarningService& quick = _deps.quickEarning;
    const PatrolRewardResult preview = quick.GetRewardPreview();
    _xpReward.UpdateXp(preview.xp);
    _coinReward.UpdateCoin(preview.coins);
    _chestReward.UpdateChest(preview.chests, preview.chestType);

    // Can be negative once a lifted limit is back to normal: 7 claims used against a cap of 5 give
    // -2, which is drawn as a red 0. A count above the threshold leaves the text empty.
    const int energyLeft = quick.GetRemainingEnergyClaims();
    // The text colours the count itself, with the colour it is given.
    Find<Label>("energyRemainingText")
        .SetText(energyLeft > UnlimitedClaims
                     ? ""
                     : Loc::Format("Patrol/Remaining", energyLeft > 0 ? "green" : "red", std::max(0, energyLeft)));
    // Short of energy the button still leads to more of it.
    Find<Label>("energyClaimButton/priceText")
        .SetText(fmt::format("<color={}>x{}</color>", quick.CanClaimWithEnergy() ? "white" : "red",
                             PatrolQuickEarningService::EnergyCost));

    // The advert's offer disappears when its claims are used up, while the energy side stays. Its
    // count is written only when it can be seen.
    const bool canWatch = quick.CanClaimWithAd();
    Find("adOffer").SetActive(canWatch);
    if (canWatch)
        Find<Label>("adRemainingText").SetText(Loc::Format("Patrol/Remaining_2", quick.GetRemainingAdClaims()));
}

void PatrolQuickEarningPopup::OnClosePressed() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, CloseTap);
    Hide();
}

Task<> PatrolQuickEarningPopup::OnBoosterPurchaseClicked() {
    // The callback is optional, and without one a tap does nothing.
    if (!Data().onBoosterPurchase) co_return;
    // The card stays for another try when the purchase reports false.
    if (co_await Data().onBoosterPurchase()) _booster.GetNode().SetActive(false);
}

} // namespace vg
