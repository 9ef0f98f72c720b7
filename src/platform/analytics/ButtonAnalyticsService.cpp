/*
 * Turns button taps from the router into analytics events, through one subscription made at
 * construction.
 */
#include "platform/analytics/ButtonAnalyticsService.h"

#include "base/signals/Router.h"
#include "core/messages/TrackingMessages.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

ButtonAnalyticsService::ButtonAnalyticsService(Deps deps) : _deps(deps) {
    // The handler captures this, so the service must stay at one address while subscribed.
    _taps = _deps.router.Subscribe<ButtonTapEvent>([this](const ButtonTapEvent& tap) {
        if (!tap.screenName.empty() && !tap.tapName.empty())
            _deps.analytics.LogEvent("ui", {{"screen", tap.screenName}, {"tap", tap.tapName}});
    });
}

} // namespace vg
