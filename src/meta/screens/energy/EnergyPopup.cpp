#include "meta/screens/energy/EnergyPopup.h"

#include "core/enums/ButtonColorPreset.h"
#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

namespace vg {

EnergyPopup::EnergyPopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { Hide(); });
    OnTap("claimEnergyButton", [this] {
        UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::EnergyAd);
        Data().onAdShowRequested();
    });
    OnTap("claimWithGemButton", [this] {
        UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::EnergyGem);
        Data().onGemClaimRequested();
    });
}

void EnergyPopup::OnClosePressed() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::EnergyClose);
    Hide();
}

void EnergyPopup::ShowRemainingClaims(int claims) {
    Find<Label>("dailyLimitText").SetText(Loc::Format("Common/ChancesToday", claims));
    SetButtonSkin(Find("claimEnergyButton"), claims > 0 ? ButtonColorPreset::Blue : ButtonColorPreset::Gray);
}

void EnergyPopup::OnShow(const EnergyPopupData& data) {
    Find<Label>("adEnergyText").SetText(fmt::format("x {}", data.energyForAd));
    Find<Label>("gemEnergyText").SetText(fmt::format("x {}", data.energyForGems));
    Find<Label>("claimWithGemButton/priceText").SetText(fmt::format("x{}", data.gemCost));
    ShowRemainingClaims(data.remainingClaims);
}

} // namespace vg
