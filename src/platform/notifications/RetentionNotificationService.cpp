/*
 * Lays out three evening reminders once the config is ready, if the permission is granted, and
 * again when the player's switch is turned on. The ids are fixed, so a repeat replaces the earlier
 * reminders and counts their days from the current time.
 */
#include "platform/notifications/RetentionNotificationService.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/time/IDeviceClock.h"
#include "core/messages/SettingsMessages.h"
#include "core/text/Loc.h"
#include "platform/notifications/INotificationService.h"

namespace vg {
namespace {

struct Reminder {
    int id;
    int daysAhead;
    std::string_view titleKey;
    std::string_view bodyKey;
};

constexpr Reminder Reminders[] = {
    {1001, 1, "RetentionNotification/WelcomeBackHollowmark", "RetentionNotification/VeilgatesAreStillOpenTime"},
    {1002, 2, "RetentionNotification/DonTLoseMomentum", "RetentionNotification/TheVeilgatesWonTClose"},
    {1003, 3, "RetentionNotification/TheyNeedAHero", "RetentionNotification/AndByTheyWeMean"},
};

// The result is strictly later than the given time: 19:59 gives 20:00 the same day, while 20:00
// sharp gives 20:00 the next day.
DateTime GetNext8Pm(DateTime from) {
    const DateTime evening = from.Date().AddHours(20);
    return from < evening ? evening : evening.AddDays(1);
}

} // namespace

void RetentionNotificationService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    _switched = _deps.router.Subscribe<SetNotificationsEnabledEvent>([this](const SetNotificationsEnabledEvent& event) {
        // Turning the switch off clears all scheduled notifications, other features' included, not
        // just the three from here.
        event.enabled ? ScheduleAllNotifications() : _deps.notifications.CancelAllNotifications();
        GameLogger::Log("NOTIFICATION", "Notifications {0}", event.enabled ? "enabled" : "disabled");
    });
    // Every start lays the reminders out again where the system lets the game post, whatever the game's switch says.
    if (_deps.notifications.CheckPermissionStatus() == NotificationPermissionStatus::Granted)
        ScheduleAllNotifications();
}

void RetentionNotificationService::ScheduleAllNotifications() {
    const DateTime now = _deps.clock.LocalNow();
    const Guard oneWrite = _deps.notifications.HoldWrites();
    for (const auto& [id, daysAhead, titleKey, bodyKey] : Reminders) {
        // On Monday at 10:00 the first reminder falls on Tuesday at 20:00, 34 hours or 122400
        // seconds ahead; on Monday at 21:00 it falls on Wednesday at 20:00, 47 hours ahead.
        const TimeSpan delay = GetNext8Pm(now.AddDays(daysAhead)) - now;
        _deps.notifications.ScheduleNotification(id, Loc::Get(titleKey), Loc::Get(bodyKey),
                                                 delay.TotalMilliseconds() / 1000);
    }
}

} // namespace vg
