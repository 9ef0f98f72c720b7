#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>

namespace vg {

struct MagicDicePopupData {
    int magicDiceCount = 0;
    std::string header;   ///< The theme's art over the faces.
    std::string diceIcon; ///< Beside the count.
    std::function<void(int value)> onNumberSelected{};
};

/// Lets the player choose the value that a magic die shows.
class MagicDicePopup final : public PopupBase<MagicDicePopupData> {
public:
    static constexpr PopupKey Key = "Popup_MagicDice";

    static constexpr int Faces = 6;

    explicit MagicDicePopup(Node& node);

private:
    void OnShow(const MagicDicePopupData& data) override;
};

} // namespace vg
