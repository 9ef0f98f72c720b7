#pragma once

#include "meta/model/rewards/IVeilgateBoosterProvider.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>

namespace vg {

/// The two offers of energy, what each costs, and what taking one sets off.
struct EnergyPopupData {
    int energyForAd = 0;
    int remainingClaims = 0;
    int energyForGems = 0;
    int gemCost = 0;
    std::function<void()> onAdShowRequested{};
    std::function<void()> onGemClaimRequested{};
    /// The booster pass is offered beside the refills while it can be bought.
    bool shouldShowVeilgateBooster = false;
    VeilgateBoosterSection veilgateBooster{};
    /// True when the pass was bought.
    std::function<Future<bool>()> onVeilgateBoosterPurchase{};
};

class VeilgateBoosterCardView;

/// Offers energy for an advert and for gems, and the booster pass, which raises the limit, while it is on sale.
class EnergyPopup final : public PopupBase<EnergyPopupData> {
public:
    static constexpr PopupKey Key = "Popup_Energy";

    explicit EnergyPopup(Node& node);

    void OnBackPressed() override;
    void ShowRemainingClaims(int claims);
    void HideBooster();

private:
    void OnShow(const EnergyPopupData& data) override;
    Task<> HandleBoosterPurchase();

    VeilgateBoosterCardView& _booster;
};

} // namespace vg
