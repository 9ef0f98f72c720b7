#pragma once

#include "base/Subscription.h"
#include "base/signals/Signal.h"
#include "data/events/EventContext.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vg {

class INotificationService;

/// One local notification of a timed event: its id and the keys of its texts.
struct EventNotice {
    int id = 0;
    std::string_view titleKey;
    std::string_view bodyKey;
};

/// A notification's title and body as it is scheduled.
struct EventNoticeTexts {
    std::string title;
    std::string body;
};

/// What tells one event's notifications from another's.
struct EventNotifierTraits {
    EventNotice live;           ///< Two hours into the next window.
    EventNotice ending;         ///< Ten hours before a window closes.
    EventNotice lastChance;     ///< An hour before it closes.
    std::string_view logPrefix; ///< Written before each line of its log, such as "[EventNotification]".
    bool logsScheduling = true;
};

/// Keeps a timed event's three notifications on the device: scheduled anew once a run when the event's session is
/// ready, and taken back when the event ends while the game runs.
class EventNotifier {
public:
    /// Seconds: the live notice after a window opens, the ending and the last-chance notices before it closes.
    static constexpr std::int64_t NotifA_DelayAfterStart = 7200;
    static constexpr std::int64_t NotifB_BeforeEnd = 36000;
    static constexpr std::int64_t NotifC_BeforeEnd = 3600;

    /// Words an event's season may give its notices instead of their keys' texts.
    using Texts = std::function<EventNoticeTexts(const EventNotice&)>;

    EventNotifier(INotificationService& notifications, EventNotifierTraits traits, Texts texts = {})
        : _notifications(notifications), _traits(traits), _texts(std::move(texts)) {}

    void Listen(const Signal<EventContext, std::int64_t>& sessionReady, const Signal<>& eventEnded);

    void OnSessionReady(const EventContext& ctx, std::int64_t utcNowEpoch);
    void CancelAll();

private:
    void TrySchedule(const EventNotice& notice, std::int64_t secondsFromNow);

    INotificationService& _notifications;
    EventNotifierTraits _traits;
    Texts _texts;
    Subscription _sessionReady;
    Subscription _eventEnded;
};

} // namespace vg
