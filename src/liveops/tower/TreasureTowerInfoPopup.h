#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

/// The information popup shows fixed content, so its record is empty.
struct TreasureTowerInfoPopupData {};

/// How the tower is played. Its pictures and words are all in its layout.
class TreasureTowerInfoPopup final : public PopupBase<TreasureTowerInfoPopupData> {
public:
    static constexpr PopupKey Key = "Popup_TreasureTowerInfo";

    explicit TreasureTowerInfoPopup(Node& node) : PopupBase(node) {
        OnTap("backgroundButton", [this] { Hide(); });
    }

private:
    void OnShow(const TreasureTowerInfoPopupData&) override {}
};

} // namespace vg
