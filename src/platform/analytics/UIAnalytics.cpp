/*
 * Publishes a button tap on the event bus as its own string copies, unless the tap is quiet.
 */
#include "platform/analytics/UIAnalytics.h"

#include "core/messages/EventBus.h"
#include "core/messages/TrackingMessages.h"

namespace vg::UIAnalytics {

void Track(Name screenName, Tap tap) {
    if (!tap.IsSent()) return;
    EventBus::Publish(ButtonTapEvent{.tapName = std::string(tap.Text()), .screenName = std::string(screenName)});
}

} // namespace vg::UIAnalytics
