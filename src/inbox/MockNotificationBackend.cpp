/*
 * Answers the notification backend's calls from a vector in memory, with no waiting. Listing hands
 * out a copy, deleting erases from the vector and seeding appends to it, so a deleted mail stays
 * gone from later listings unless it is seeded again.
 */
#include "inbox/MockNotificationBackend.h"

#include "base/log/GameLogger.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "INBOX";
constexpr std::int64_t TwoHoursMs = 2 * 60 * 60 * 1000;

} // namespace

MockNotificationBackend::MockNotificationBackend(std::int64_t nowMs)
    : _notifications{{.id = "mock-rush-arena-1",
                      .subject = "Veilgate Rush reward",
                      .content = R"({"rank": 3, "score": 0, "instance_id": "rush_arena_daily_2_v1:mock", )"
                                 R"("leaderboard_id": "rush_arena_daily_2_v1"})",
                      .code = 1001,
                      .createTimeMs = nowMs - TwoHoursMs}} {}

Task<std::vector<InboxNotification>> MockNotificationBackend::ListNotificationsAsync() {
    GameLogger::Log(Tag, "[MockNotificationBackend] ListNotificationsAsync -> {0} (mock)", _notifications.size());
    co_return _notifications;
}

Task<bool> MockNotificationBackend::DeleteNotificationsAsync(std::vector<std::string> ids) {
    // An empty request is answered like one that matched nothing.
    if (ids.empty()) co_return false;
    const std::size_t removed = std::erase_if(_notifications, [&ids](const InboxNotification& notification) {
        return std::ranges::find(ids, notification.id) != ids.end();
    });
    GameLogger::Log(Tag, "[MockNotificationBackend] DeleteNotificationsAsync({0} ids) -> removed {1} (mock)",
                    ids.size(), removed);
    // A partial match counts as success: asked for two ids and holding one, it gives true.
    // InboxService takes false as a refusal and reports nothing to pay.
    co_return removed > 0;
}

void MockNotificationBackend::Seed(InboxNotification notification) {
    _notifications.push_back(std::move(notification));
    // The parameter has been moved from by now, so the log reads the stored mail instead.
    const InboxNotification& seeded = _notifications.back();
    GameLogger::Log(Tag, "[MockNotificationBackend] Seeded {0} (code {1}) -> {2} total", seeded.id, seeded.code,
                    _notifications.size());
}

} // namespace vg
