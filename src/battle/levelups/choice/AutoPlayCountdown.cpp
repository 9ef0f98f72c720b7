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
    _shownSeconds = -1;
    GameLogger::Log("AUTOSELECT", "[AutoPlayCountdown] Timer running: {:.2f}s left", _remaining);
    GetNode().SetActive(true);
    ShowSeconds();
}

void AutoPlayCountdown::Cancel() {
    Tweens::Stop(_text.GetNode());
    GetNode().SetActive(false);
}

void AutoPlayCountdown::Restart() { _remaining = std::max(_plan.interactedDelay, 0.f); }

Guard AutoPlayCountdown::Hold() {
    ++_holds;
    return Guard(Bind([this] {
        --_holds;
        Restart();
    }));
}

void AutoPlayCountdown::OnUpdate() {
    if (_holds > 0 || _deps.input.IsPointerHeld()) {
        if (_remaining < 0) Restart();
        return;
    }

    const bool wasCounting = _remaining >= 0;
    _remaining -= UnscaledDeltaTime();
    ShowSeconds();
    if (wasCounting && _remaining < 0) PlayPressFeedback();
    if (-_remaining < 2 * _deps.config.autoSelectPressDuration + _deps.config.autoSelectPressHoldSeconds) return;
    Cancel();
    _plan.press();
}

void AutoPlayCountdown::ShowSeconds() {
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
