#pragma once

#include "base/Subscription.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>

namespace vg {

class Router;
struct ZadireduBoardThemeSo;
struct ZadireduThemeRegistrySo;

struct MagicDicePopupData {
    std::string ThemeKey;
    std::string DiceIcon; ///< Beside the count.
    int MagicDiceCount = 0;
    std::function<void(int value)> OnNumberSelected{};
    std::function<void()> OnClose{};
};

/// Lets the player choose the value that a magic die shows.
class MagicDicePopup final : public PopupBase<MagicDicePopupData> {
public:
    static constexpr PopupKey Key = "Popup_MagicDice";

    static constexpr int Faces = 6;

    struct Deps {
        const ZadireduThemeRegistrySo& themes;
        Router& router;
    };
    MagicDicePopup(Node& node, Deps deps);

    /// The close button, the background and the back key all leave without a value.
    void OnClosePressed() override { OnCloseClicked(); }

private:
    void OnBeforeShow() override;
    void OnHide() override { _eventEndedSub.Reset(); }
    void OnShow(const MagicDicePopupData& data) override;
    void ApplyTheme(const ZadireduBoardThemeSo& theme);
    void OnDiceFaceClicked(int faceValue);
    void OnCloseClicked() { Answer(Data().OnClose); }

    Deps _deps;
    Subscription _eventEndedSub;
};

} // namespace vg
