#pragma once

#include "engine/tween/Tween.h"
#include "liveops/patrol/PatrolService.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>

namespace vg {

class IFTUEService;
class PatrolPreviewView;
class PatrolRewardView;
class PatrolQuickEarningService;
class RewardIconDatabase;
class Router;

/// The patrol popup's answers: a claim of what has been gathered, or a quick earning.
struct PatrolPopupData {
    /// Given the accrual that the player saw.
    std::function<void(PatrolRewardResult)> onClaim{};
    std::function<void()> onQuickEarn{};
};

/// What the idle patrol has gathered, growing while it is open, with the claim and the way to the quick earning.
class PatrolPopup final : public PopupBase<PatrolPopupData> {
public:
    static constexpr PopupKey Key = "Popup_Patrol";

    struct Deps {
        PatrolService& patrol;
        PatrolQuickEarningService& quickEarning;
        IFTUEService& ftue;
        Router& router;
    };
    PatrolPopup(Node& node, Deps deps);

    void OnClosePressed() override;

private:
    void OnShow(const PatrolPopupData& data) override;
    void OnActivated() override;
    void OnDeactivated() override { _closePromptPulse.Stop(); }
    void OnUpdate() override;
    void DrawRates();
    void DrawAccrual();

    Deps _deps;
    PatrolPreviewView& _preview;
    PatrolRewardView& _xpReward;
    PatrolRewardView& _coinReward;
    PatrolRewardView& _chestReward;
    PatrolRewardResult _accrual;
    bool _quickEarnAvailable = false;
    Tween _closePromptPulse;
};

} // namespace vg
