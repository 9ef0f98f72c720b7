#pragma once

#include "base/Subscription.h"
#include "core/boot/BootListeners.h"

namespace vg {

class IDeviceClock;
class INotificationService;
class KeyValueSettings;
class Router;

/// Keeps three come-back reminders scheduled for the coming evenings, while the player wants notifications.
class RetentionNotificationService final : public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        INotificationService& notifications;
        KeyValueSettings& settings;
        IDeviceClock& clock;
        Router& router;
    };
    explicit RetentionNotificationService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) override;

private:
    void ScheduleAllNotifications();

    Deps _deps;
    Subscription _switched;
};

} // namespace vg
