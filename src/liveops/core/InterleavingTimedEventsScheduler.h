#pragma once

#include "base/time/DateTime.h"
#include "config/remote/TimedEventsConfig.h"
#include "data/events/EventContext.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

struct RemoteConfig;

/// Turns the anchors of the remote schedule into the window of one type of event at one moment. An anchor repeats a
/// window and a gap from its epoch on; several anchors of one type may interleave, each naming the configuration that
/// runs in its windows. Keeps a copy of the anchors, by type, taken when it is made: each answer is worked out from
/// them and the moment alone. Settings applied later count through a new scheduler, as the live-ops engine makes one at
/// every completion of the configuration.
class InterleavingTimedEventsScheduler final {
public:
    /// Warns of anchors of one type whose windows overlap: of each window that opens inside another, once.
    explicit InterleavingTimedEventsScheduler(const RemoteConfig& remoteConfig);

    /// Never fails: a faulty anchor is left out, and with no anchor left there is no event.
    [[nodiscard]] EventContext Resolve(std::string_view eventType, DateTime utcNow) const;
    /// The same into `context`, whose strings keep their room.
    void Resolve(std::string_view eventType, DateTime utcNow, EventContext& context) const;

    /// Whether the windows of two anchors are ever open together, once both have begun. Both cycles must be positive.
    [[nodiscard]] static bool ActiveWindowsOverlap(const TimedEventAnchor& a, const TimedEventAnchor& b,
                                                   std::int64_t aCycleLen, std::int64_t bCycleLen);

private:
    static void ValidateAnchors(std::span<const TimedEventAnchor> anchors);

    /// The anchors of each type, in the order of the list. Every feature asks for its own type on every tick, so that
    /// going through all the anchors for each would grow with their count squared.
    std::map<std::string, std::vector<TimedEventAnchor>, std::less<>> _anchorsByType;
};

} // namespace vg
