/*
 * Supplies the badge settings that timed events share and the caption that counts down while an
 * event runs.
 */
#include "liveops/events/EventBadge.h"

#include "core/text/Loc.h"

namespace vg {

LobbyBadgeInfo EventBadgeInfo(std::string_view name, decltype(LobbyBadgeInfo::tapName) tapName) {
    return {.name = name, .side = BadgeSide::Right, .tapName = tapName, .needsClock = true};
}

std::string_view EventBadgeCaption(const EventTimeStatus& status, BadgeCountdown& countdown) {
    // Every state other than Running reads as finished, and leaves the countdown untouched.
    return status.State == EventTimeState::Running ? countdown.Show(status.Remaining) : Loc::View("Common/Finished");
}

} // namespace vg
