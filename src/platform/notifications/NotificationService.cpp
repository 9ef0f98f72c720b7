/*
 * Keeps the scheduled reminders and the permission in one _centre, read from the file at
 * construction and written back whole. Each change goes through Save, which writes at once or,
 * while a HoldWrites guard lives, only marks _unsaved; the last guard to go then does the single
 * write. The destructor writes what is still marked.
 */
#include "platform/notifications/NotificationService.h"

#include "base/files/DataFolder.h"
#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/records/Records.h"
#include "base/tasks/Scheduler.h"
#include "base/time/IDeviceClock.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "NOTIFICATION";

} // namespace

BOOST_DESCRIBE_ENUM(NotificationPermissionStatus, NotDetermined, Denied, Granted)

NotificationService::NotificationService(Deps deps) : _deps(deps), _file(deps.folder.PathOf("notifications.json")) {
    RunLogged(Tag, [this] {
        _file.Read([this](std::string_view text) { _centre = FromJsonText<NotificationCentre>(text, _file.Path()); });
    });
}

NotificationService::~NotificationService() {
    if (_unsaved) Write();
}

Task<bool> NotificationService::RequestNotificationPermissionAsync() {
    if (CheckPermissionStatus() == NotificationPermissionStatus::Granted) co_return true;
    // The request is answered on a later frame, as the system's prompt would be.
    if (co_await CheckPermissionStatusAsync() == NotificationPermissionStatus::NotDetermined) Grant();
    co_return _centre.permission == NotificationPermissionStatus::Granted;
}

Task<NotificationPermissionStatus> NotificationService::CheckPermissionStatusAsync() {
    co_await _deps.scheduler.NextFrame();
    co_return CheckPermissionStatus();
}

void NotificationService::ScheduleNotification(int notificationId, std::string_view title, std::string_view body,
                                               std::int64_t secondsUntilFire) {
    if (secondsUntilFire < 1) return;
    // Cancelling the old entry and saving the new one would each write the file; under this hold
    // they make one write. Inside a caller's hold the count goes from 2 back to 1, and the write
    // waits for the caller.
    const Guard oneWrite = HoldWrites();
    CancelNotification(notificationId);
    // The stored time is in UTC seconds, 1000 plus a delay of 60 giving 1060, and a huge delay is
    // clamped instead of overflowing. The local time below is just for the log.
    const std::int64_t fireTime = SaturatingAdd(_deps.clock.UtcNow().ToUnixSeconds(), secondsUntilFire);
    _centre.scheduled[notificationId] = {std::string(title), std::string(body), fireTime};
    const DateTime localFireTime = _deps.clock.LocalNow().AddSeconds(static_cast<double>(secondsUntilFire));
    GameLogger::Log(Tag, "Notification scheduled [ID:{0}] \"{1}\" at {2} (in {3}s)", notificationId, title,
                    localFireTime.ToString("MMM dd HH:mm:ss"), secondsUntilFire);
    Save();
}

void NotificationService::CancelNotification(int notificationId) {
    const bool wasScheduled = _centre.scheduled.erase(notificationId) > 0;
    GameLogger::Log(Tag, "Notification cancelled [ID:{0}]", notificationId);
    if (wasScheduled) Save();
}

void NotificationService::CancelAllNotifications() {
    _centre.scheduled.clear();
    Save();
}

void NotificationService::Grant() {
    _centre.permission = NotificationPermissionStatus::Granted;
    Save();
}

Guard NotificationService::HoldWrites() {
    ++_holds;
    // The guard captures this, so it must not outlive the service. Clearing _unsaved here keeps
    // the destructor from writing the same state again.
    return Guard([this] {
        if (--_holds == 0 && std::exchange(_unsaved, false)) Write();
    });
}

void NotificationService::Save() {
    _unsaved = _holds > 0;
    if (!_unsaved) Write();
}

void NotificationService::Write() {
    try {
        // After a failed write the change lives on in memory, and the next Save tries the whole
        // centre again.
        _file.Write(ToJsonText(_centre));
    } catch (const Error& error) {
        GameLogger::LogWarning(Tag, "The reminders could not be stored: {0}", error.what());
    }
}

} // namespace vg
