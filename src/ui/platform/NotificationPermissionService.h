#pragma once

#include "base/tasks/Task.h"

namespace vg {

class INotificationService;
class ITimestampProvider;
class KeyValueSettings;
class PopupLoader;
class Router;
class TaskScope;

/// Explains why the game wants to send reminders before the system asks: at most twice, and most of a day apart.
class NotificationPermissionService final {
public:
    struct Deps {
        PopupLoader& popups;
        INotificationService& notifications;
        ITimestampProvider& time;
        KeyValueSettings& settings;
        Router& router;
        TaskScope& tasks;
    };
    explicit NotificationPermissionService(Deps deps) : _deps(deps) {}

    /// Doesn't wait for the answer.
    void ShowPermissionPopupIfNeeded();

private:
    bool CanShowPermissionPopup(std::int64_t now) const;
    void ShowPermissionPopup(std::int64_t now);
    Task<> RequestSystemNotificationPermission();

    Deps _deps;
};

} // namespace vg
