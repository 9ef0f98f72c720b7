#pragma once

#include "liveops/events/EventTimeStatus.h"

namespace vg {

class Label;

/// Writes an event's time left into a label once a second, and "Event ended" once it is over: also when the last
/// value shown was nothing at all.
class EventCountdown final {
public:
    void Reset() {
        _lastDisplayedSeconds = -1;
        _endedShown = false;
    }
    void Show(Label& timer, const EventTimeStatus& status);

private:
    int _lastDisplayedSeconds = -1;
    bool _endedShown = false;
};

} // namespace vg
