/*
 * Sets up the dice board's three notifications and ties them to the event's session-ready and
 * ended signals.
 */
#include "liveops/diceboard/ZadireduNotificationService.h"

#include "liveops/diceboard/ZadireduLiveopsService.h"

namespace vg {

// Each notification has its own id, so keep the three distinct when adding or changing one.
ZadireduNotificationService::ZadireduNotificationService(Deps deps)
    : _feature(deps.feature),
      _notifier(deps.notifications,
                {{4000, "ZadireduNotification/VeilgateBoardIsLive", "Notification/EventJustStarted"},
                 {4001, "ZadireduNotification/VeilgateBoardIsEnding", "ZadireduNotification/Only10HoursLeftTo"},
                 {4002, "ZadireduNotification/LastChanceOnTheBoard", "ZadireduNotification/HurryOnly1HourLeft"},
                 "[ZadireduNotification]",
                 false}) {}

// Listening starts here, not in the constructor, so nothing is heard before Initialize runs.
void ZadireduNotificationService::Initialize() {
    _notifier.Listen(_feature.OnSessionReadyEvent, _feature.OnEventEnded);
}

} // namespace vg
