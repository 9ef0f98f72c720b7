#pragma once

#include "base/time/TimeSpan.h"

namespace vg {

enum class EventTimeState { Running, Completed };

/// How long a timed event has left, as its badge and screens count it down.
struct EventTimeStatus {
    EventTimeState State = EventTimeState::Completed;
    TimeSpan Remaining;

    static EventTimeStatus Running(TimeSpan remaining) { return {EventTimeState::Running, remaining}; }
    static EventTimeStatus Completed() { return {}; }
};

} // namespace vg
