#include "liveops/events/EventBadge.h"

#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"

namespace vg {

LobbyBadgeInfo EventBadgeInfo(std::string_view name, decltype(LobbyBadgeInfo::tapName) tapName) {
    return {.name = name, .side = BadgeSide::Right, .tapName = tapName, .needsClock = true, .raisesHeader = true};
}

std::string EventBadgeCaption(const EventTimeStatus& status) {
    return status.State == EventTimeState::Running ? FormatCooldown(status.Remaining) : Loc::Get("Common/Finished");
}

} // namespace vg
