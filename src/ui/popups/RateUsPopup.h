#pragma once

#include "ui/popups/PopupBase.h"

namespace vg {

/// What the player's two ways out do: on to the rating, or away from it.
struct RateUsPopupData {
    std::function<void()> onRatePressed;
    std::function<void()> onClosePressed;
};

/// Asks the player to rate the game.
class RateUsPopup final : public PopupBase<RateUsPopupData> {
public:
    explicit RateUsPopup(Node& node) : PopupBase(node) {
        OnTap("rateButton", [this] { Answer(Data().onRatePressed); });
    }

    void OnClosePressed() override { Answer(Data().onClosePressed); }

private:
    void OnShow(const RateUsPopupData&) override {}
};

} // namespace vg
