#include "engine/tween/TweenSequence.h"

#include "base/Error.h"

#include <algorithm>

namespace vg {

void TweenSequence::Insert(float start, std::shared_ptr<TweenTimeline> step) {
    if (!step) return;
    if (step->settings.cycles == Endless) throw Error("An endless tween can't be a step; loop the sequence instead");
    if (step.get() == this || std::exchange(step->settings.isStep, true))
        throw Error("A tween can be a step of only one other sequence");

    settings.unscaled |= step->settings.unscaled;
    SetCycleSeconds(std::max(CycleSeconds(), start + static_cast<float>(step->TotalSeconds())));
    _lastStart = start;
    // After every step that starts no later.
    const auto at = std::ranges::upper_bound(_steps, start, {}, &Step::start) - _steps.begin();
    _steps.push_back({start, std::move(step)});
    std::rotate(_steps.begin() + at, _steps.end() - 1, _steps.end());
}

void TweenSequence::Show(float progress) {
    if (progress >= 1) return SeekSteps(PastTheEnd);
    // The steps' own ends are met to within a rounding error, and the starts that follow them must be too.
    constexpr double Rounding = 1e-6;
    SeekSteps(std::max(progress, 0.f) * CycleSeconds() + Rounding);
}

void TweenSequence::SeekSteps(double time) {
    // Where steps share a property, the one that is nearest in the direction of play must have the last word.
    const bool forwards = time >= std::exchange(_shownTime, time);
    for (std::size_t i = 0; i < _steps.size() && IsAlive() && _shownTime == time; ++i) {
        const Step& step = _steps[forwards ? i : _steps.size() - 1 - i];
        step.timeline->Seek(time - step.start);
    }
}

void TweenSequence::OnStopped() {
    for (std::size_t i = 0; i < _steps.size(); ++i) _steps[i].timeline->Stop();
}

void TweenSequence::StopIf(const std::function<bool(const TweenTimeline&)>& condition) {
    TweenTimeline::StopIf(condition);
    for (std::size_t i = 0; i < _steps.size(); ++i) _steps[i].timeline->StopIf(condition);
}

} // namespace vg
