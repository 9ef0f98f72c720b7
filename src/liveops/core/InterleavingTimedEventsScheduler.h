#pragma once

#include "base/time/DateTime.h"
#include "data/events/EventContext.h"

#include <string_view>

namespace vg {

struct RemoteConfig;
struct TimedEventAnchor;

/// Turns the anchors of the remote schedule into the window of one type of event at one moment. An anchor repeats a
/// window and a gap from its epoch on; several anchors of one type may interleave, each naming the configuration that
/// runs in its windows. Stores nothing: each answer is worked out from the settings and the moment alone.
class InterleavingTimedEventsScheduler final {
public:
    /// Warns of anchors of one type whose windows overlap. The settings must outlive the scheduler.
    explicit InterleavingTimedEventsScheduler(const RemoteConfig& remoteConfig);

    /// Never fails: a faulty anchor is left out, and with no anchor left there is no event.
    [[nodiscard]] EventContext Resolve(std::string_view eventType, DateTime utcNow) const;
    /// The same into `context`, whose strings keep their room.
    void Resolve(std::string_view eventType, DateTime utcNow, EventContext& context) const;

    /// Whether the windows of two anchors are ever open together; probed hour by hour over a year when their cycles
    /// differ. Both cycles must be positive.
    [[nodiscard]] static bool ActiveWindowsOverlap(const TimedEventAnchor& a, const TimedEventAnchor& b,
                                                   std::int64_t aCycleLen, std::int64_t bCycleLen);

private:
    void ValidateAnchors() const;

    const RemoteConfig& _remoteConfig;
};

} // namespace vg
