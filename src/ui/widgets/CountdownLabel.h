#pragma once

#include "base/signals/Signal.h"
#include "base/time/DateTime.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace vg {

class ITimestampProvider;
class Label;

/// Keeps the first label on or below its node counting down, by the game clock.
///
///     CountdownLabel& _timer = Find("timer").Add<CountdownLabel>();
///     _timer.CountTo(resetTime, {.format = Loc::Get("Shop/ResetsIn")});
class CountdownLabel final : public Behaviour {
public:
    struct Wording {
        /// Words around the time, which takes the place of "{0}".
        std::string format{};
        /// "4:09" in place of "4m 9s".
        bool digital = false;
        /// Shown once the time is up; by default the countdown stays at its last second.
        std::optional<std::string> finishedText{};
        /// The seconds cut down to whole ones, so that the time is up while less than one is left; by default a
        /// started second counts as a whole one.
        bool roundsDown = false;
    };

    struct Deps {
        ITimestampProvider& clock;
    };
    CountdownLabel(Node& node, Deps deps);

    void CountTo(DateTime deadline, Wording wording);
    void CountTo(DateTime deadline) { CountTo(deadline, Wording{}); }
    void CountFrom(TimeSpan remaining, Wording wording);
    void CountFrom(TimeSpan remaining) { CountFrom(remaining, Wording{}); }
    /// Leaves the label to whoever sets it next.
    void Stop() { _deadline.reset(); }
    bool IsCounting() const { return _deadline.has_value(); }

    /// Raised once for each countdown, in an update: so never inside `CountTo`, and not before the label is active.
    Signal<> OnFinished;

private:
    void OnUpdate() override;
    /// False when the time is up.
    bool ShowRemaining();

    Deps _deps;
    Label& _label;
    std::optional<DateTime> _deadline;
    Wording _wording;
    std::int64_t _shownSeconds = -1;
};

} // namespace vg
