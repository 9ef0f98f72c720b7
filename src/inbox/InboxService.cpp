/*
 * Keeps the last fetched list of mail and changes it in two ways: a fetch replaces it, and a claim
 * removes what the server agreed to delete. Both are coroutines that wait on the backend and may
 * overlap, so the ids under claim are shared between them. Login and the refresh command start a
 * fetch, and the polling loop repeats it.
 */
#include "inbox/InboxService.h"

#include "base/containers/Append.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"

#include <algorithm>

namespace vg {
namespace {
constexpr std::string_view Tag = "INBOX";
}

InboxService::InboxService(Deps deps)
    : _deps(deps), _refreshRoute(deps.router.Subscribe<RefreshInboxCommand>([this] { RefreshAsync(); })) {}

void InboxService::OnBootstrapLoginCompleted(const std::string&) {
    RefreshAsync();
    // The exchange lets the first login start the loop; a later login fetches at once but adds no
    // second loop.
    if (!std::exchange(_isPolling, true)) _deps.tasks.Spawn(Poll());
}

Future<std::vector<InboxNotification>> InboxService::RefreshAsync() { return _deps.tasks.Spawn(Refresh()); }

Future<std::vector<std::string>> InboxService::ClaimAsync(std::vector<std::string> ids) {
    return _deps.tasks.Spawn(Claim(std::move(ids)));
}

Task<std::vector<InboxNotification>> InboxService::Refresh() {
    if (_isFetching) co_return _notifications;
    _isFetching = true;
    std::vector<InboxNotification> fetched;
    try {
        fetched = co_await _deps.backend.ListNotificationsAsync();
    } catch (...) {
        // Left raised after a failure, the flag would make later refreshes return the old list
        // without asking the server.
        _isFetching = false;
        throw;
    }
    _isFetching = false;
    // Claim pays only for mails it finds in the list, so those under claim are carried over. With
    // A and B listed and A being claimed, a fetch of B and C gives B, C, A.
    for (const InboxNotification& mail : _notifications)
        if (Contains(_claiming, mail.id) && !Contains(fetched, mail.id, &InboxNotification::id))
            fetched.push_back(mail);
    _notifications = std::move(fetched);
    GameLogger::Log(Tag, "[InboxService] Notifications refreshed: {0}", _notifications.size());
    co_return _notifications;
}

Task<std::vector<std::string>> InboxService::Claim(std::vector<std::string> ids) {
    if (ids.empty()) co_return std::vector<std::string>{};
    // Noted before the wait, so that a fetch ending meanwhile sees them.
    _claiming.insert(_claiming.end(), ids.begin(), ids.end());
    const bool deleted = co_await _deps.backend.DeleteNotificationsAsync(ids);
    // One entry goes per id, so an id that two claims share stays marked until both are answered.
    for (const std::string& id : ids) _claiming.erase(std::ranges::find(_claiming, id));
    if (!deleted) {
        GameLogger::LogWarning(Tag, "[InboxService] Batch delete rejected for {0} notifications", ids.size());
        co_return std::vector<std::string>{};
    }
    // A mail that a fetch in between has dropped was paid for by whoever dropped it.
    std::vector<std::string> removed;
    std::erase_if(_notifications, [&](const InboxNotification& mail) {
        if (!Contains(ids, mail.id)) return false;
        // Listed twice, a mail is erased twice but reported once, and so paid once.
        if (!Contains(removed, mail.id)) removed.push_back(mail.id);
        return true;
    });
    co_return removed;
}

Task<> InboxService::Poll() {
    while (true) {
        co_await Refresh();
        co_await _deps.scheduler.DelayUnscaled(PollIntervalSeconds);
    }
}

} // namespace vg
