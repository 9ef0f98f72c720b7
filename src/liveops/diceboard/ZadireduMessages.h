#pragma once

#include "base/signals/Router.h"
#include "ui/popups/PopupBase.h"

namespace vg {

/// The event ended while the board was open: its small popups take their close path.
struct ZadireduEventEndedCommand {};

/// While the subscription lasts, the popup takes its close path when the event ends.
inline Subscription CloseOnEventEnded(Router& router, Popup& popup) {
    return router.Subscribe<ZadireduEventEndedCommand>(popup.Bind([&popup] { popup.OnClosePressed(); }));
}

} // namespace vg
