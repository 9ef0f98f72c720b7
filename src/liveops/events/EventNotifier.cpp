/*
 * Plans an event's live, ending and last-chance notifications each time its session becomes ready,
 * and withdraws them when the event ends. Every pass cancels the earlier plan and works out new
 * delays in seconds from the context's window and the given time. The time left decides which
 * notices belong to this window and which to the next.
 */
#include "liveops/events/EventNotifier.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "core/text/Loc.h"
#include "platform/notifications/INotificationService.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "NOTIFICATION";

} // namespace

void EventNotifier::Listen(const Signal<EventContext, std::int64_t>& sessionReady, const Signal<>& eventEnded) {
    _sessionReady = sessionReady.Subscribe(this, &EventNotifier::OnSessionReady);
    _eventEnded = eventEnded.Subscribe(this, &EventNotifier::CancelAll);
}

void EventNotifier::OnSessionReady(const EventContext& ctx, std::int64_t utcNowEpoch) {
    // CancelAll takes its own hold inside this one, so holds have to nest.
    const Guard oneWrite = _notifications.HoldWrites();
    // Cancelling comes first because TrySchedule may skip a notice, whose old plan would otherwise
    // stay.
    CancelAll();
    const std::int64_t left = ctx.eventEnd - utcNowEpoch;
    // The next window is taken to last as long as this one.
    const std::int64_t nextEnd = ctx.nextCycleStart + (ctx.eventEnd - ctx.cycleStart);
    const std::int64_t live = ctx.nextCycleStart + NotifA_DelayAfterStart - utcNowEpoch;
    // Too late for this window's last notice, or between windows: all three go to the next one.
    // For a window from 1000 to 1600 with the next starting at 2000, nextEnd is 2600.
    if (left < NotifC_BeforeEnd || ctx.state == EventState::Gap) {
        TrySchedule(_traits.live, live);
        TrySchedule(_traits.ending, nextEnd - NotifB_BeforeEnd - utcNowEpoch);
        TrySchedule(_traits.lastChance, nextEnd - NotifC_BeforeEnd - utcNowEpoch);
    } else if (left >= NotifB_BeforeEnd) {
        TrySchedule(_traits.ending, ctx.eventEnd - NotifB_BeforeEnd - utcNowEpoch);
        TrySchedule(_traits.lastChance, ctx.eventEnd - NotifC_BeforeEnd - utcNowEpoch);
        // The live notice announces the next window in every branch, since this one has already
        // begun.
        TrySchedule(_traits.live, live);
    } else {
        // This window is in its last ten hours already.
        TrySchedule(_traits.lastChance, ctx.eventEnd - NotifC_BeforeEnd - utcNowEpoch);
        TrySchedule(_traits.live, live);
        // Each notice has one id and so one slot: the ending notice moves on to the next window
        // while the last chance still serves this one.
        TrySchedule(_traits.ending, nextEnd - NotifB_BeforeEnd - utcNowEpoch);
    }
    GameLogger::Log(Tag, "{0} OnSessionReady — state: {1}, secondsLeft: {2}", _traits.logPrefix, EnumName(ctx.state),
                    left);
}

void EventNotifier::CancelAll() {
    const Guard oneWrite = _notifications.HoldWrites();
    _notifications.CancelNotification(_traits.live.id);
    _notifications.CancelNotification(_traits.ending.id);
    _notifications.CancelNotification(_traits.lastChance.id);
}

void EventNotifier::TrySchedule(const EventNotice& notice, std::int64_t secondsFromNow) {
    // A moment that is now or already past is dropped without affecting the other notices.
    if (secondsFromNow <= 0) return;
    if (_traits.logsScheduling) {
        const std::string_view kind = notice.id == _traits.live.id     ? "LIVE"
                                      : notice.id == _traits.ending.id ? "ENDING"
                                                                       : "LAST_CHANCE";
        GameLogger::Log(Tag, "{0} Scheduling {1} — in {2}s ({3}h)", _traits.logPrefix, kind, secondsFromNow,
                        static_cast<float>(secondsFromNow) / 3600.0f);
    }
    // Texts are resolved when scheduling, from the event's own source if it has one, otherwise
    // from the notice's keys.
    EventNoticeTexts texts =
        _texts ? _texts(notice) : EventNoticeTexts{Loc::Get(notice.titleKey), Loc::Get(notice.bodyKey)};
    _notifications.ScheduleNotification(notice.id, texts.title, texts.body, secondsFromNow);
}

} // namespace vg
