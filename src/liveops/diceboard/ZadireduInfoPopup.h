#pragma once

#include "base/Subscription.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class Router;

/// The board's page of rules holds its words itself.
struct ZadireduInfoPopupData {};

/// How the dice board plays. The close button, the background, the back key and the end of the event only hide it.
class ZadireduInfoPopup final : public PopupBase<ZadireduInfoPopupData> {
public:
    static constexpr PopupKey Key = "Popup_ZadireduInfo";

    struct Deps {
        Router& router;
    };
    ZadireduInfoPopup(Node& node, Deps deps);

private:
    void OnShow(const ZadireduInfoPopupData&) override {}
    /// The end of the event is listened for while the page is up, from enabling to disabling.
    void OnActivated() override;
    void OnDeactivated() override { _eventEndedSub.Reset(); }

    Deps _deps;
    Subscription _eventEndedSub;
};

} // namespace vg
