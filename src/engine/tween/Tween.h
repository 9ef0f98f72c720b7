#pragma once

#include "base/tasks/Task.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace vg {

struct Curve;
class TweenTimeline;

/// What a repeating tween does at the end of each cycle.
enum class LoopMode {
    Restart,
    /// Every second cycle runs back to the start.
    Yoyo,
    /// Each cycle goes on from where the last one ended, by as much again.
    Incremental,
};

/// A weak handle to a running animation; `Tweens` starts them. Dropping the handle leaves the tween running, and every
/// call is harmless on an empty handle or after the end.
///
/// A tween runs whether or not its node is active. When the node is destroyed, the tween dies without its callback and
/// whoever awaits it is cancelled.
class Tween final {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenTimeline> timeline) : _timeline(std::move(timeline)) {}

    // Settings, to be chained on as the tween is made.

    /// The default is `OutQuad`; for sequences, punches and shakes it is `Linear`.
    Tween Eased(Ease ease) const;
    Tween Eased(const Curve& curve) const;
    /// Waits once, before the first cycle.
    Tween Delayed(float seconds) const;
    /// Runs on real time, so also while the game is paused.
    Tween Unscaled(bool unscaled = true) const;
    /// With `Yoyo`, there and back is two cycles.
    Tween Looped(int cycles, LoopMode mode = LoopMode::Restart) const;
    Tween Forever(LoopMode mode = LoopMode::Restart) const;
    /// Runs at the end, before those who await. It doesn't run for a tween that is stopped.
    Tween OnComplete(std::function<void()> callback) const;

    // Sequences. Each of these returns the sequence, which further settings then apply to. Called on a plain tween,
    // they make a sequence that begins with it and belongs to its node. A step gives up its own clock; one that is
    // unscaled makes the whole sequence so.

    /// Starts `step` when all before it has ended.
    Tween Then(const Tween& step) const;
    /// Starts `step` together with the step before it.
    Tween With(const Tween& step) const;
    /// Starts `step` that long after the start of the sequence.
    Tween At(float seconds, const Tween& step) const;
    Tween Wait(float seconds) const;
    Tween Call(std::function<void()> callback) const;

    // Control

    /// Not yet completed or stopped. A paused tween is alive.
    bool IsAlive() const;
    void Pause() const;
    void Resume() const;
    /// Leaves the value where it is; only punches and shakes put theirs back. Those who await resume inside the call.
    void Stop() const;
    /// Jumps to the end, with all callbacks on the way. An endless tween ends with its current cycle.
    void Complete() const;

    /// Completes when the tween completes or is stopped.
    Future<> Done() const;
    Future<> operator co_await() const { return Done(); }

private:
    Tween Change(const auto& change) const;
    Tween Extend(const auto& extend) const;

    std::weak_ptr<TweenTimeline> _timeline;
};

} // namespace vg
