#pragma once

#include "base/signals/Router.h"
#include "ui/popups/PopupBase.h"

namespace vg {

/// The trail's event ended while the trail was open: what must not outlive it closes.
struct TreasureHuntEventEndedCommand {};

/// While the subscription lasts, the popup takes its close path when the event ends, if it is showing then.
inline Subscription CloseOnTrailEnded(Router& router, Popup& popup) {
    return router.Subscribe<TreasureHuntEventEndedCommand>(popup.Bind([&popup] {
        if (popup.IsShowing()) popup.OnClosePressed();
    }));
}

} // namespace vg
