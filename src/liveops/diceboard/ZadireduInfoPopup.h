#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

/// The board's page of rules holds its words itself.
struct ZadireduInfoPopupData {};

/// How the dice board plays. The close button, the background and the back key only hide it.
class ZadireduInfoPopup final : public PopupBase<ZadireduInfoPopupData> {
public:
    static constexpr PopupKey Key = "Popup_ZadireduInfo";

    explicit ZadireduInfoPopup(Node& node) : PopupBase(node) {
        OnTap("backgroundButton", [this] { OnClosePressed(); });
    }

private:
    void OnShow(const ZadireduInfoPopupData&) override {}
};

} // namespace vg
