#pragma once

#include "base/Subscription.h"
#include "core/boot/BootListeners.h"

namespace vg {

class IDeviceClock;
class INotificationService;
class Router;

/// Keeps three come-back reminders scheduled for the coming evenings: laid out at every start where the system lets
/// the game post, and again or taken away, with every other notification, as the game's switch turns.
class RetentionNotificationService final : public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        INotificationService& notifications;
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
