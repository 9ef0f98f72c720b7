/*
 * Gives the shared notifier the trail's three notices, whose texts speak of the start, ten hours
 * left and one hour left, and connects it to the event's signals.
 */
#include "liveops/trail/TreasureHuntNotificationService.h"

#include "liveops/trail/TreasureHuntLiveopsService.h"

namespace vg {

TreasureHuntNotificationService::TreasureHuntNotificationService(Deps deps)
    : _feature(deps.feature),
      _notifier(deps.notifications,
                {{4003, "TreasureHuntNotification/ForestTrailIsLive", "Notification/EventJustStarted"},
                 {4004, "TreasureHuntNotification/ForestTrailIsEnding", "TreasureHuntNotification/Only10HoursLeftTo"},
                 {4005, "TreasureHuntNotification/LastChanceOnTheTrail", "TreasureHuntNotification/HurryOnly1HourLeft"},
                 "[ForestTrailNotification]"}) {}

// The constructor only hands over the texts; the notifier isn't connected to the feature's signals
// until this has run.
void TreasureHuntNotificationService::Initialize() {
    _notifier.Listen(_feature.OnSessionReadyEvent, _feature.OnEventEnded);
}

} // namespace vg
