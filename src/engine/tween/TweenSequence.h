#pragma once

#include "base/containers/SmallVector.h"
#include "engine/tween/TweenTimeline.h"

namespace vg {

/// A timeline of other tweens, each with its own starting time.
class TweenSequence final : public TweenTimeline {
public:
    explicit TweenSequence(Node& owner) : TweenTimeline(owner, 0) {}

    /// Takes the step over. Throws when it never ends, or is in a sequence already.
    void Insert(float start, std::shared_ptr<TweenTimeline> step);
    void Append(std::shared_ptr<TweenTimeline> step) { Insert(CycleSeconds(), std::move(step)); }
    void Join(std::shared_ptr<TweenTimeline> step) { Insert(_lastStart, std::move(step)); }

    void StopIf(const std::function<bool(const TweenTimeline&)>& condition) override;

private:
    struct Step {
        float start;
        std::shared_ptr<TweenTimeline> timeline;
    };

    void Show(float progress) override;
    void Rewind() override { SeekSteps(-1); }
    void OnStopped() override;
    void SeekSteps(double time);

    /// In order of their starts. Most sequences are a few steps, which fit inside; the room of longer ones, as
    /// sequences come and go all the time, is recycled.
    SmallVector<Step, 4> _steps;
    float _lastStart = 0;
    double _shownTime = -1;
};

} // namespace vg
