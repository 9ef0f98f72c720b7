#pragma once

#include "base/time/DateTime.h"
#include "ui/lobby/LobbyAction.h"

#include <cstdint>
#include <functional>

namespace vg {

/// How often an offer may put its popup up by itself.
struct AutoOpenPeriod {
    /// The least time between two openings; zero for none.
    double cooldownHours = 0;
    /// At most once in a game day.
    bool oncePerGameDay = false;
};

/// Whether an offer that last opened by itself at `lastOpenedUnix`, 0 for never, may do so again at `now`.
bool IsAutoOpenDue(std::int64_t lastOpenedUnix, DateTime now, AutoOpenPeriod period);

/// The lobby step of an offer that opens its popup by itself. It records the opening before anything shows, so that
/// one that never reaches the screen still counts, and ends when the popup has closed.
LobbyActions AutoOpenStep(PanelGroup& blocker, std::string name, LobbyPriority priority,
                          std::function<void()> recordOpening, std::function<Task<>()> open);

} // namespace vg
