/*
 * Fires the callback on the press and then from the per-frame update, timed by unscaled time.
 */
#include "ui/widgets/HoldRepeatButton.h"

#include "base/tasks/Scheduler.h"

namespace vg {

void HoldRepeatButton::Configure(std::function<void()> onStep, float initialDelay, float repeatInterval) {
    _onStep = std::move(onStep);
    _initialDelay = initialDelay;
    _repeatInterval = repeatInterval;
}

void HoldRepeatButton::OnPointerDown(const PointerEvent&) {
    if (!_button.IsInteractable() || !_onStep) return;
    _held = true;
    _nextStepTime = GetScheduler().UnscaledTime() + _initialDelay;
    _onStep();
}

void HoldRepeatButton::OnUpdate() {
    // Once the button stops being interactable the hold ends, and only a new press starts it
    // again.
    _held = _held && _button.IsInteractable();
    if (!_held || GetScheduler().UnscaledTime() < _nextStepTime) return;
    // Counts from the due time, not from now: due at 1.00 with an interval of 0.08, a frame at
    // 1.20 steps and leaves 1.08, so the next frame steps again.
    _nextStepTime += _repeatInterval;
    _onStep();
}

} // namespace vg
