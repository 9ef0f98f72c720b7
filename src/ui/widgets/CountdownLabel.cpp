/*
 * Writes the time left until a deadline on a label, and touches the text only when the whole
 * second changes. `CountTo` shows the first text at once; updates then refresh it until the time
 * is up.
 */
#include "ui/widgets/CountdownLabel.h"

#include "core/text/TimeSpanExtensions.h"
#include "core/time/ITimestampProvider.h"
#include "engine/ui/Label.h"

namespace vg {

CountdownLabel::CountdownLabel(Node& node, Deps deps)
    : Behaviour(node), _deps(deps), _label(node.GetInChildren<Label>()) {}

void CountdownLabel::CountTo(DateTime deadline, Wording wording) {
    _deadline = deadline;
    _wording = std::move(wording);
    // No real count is negative, so the first text is always written.
    _shownSeconds = -1;
    ShowRemaining();
}

void CountdownLabel::CountFrom(TimeSpan remaining, Wording wording) {
    CountTo(_deps.clock.GetUtcNow() + remaining, std::move(wording));
}

void CountdownLabel::OnUpdate() {
    if (!_deadline || ShowRemaining()) return;
    // Stopped before the signal, so that a listener can start a new countdown without losing it.
    Stop();
    OnFinished.Emit();
}

bool CountdownLabel::ShowRemaining() {
    // Rounded up unless asked otherwise, so that it doesn't say 0 while there is still something to wait for.
    const double left = (*_deadline - _deps.clock.GetUtcNow()).TotalSeconds();
    const double remaining = _wording.roundsDown ? std::trunc(left) : std::ceil(left);
    const auto seconds = SaturatingCast<std::int64_t>(std::fmax(remaining, 0));
    if (std::exchange(_shownSeconds, seconds) == seconds) return seconds > 0;

    // Without a finished text, the worded form ends on 1 second and the digital one on 0.
    const TimeSpan shown = TimeSpan::FromSeconds(std::fmax(remaining, _wording.digital ? 0 : 1));
    if (seconds == 0 && _wording.finishedText)
        _label.SetText(*_wording.finishedText);
    else
        _label.SetText(_wording.digital ? FormatTimer(shown, _wording.format) : FormatCooldown(shown, _wording.format));
    return seconds > 0;
}

} // namespace vg
