#include "liveops/trail/TreasureHuntNotificationService.h"

#include "liveops/trail/TreasureHuntLiveopsService.h"

namespace vg {

TreasureHuntNotificationService::TreasureHuntNotificationService(Deps deps)
    : _feature(deps.feature),
      _notifier(deps.notifications,
                {{4003, "ForestTrailNotification/TrailIsOpen", "Notification/EventJustStarted"},
                 {4004, "ForestTrailNotification/TrailIsEnding", "ForestTrailNotification/Only10HoursLeft"},
                 {4005, "ForestTrailNotification/LastChance", "ForestTrailNotification/HurryOnly1HourLeft"}}) {}

void TreasureHuntNotificationService::Initialize() {
    _notifier.Listen(_feature.OnSessionReadyEvent, _feature.OnEventEnded);
}

} // namespace vg
