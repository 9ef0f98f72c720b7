/*
 * Runs a clock that presses a button when it ends, and that touches and holds can stop.
 * `_remaining` carries the phase: from zero up it is counting, below zero the press is being
 * shown. `_isWaiting` marks a clock with nothing to count, which only `SetClockBack` or a new
 * `Begin` can start again. `OnUpdate` moves through the phases, while `Restart` and the guard from
 * `Hold` step in from outside.
 */
#include "battle/levelups/choice/AutoPlayCountdown.h"

#include "base/log/GameLogger.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace vg {

AutoPlayCountdown::AutoPlayCountdown(Node& node, Deps deps)
    : Behaviour(node), _deps(deps), _text(Find<Label>("timerText")) {}

void AutoPlayCountdown::Begin(Plan plan) {
    _plan = std::move(plan);
    _remaining = std::max(_plan.delay, 0.f);
    _isWaiting = _remaining <= 0;
    // No real count is -1, so the first `ShowSeconds` always writes the label.
    _shownSeconds = -1;
    _stopped = IsStopped();
    _setBack = false;
    if (!_stopped && !_isWaiting) LogRunning("shown");
    GetNode().SetActive(true);
    if (!_isWaiting) ShowSeconds();
}

void AutoPlayCountdown::Cancel() {
    Tweens::Stop(_text.GetNode());
    GetNode().SetActive(false);
}

void AutoPlayCountdown::Restart(std::string_view reason) {
    // With an `interactedDelay` of 5, a waiting clock goes back to 5, while one running with 2.3
    // left keeps its 2.3.
    if (_stopped || _isWaiting)
        SetClockBack();
    else if (_remaining < 0)
        CallOffPress();
    if (!_stopped && !_isWaiting && GetNode().IsActiveSelf()) LogRunning(reason);
}

void AutoPlayCountdown::CallOffPress() {
    _remaining = 0;
    _isWaiting = true;
}

Guard AutoPlayCountdown::Hold() {
    ++_holds;
    // The guard captures `this`, so the countdown must outlive it. Clearing `_stopped` on release
    // keeps `OnUpdate` from logging the same release again; if another hold or a finger remains,
    // that is left to `OnUpdate`.
    return Guard(Bind([this] {
        --_holds;
        SetClockBack();
        _setBack = false;
        if (!IsStopped() && GetNode().IsActiveSelf()) {
            _stopped = false;
            if (!_isWaiting) LogRunning("hold released");
        }
    }));
}

void AutoPlayCountdown::SetClockBack() {
    _remaining = std::max(_plan.interactedDelay, 0.f);
    _isWaiting = _remaining <= 0;
}

bool AutoPlayCountdown::IsStopped() const { return _holds > 0 || _deps.input.IsPointerHeld(); }

void AutoPlayCountdown::LogRunning(std::string_view reason) const {
    GameLogger::Log("AUTOSELECT", "{0} timer running: {1:.2f}s left ({2})", _plan.name, std::max(_remaining, 0.f),
                    reason);
}

void AutoPlayCountdown::OnUpdate() {
    if (IsStopped()) {
        _stopped = true;
        // A clock still counting is merely paused and keeps its time. Only a shown press or a
        // waiting clock is changed here.
        if (_remaining < 0 || _isWaiting) {
            if (_plan.setBackAfterTouch) {
                SetClockBack();
                _setBack = true;
            } else {
                CallOffPress();
            }
        }
        return;
    }
    if (std::exchange(_stopped, false)) {
        const bool wasSetBack = std::exchange(_setBack, false);
        if (!_isWaiting) LogRunning(wasSetBack ? "released after elapsed" : "released");
    }
    if (_isWaiting) return;

    // Catches the one frame that crosses zero, so the feedback plays once. A clock landing on
    // exactly 0 crosses on its next frame.
    const bool wasCounting = _remaining >= 0;
    _remaining -= UnscaledDeltaTime();
    ShowSeconds();
    if (wasCounting && _remaining < 0) PlayPressFeedback();
    // Lets the feedback finish first: with a press duration of 0.1 and a hold of 0.05, the press
    // comes 0.25 seconds after zero.
    if (-_remaining < 2 * _deps.config.autoSelectPressDuration + _deps.config.autoSelectPressHoldSeconds) return;
    // Cancelled before the press, so that a countdown begun from within `press` isn't hidden
    // again.
    Cancel();
    _plan.press();
}

void AutoPlayCountdown::ShowSeconds() {
    // Rounded up, so 2.1 shows as 3, and 0 appears only once the time is up.
    const int seconds = CeilToInt(std::max(_remaining, 0.f));
    if (std::exchange(_shownSeconds, seconds) == seconds) return;
    const AutoPlayConfigSo& config = _deps.config;
    _text.SetText(std::to_string(seconds));
    Tweens::PunchScale(_text.GetNode(), config.autoSelectTimerPunchStrength, config.autoSelectTimerPunchDuration,
                       config.autoSelectTimerPunchFrequency)
        .Unscaled();
}

void AutoPlayCountdown::PlayPressFeedback() {
    const AutoPlayConfigSo& config = _deps.config;
    Node& target = _plan.target();
    Tweens::Scale(target, config.autoSelectPressScale, config.autoSelectPressDuration)
        .Wait(config.autoSelectPressHoldSeconds)
        .Then(Tweens::Scale(target, 1.f, config.autoSelectPressDuration))
        .Unscaled();
}

} // namespace vg
