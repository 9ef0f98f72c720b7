/*
 * Turns calls on a weak handle into changes of the timeline behind it, as long as that is alive.
 * Settings and controls go through Change, which hands the same handle back for chaining. Sequence
 * building goes through Extend, which wraps a plain timeline in a new sequence, starts that at the
 * service and returns a handle to it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenService.h"

#include <algorithm>

namespace vg {

// The locked pointer holds the timeline for the whole call, so a callback set off by `change`
// can't free it midway.
Tween Tween::Change(const auto& change) const {
    if (const auto timeline = _timeline.lock(); timeline && timeline->IsAlive()) change(*timeline);
    return *this;
}

Tween Tween::Extend(const auto& extend) const {
    if (!IsAlive()) return *this;
    const auto timeline = _timeline.lock();
    auto sequence = std::dynamic_pointer_cast<TweenSequence>(timeline);
    if (!sequence) {
        sequence = MakeTimeline<TweenSequence>(*timeline->Target());
        // Append throws for an endless or already adopted timeline; as it comes before Start,
        // nothing is registered then. It also marks the timeline as a step, so that the service no
        // longer advances it.
        sequence->Append(timeline);
        TweenService::Of(*timeline->Target()).Start(sequence);
    }
    extend(*sequence);
    return Tween(sequence);
}

Tween Tween::Eased(Ease ease) const {
    return Change([&](TweenTimeline& timeline) { timeline.settings.ease = ease; });
}

Tween Tween::Eased(const Curve& curve) const {
    return Change([&](TweenTimeline& timeline) { timeline.settings.curve = curve; });
}

Tween Tween::Delayed(float seconds) const {
    return Change([&](TweenTimeline& timeline) { timeline.settings.delay = std::max(0.f, seconds); });
}

Tween Tween::Unscaled(bool unscaled) const {
    return Change([&](TweenTimeline& timeline) { timeline.settings.unscaled = unscaled; });
}

Tween Tween::Looped(int cycles, LoopMode mode) const {
    return Change([&](TweenTimeline& timeline) {
        // Zero and negative counts become 1, while `Endless` passes unchanged.
        timeline.settings.cycles = std::max(cycles, 1);
        timeline.settings.loopMode = mode;
    });
}

Tween Tween::Forever(LoopMode mode) const { return Looped(TweenTimeline::Endless, mode); }

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Change([&](TweenTimeline& timeline) { timeline.settings.onComplete = std::move(callback); });
}

Tween Tween::Then(const Tween& step) const {
    return Extend([&](TweenSequence& sequence) { sequence.Append(step._timeline.lock()); });
}

Tween Tween::With(const Tween& step) const {
    return Extend([&](TweenSequence& sequence) { sequence.Join(step._timeline.lock()); });
}

Tween Tween::At(float seconds, const Tween& step) const {
    return Extend([&](TweenSequence& sequence) { sequence.Insert(seconds, step._timeline.lock()); });
}

Tween Tween::Wait(float seconds) const {
    // A bare timeline shows nothing and only takes up time: after steps that last 3 seconds,
    // Wait(2) makes the next Then start at 5.
    return Extend(
        [&](TweenSequence& sequence) { sequence.Append(MakeTimeline<TweenTimeline>(*sequence.Target(), seconds)); });
}

Tween Tween::Call(std::function<void()> callback) const {
    return Extend([&](TweenSequence& sequence) {
        // A step of no length ends as soon as the sequence reaches it, which runs the callback. A
        // loop that rewinds the sequence arms it again.
        auto step = MakeTimeline<TweenTimeline>(*sequence.Target(), 0);
        step->settings.onComplete = std::move(callback);
        sequence.Append(std::move(step));
    });
}

bool Tween::IsAlive() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsAlive();
}

void Tween::Pause() const {
    Change([](TweenTimeline& timeline) { timeline.settings.paused = true; });
}

void Tween::Resume() const {
    Change([](TweenTimeline& timeline) { timeline.settings.paused = false; });
}

void Tween::Stop() const {
    Change([](TweenTimeline& timeline) { timeline.Stop(); });
}

void Tween::Complete() const {
    Change([](TweenTimeline& timeline) { timeline.Complete(); });
}

Future<> Tween::Done() const { return IsAlive() ? _timeline.lock()->Done() : Future<>(); }

} // namespace vg
