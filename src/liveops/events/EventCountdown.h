#pragma once

#include "liveops/events/EventTimeStatus.h"

#include <string_view>

namespace vg {

class Label;

/// Writes an event's time left into a label once a second, in the words of the text key that it is given, and "Event
/// ended" once it is over: also when the last value shown was nothing at all.
class EventCountdown final {
public:
    /// `formatKey` names the template that takes the time left as {0}; each screen has its own.
    explicit EventCountdown(std::string_view formatKey) : _formatKey(formatKey) {}

    void Reset() {
        _lastDisplayedSeconds = -1;
        _endedShown = false;
    }
    void Show(Label& timer, const EventTimeStatus& status);

private:
    std::string_view _formatKey;
    int _lastDisplayedSeconds = -1;
    bool _endedShown = false;
};

} // namespace vg
