#pragma once

#include "base/files/SafeFile.h"
#include "platform/notifications/INotificationService.h"

#include <boost/describe/class.hpp>

#include <map>

namespace vg {

class DataFolder;
class IDeviceClock;
class Scheduler;

/// A reminder waiting in the stand-in notification centre, with the moment it is due.
struct ScheduledNotification {
    std::string title;
    std::string body;
    /// In Unix seconds.
    std::int64_t fireTime = 0;
};
BOOST_DESCRIBE_STRUCT(ScheduledNotification, (), (title, body, fireTime))

struct NotificationCentre {
    NotificationPermissionStatus permission = NotificationPermissionStatus::NotDetermined;
    std::map<int, ScheduledNotification> scheduled;
};
BOOST_DESCRIBE_STRUCT(NotificationCentre, (), (permission, scheduled))

/// Stands in for a phone's notification centre: it keeps what is scheduled, and the permission, in notifications.json.
class NotificationService final : public INotificationService {
public:
    struct Deps {
        DataFolder& folder;
        IDeviceClock& clock;
        Scheduler& scheduler;
    };
    explicit NotificationService(Deps deps);
    /// Writes what a hold still keeps back.
    ~NotificationService() override;

    /// There is no system prompt to show, so asking grants.
    Task<bool> RequestNotificationPermissionAsync() override;
    NotificationPermissionStatus CheckPermissionStatus() const override { return _centre.permission; }
    Task<NotificationPermissionStatus> CheckPermissionStatusAsync() override;
    /// Nor is there a settings screen; going there counts as switching them on.
    void OpenNotificationSettings() override { Grant(); }

    void ScheduleNotification(int notificationId, std::string_view title, std::string_view body,
                              std::int64_t secondsUntilFire) override;
    void CancelNotification(int notificationId) override;
    void CancelAllNotifications() override;
    Guard HoldWrites() override;

    const std::map<int, ScheduledNotification>& Scheduled() const { return _centre.scheduled; }

private:
    void Grant();
    void Save();
    void Write();

    Deps _deps;
    SafeFile _file;
    NotificationCentre _centre;
    int _holds = 0;
    bool _unsaved = false;
};

} // namespace vg
