#pragma once

#include "meta/model/rewards/IVeilgateBoosterProvider.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>

namespace vg {

class PatrolRewardView;

class PatrolQuickEarningService;
class VeilgateBoosterCardView;

/// The two ways to earn a patrol's worth at once, and the booster on offer beside them.
struct PatrolQuickEarningPopupData {
    std::function<void()> onEnergyClaim{};
    std::function<void()> onAdClaim{};
    VeilgateBoosterSection booster{};
    bool shouldShowBooster = false;
    /// True when the pack was bought.
    std::function<Future<bool>()> onBoosterPurchase{};
};

/// Offers five hours of the patrol's income for energy or for an advert, beside the booster pack. It closes by itself
/// once no claim is left today.
class PatrolQuickEarningPopup final : public PopupBase<PatrolQuickEarningPopupData> {
public:
    static constexpr PopupKey Key = "Popup_PatrolQuickEarning";

    struct Deps {
        PatrolQuickEarningService& quickEarning;
    };
    PatrolQuickEarningPopup(Node& node, Deps deps);

    void OnClosePressed() override;

private:
    void OnShow(const PatrolQuickEarningPopupData& data) override;
    void OnUpdate() override;
    void Draw();
    Task<> OnBoosterPurchaseClicked();

    Deps _deps;
    VeilgateBoosterCardView& _booster;
    PatrolRewardView& _xpReward;
    PatrolRewardView& _coinReward;
    PatrolRewardView& _chestReward;
};

} // namespace vg
