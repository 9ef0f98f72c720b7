/*
 * Rewrites the label only when the whole second or the running state changes, so calling it on
 * every update costs little.
 */
#include "liveops/events/EventCountdown.h"

#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Label.h"

namespace vg {

void EventCountdown::Show(Label& timer, const EventTimeStatus& status) {
    if (status.State == EventTimeState::Running) {
        const auto seconds = static_cast<int>(status.Remaining.WholeSeconds());
        if (seconds == _lastDisplayedSeconds) return;
        _lastDisplayedSeconds = seconds;
        // Lets the ended text be written again if an event that ran once more ends.
        _endedShown = false;
        timer.SetText(FormatCooldown(status.Remaining, Loc::Get(_formatKey)));
        return;
    }
    if (_endedShown) return;
    _endedShown = true;
    _lastDisplayedSeconds = 0;
    timer.SetText(Loc::Get("Common/EventEnded"));
}

} // namespace vg
