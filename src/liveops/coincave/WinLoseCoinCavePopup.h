#pragma once

#include "liveops/ports/SideModePorts.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"
#include "ui/popups/ResultEntrance.h"

namespace vg {

class Button;
class PopupLoader;
class RewardBagView;
class RewardDisplayService;
struct WinLosePopupAnimationConfig;

/// The end of a coin cave battle: won or lost, the difficulty, the kills and the coins. Confirming packs the coins
/// into the bag, and then closes it.
class WinLoseCoinCavePopup final : public PopupBase<SideModeResult> {
public:
    static constexpr PopupKey Key = "Popup_Win_Lose_CoinCave";

    struct Deps {
        const WinLosePopupAnimationConfig& config;
        const RewardDisplayService& display;
    };
    WinLoseCoinCavePopup(Node& node, Deps deps);

private:
    void OnShow(const SideModeResult& data) override;
    Task<> PlayShowAnimation();
    Task<> OnConfirmPressed();
    void OnViewItemsPressed();

    Deps _deps;
    Button& _confirmButton;
    Node& _viewItemsButton = Find("viewItemsButton");
    RewardBagView& _bag;
    ResultEntrance _entrance;
};

} // namespace vg
