#pragma once

#include "base/Guard.h"
#include "base/tasks/Task.h"

#include <cstdint>
#include <string_view>

namespace vg {

/// What the player has answered to the device's request for reminders, if anything.
enum class NotificationPermissionStatus { NotDetermined, Denied, Granted };

/// Reminders that the device shows while the game is closed. All features share one range of ids.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    /// Shows the system's prompt if need be. True when notifications are allowed afterwards.
    virtual Task<bool> RequestNotificationPermissionAsync() = 0;
    virtual NotificationPermissionStatus CheckPermissionStatus() const = 0;
    /// The same a frame later, for when the player has just come back from the system's settings.
    virtual Task<NotificationPermissionStatus> CheckPermissionStatusAsync() = 0;
    virtual void OpenNotificationSettings() = 0;

    /// Replaces the notification with that id. A delay under one second is ignored.
    virtual void ScheduleNotification(int notificationId, std::string_view title, std::string_view body,
                                      std::int64_t secondsUntilFire) = 0;
    virtual void CancelNotification(int notificationId) = 0;
    virtual void CancelAllNotifications() = 0;

    /// Holds the writes back while it lives, so that a batch of changes reaches the disk in one write when the last
    /// hold goes. Hold it only within one call: a kill before then loses the batch.
    virtual Guard HoldWrites() = 0;
};

} // namespace vg
