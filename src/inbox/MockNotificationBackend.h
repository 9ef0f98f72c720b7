#pragma once

#include "backend/session/INotificationBackend.h"

#include <cstdint>

namespace vg {

/// Mail held in memory, for playing the inbox with no game server. It starts with one ranking reward of the daily race,
/// and more can be seeded. Nothing registers it: a build or a test that wants it puts it in place of the server.
class MockNotificationBackend final : public INotificationBackend {
public:
    /// `nowMs` is the time, in Unix milliseconds, that dates the first mail two hours back.
    explicit MockNotificationBackend(std::int64_t nowMs);

    Task<std::vector<InboxNotification>> ListNotificationsAsync() override;
    /// True when any of the ids was there to remove.
    Task<bool> DeleteNotificationsAsync(std::vector<std::string> ids) override;
    void Seed(InboxNotification notification);

private:
    std::vector<InboxNotification> _notifications;
};

} // namespace vg
