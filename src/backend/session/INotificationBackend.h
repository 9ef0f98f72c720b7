#pragma once

#include "backend/server/ServerMailbox.h"
#include "base/tasks/Task.h"

#include <string>
#include <vector>

namespace vg {

/// A mail as the game receives it from its server.
using InboxNotification = ServerNotification;

/// The player's mail on the game server.
class INotificationBackend {
public:
    static constexpr int NotificationListLimit = 100;

    virtual ~INotificationBackend() = default;
    /// At most NotificationListLimit, one page; empty when the server can't be reached.
    virtual Task<std::vector<InboxNotification>> ListNotificationsAsync() = 0;
    /// True when the server accepted the deletion of the whole batch; false for none, and on any failure.
    virtual Task<bool> DeleteNotificationsAsync(std::vector<std::string> ids) = 0;
};

} // namespace vg
