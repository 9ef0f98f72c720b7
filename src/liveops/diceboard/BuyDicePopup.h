#pragma once

#include "base/Subscription.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>

namespace vg {

class Router;
class Slider;
struct ZadireduBoardThemeSo;
struct ZadireduThemeRegistrySo;

struct BuyDicePopupData {
    std::string ThemeKey;
    bool IsMagicDice = false;
    std::string DiceIcon; ///< The die's icon as the rewards show it.
    int CostPerDie = 0;   ///< In gems.
    int MinQuantity = 1;
    int MaxQuantity = 1;
    std::function<void(int quantity)> OnPurchase{};
    std::function<void()> OnClose{};
};

/// Lets the player choose how many dice, or magic dice, to buy for gems. It decides nothing: the price, the bounds and
/// the buying are its opener's.
class BuyDicePopup final : public PopupBase<BuyDicePopupData> {
public:
    static constexpr PopupKey Key = "Popup_BuyDice";

    struct Deps {
        const ZadireduThemeRegistrySo& themes;
        Router& router;
    };
    BuyDicePopup(Node& node, Deps deps);

    static std::string RegularTitle();
    static std::string RegularSubtitle();
    static std::string MagicTitle();
    static std::string MagicSubtitle();

    /// The close button, the background and the back key all leave without buying.
    void OnClosePressed() override { OnCloseClicked(); }

private:
    void OnBeforeShow() override;
    void OnHide() override { _eventEndedSub.Reset(); }
    void OnShow(const BuyDicePopupData& data) override;
    void ApplyTheme(const ZadireduBoardThemeSo& theme, bool isMagicDice);
    void UpdateDisplay(int quantity);
    void OnSliderChanged(float value) { UpdateDisplay(static_cast<int>(value)); }
    void OnDecrementClicked();
    void OnIncrementClicked();
    void OnPurchaseClicked();
    void OnCloseClicked() { Answer(Data().OnClose); }

    Deps _deps;
    Slider& _slider;
    Subscription _eventEndedSub;
};

} // namespace vg
