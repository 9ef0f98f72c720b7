#pragma once

#include "backend/session/INotificationBackend.h"
#include "base/Subscription.h"
#include "core/boot/BootListeners.h"

#include <string>
#include <vector>

namespace vg {

class Router;
class Scheduler;
class TaskScope;

/// Asks for the inbox to be fetched now, as a feature whose server may just have sent mail does.
struct RefreshInboxCommand {};

/// The player's mail as last fetched from the server: fetched after login and then every minute of real time. A claim
/// deletes on the server first; only what the server let go leaves the list.
class InboxService final : public IBootstrapLoginListener {
public:
    static constexpr float PollIntervalSeconds = 60;

    struct Deps {
        INotificationBackend& backend;
        Scheduler& scheduler;
        Router& router;
        TaskScope& tasks;
    };
    explicit InboxService(Deps deps);

    void OnBootstrapLoginCompleted(const std::string& userId) override;

    const std::vector<InboxNotification>& Notifications() const { return _notifications; }
    [[nodiscard]] bool HasNotifications() const { return !_notifications.empty(); }

    /// A fetch that is already under way is not asked again: its caller gets the list as it stands.
    Future<std::vector<InboxNotification>> RefreshAsync();
    /// Deletes the mails on the server, and then from the list. Gives the ids that this claim removed from the list,
    /// which are the only ones to pay for: empty when the server refused, or when the mails had gone already.
    Future<std::vector<std::string>> ClaimAsync(std::vector<std::string> ids);

private:
    Task<std::vector<InboxNotification>> Refresh();
    Task<std::vector<std::string>> Claim(std::vector<std::string> ids);
    Task<> Poll();

    Deps _deps;
    std::vector<InboxNotification> _notifications;
    bool _isFetching = false;
    bool _isPolling = false;
    /// Mails whose deletion is under way stay listed until it is answered, whatever a fetch meanwhile says.
    std::vector<std::string> _claiming;
    Subscription _refreshRoute;
};

} // namespace vg
