/*
 * Decides when an offer may open by itself, and builds the lobby step that records the opening and
 * then waits for the popup.
 */
#include "shop/offers/AutoOpenStep.h"

#include "core/time/GameCalendar.h"

namespace vg {
namespace {

// Both functions are taken by value, so that the coroutine owns them for as long as the popup is
// open.
Task<> RecordAndOpen(std::function<void()> recordOpening, std::function<Task<>()> open) {
    if (recordOpening) recordOpening();
    co_await open();
}

} // namespace

bool IsAutoOpenDue(std::int64_t lastOpenedUnix, DateTime now, AutoOpenPeriod period) {
    if (lastOpenedUnix == 0) return true;
    // Both limits must pass: with a 12-hour cooldown, an opening 5 hours ago is still too recent
    // even if a new game day has begun.
    if (period.oncePerGameDay && lastOpenedUnix >= GetGameDayStart(now).ToUnixSeconds()) return false;
    return (now - DateTime::FromUnixSeconds(lastOpenedUnix)).TotalHours() >= period.cooldownHours;
}

LobbyActions AutoOpenStep(PanelGroup& blocker, std::string name, LobbyPriority priority,
                          std::function<void()> recordOpening, std::function<Task<>()> open) {
    return OnlyLobbyAction(
        blocker, {std::move(name), priority, [recordOpening = std::move(recordOpening), open = std::move(open)] {
                      return RecordAndOpen(recordOpening, open);
                  }});
}

} // namespace vg
