#include "liveops/patrol/PatrolQuickEarningPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "liveops/patrol/PatrolPopup.h"
#include "liveops/patrol/PatrolQuickEarningService.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

namespace vg {
namespace {

/// Beyond this the booster has lifted the limit, and no count is shown.
constexpr int UnlimitedClaims = 10000;

} // namespace

PatrolQuickEarningPopup::PatrolQuickEarningPopup(Node& node, Deps deps) : PopupBase(node), _deps(deps) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("energyClaimButton", [this] { Data().onEnergyClaim(); });
    OnTap("adClaimButton", [this] { Data().onAdClaim(); });
    OnTap("boosterCard/buyButton", [this] { return OnBoosterPurchaseClicked(); });
}

void PatrolQuickEarningPopup::OnShow(const PatrolQuickEarningPopupData& data) {
    Find("boosterCard").SetActive(data.shouldShowBooster);
    if (data.shouldShowBooster) Find<Label>("boosterCard/buyButton/label").SetText(data.booster.price);
    Draw();
}

void PatrolQuickEarningPopup::OnUpdate() {
    if (!IsShowing()) return;
    if (!_deps.quickEarning.HasAnyClaimLeft()) return Hide();
    Draw();
}

void PatrolQuickEarningPopup::Draw() {
    PatrolQuickEarningService& quick = _deps.quickEarning;
    const PatrolRewardResult preview = quick.GetRewardPreview();
    ShowPatrolReward(Find("xpReward"), "icons/xp", preview.xp);
    ShowPatrolReward(Find("coinReward"), "icons/coin", preview.coins);
    ShowPatrolReward(Find("chestReward"), PatrolChestIcon(preview.chestType), preview.chests);

    const int energyLeft = quick.GetRemainingEnergyClaims();
    Find<Label>("energyRemainingText")
        .SetText(energyLeft > UnlimitedClaims ? "" : Loc::Format("Patrol/Remaining", std::max(0, energyLeft)));
    Find<Label>("energyClaimButton/priceText").SetText(fmt::format("x{}", PatrolQuickEarningService::EnergyCost));
    SetButtonSkin(Find("energyClaimButton"),
                  quick.CanClaimWithEnergy() ? ButtonColorPreset::Green : ButtonColorPreset::Gray);

    const bool canWatch = quick.CanClaimWithAd();
    Find("adOffer").SetActive(canWatch);
    if (canWatch)
        Find<Label>("adRemainingText").SetText(Loc::Format("Patrol/Remaining_2", quick.GetRemainingAdClaims()));
}

Task<> PatrolQuickEarningPopup::OnBoosterPurchaseClicked() {
    if (!Data().onBoosterPurchase) co_return;
    if (co_await Data().onBoosterPurchase()) Find("boosterCard").SetActive(false);
}

} // namespace vg
