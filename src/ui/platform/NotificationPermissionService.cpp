/*
 * Decides whether the game's own popup may come up before the system's prompt, and asks the system
 * once the player agrees. The system's status must still be open, the display count below its cap
 * and the cooldown over. A successful display writes the count and the time that the next check
 * reads.
 */
#include "ui/platform/NotificationPermissionService.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "core/messages/SettingsMessages.h"
#include "core/time/ITimestampProvider.h"
#include "platform/notifications/INotificationService.h"
#include "ui/popups/NotificationPermissionPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <charconv>

namespace vg {
namespace {

constexpr std::string_view DisplayCountKey = "NotificationPermission_DisplayCount";
constexpr std::string_view LastTimestampKey = "NotificationPermission_LastTimestamp";
constexpr int MaxPopupDisplays = 2;
// 20 hours.
constexpr std::int64_t PopupCooldownSeconds = 72000;

} // namespace

bool NotificationPermissionService::CanShowPermissionPopup(std::int64_t now) const {
    const std::string stored = _deps.settings.GetString(LastTimestampKey);
    std::int64_t last = 0;
    // An empty or unreadable text leaves `last` at 0, which passes the cooldown as if the popup
    // had never been shown. After a display at 1,000,000 the next is allowed from 1,072,000 on,
    // that second included.
    std::from_chars(stored.data(), stored.data() + stored.size(), last);
    return _deps.settings.GetInt(DisplayCountKey) < MaxPopupDisplays && last <= now - PopupCooldownSeconds;
}

void NotificationPermissionService::ShowPermissionPopupIfNeeded() {
    // Once the system has an answer, granted or denied, there is nothing left to explain.
    if (_deps.notifications.CheckPermissionStatus() != NotificationPermissionStatus::NotDetermined) return;
    const std::int64_t now = _deps.time.GetUtcNow().ToUnixSeconds();
    if (!CanShowPermissionPopup(now)) return;

    ShowPermissionPopup(now);
}

void NotificationPermissionService::ShowPermissionPopup(std::int64_t now) {
    try {
        const auto allow = _deps.tasks.Bind(this, &NotificationPermissionService::RequestSystemNotificationPermission);
        auto* popup = _deps.popups.GetOrLoad<NotificationPermissionPopup>(PopupKeys::NotificationPermissionPopup);
        if (!popup) {
            GameLogger::LogError("NOTIFICATION",
                                 "[NotificationPermission] Failed to load notification permission popup");
            return;
        }
        // Counted once it is up: a popup that could not open has not asked anything.
        if (!popup->Show({allow})) return;
        _deps.settings.SetInt(DisplayCountKey, _deps.settings.GetInt(DisplayCountKey) + 1);
        // The time that passed the check, kept as text because `CanShowPermissionPopup` parses it
        // from a string.
        _deps.settings.SetString(LastTimestampKey, std::to_string(now));
    } catch (const std::exception& error) {
        GameLogger::LogError("NOTIFICATION", "[NotificationPermission] Error showing permission popup: {0}",
                             error.what());
    }
}

Task<> NotificationPermissionService::RequestSystemNotificationPermission() {
    const bool granted = co_await _deps.notifications.RequestNotificationPermissionAsync();
    // A refusal is stored as well, but only a grant is published.
    _deps.settings.SetBool(SettingsKeys::Notifications, granted);
    if (granted) _deps.router.Publish(SetNotificationsEnabledEvent{true});
}

} // namespace vg
