#pragma once

#include "ui/popups/PopupBase.h"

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
};

/// Offers energy for an advert and for gems.
class EnergyPopup final : public PopupBase<EnergyPopupData> {
public:
    explicit EnergyPopup(Node& node);

    void OnClosePressed() override;
    void ShowRemainingClaims(int claims);

private:
    void OnShow(const EnergyPopupData& data) override;
};

} // namespace vg
