#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace vg {

/// Where a type of event stands in its schedule.
enum class EventState {
    NoEvent,
    Active,
    /// Between two windows.
    Gap,
};
BOOST_DESCRIBE_ENUM(EventState, NoEvent, Active, Gap)

/// What the schedule says about one type of event at one moment. Times are Unix seconds. The default is "no event".
struct EventContext {
    EventState state = EventState::NoEvent;
    /// The variant of the configuration to run with.
    std::string attachmentName;
    int eventIndex = 0;
    std::int64_t cycleIndex = 0;
    std::int64_t cycleStart = 0;
    std::int64_t eventEnd = 0;
    std::int64_t nextCycleStart = 0;
    /// Names one window of one anchor of the schedule.
    std::string eventId;
    /// The same for all anchors of a type whose windows open together, so that one can take over another's season.
    std::string seasonKey;
};

} // namespace vg
