#pragma once

#include "base/containers/SpareBlocks.h"
#include "base/math/Curve.h"
#include "engine/tween/Tween.h"

#include <limits>
#include <memory>

namespace vg {

class Node;

/// What a `Tween` refers to. It turns time into progress, through delay, loops and ease; subclasses show the progress.
/// Whoever calls it holds a reference meanwhile, since any callback may stop it.
class TweenTimeline {
public:
    static constexpr int Endless = std::numeric_limits<int>::max();
    static constexpr double PastTheEnd = std::numeric_limits<double>::infinity();

    /// The property that a punch has borrowed, and will put back.
    enum class Borrowed { Nothing, Position, Rotation, Scale };

    struct Settings {
        Ease ease = Ease::Linear;
        Curve curve; ///< Used in place of `ease` when it has keys.
        float delay = 0;
        int cycles = 1;
        LoopMode loopMode = LoopMode::Restart;
        bool unscaled = false;
        bool paused = false;
        /// Its sequence moves it on, and may play it again.
        bool isStep = false;
        std::function<void()> onComplete;
    };

    TweenTimeline(Node& target, float cycleSeconds);
    TweenTimeline(const TweenTimeline&) = delete;
    virtual ~TweenTimeline() = default;

    /// Null once it is destroyed.
    Node* Target() const { return _target.Get(); }
    bool IsAlive() const { return !_ended && _target; }
    double TotalSeconds() const { return settings.delay + static_cast<double>(_cycleSeconds) * settings.cycles; }
    Future<> Done();

    void Advance(float seconds) { Seek(_time + seconds); }
    /// Shows the tween as it is that long after its start; a negative time rewinds it.
    void Seek(double time);
    void Complete();
    void Stop();
    virtual void StopIf(const std::function<bool(const TweenTimeline&)>& condition);
    virtual Borrowed Borrows() const { return Borrowed::Nothing; }

    Settings settings;

protected:
    float CycleSeconds() const { return _cycleSeconds; }
    void SetCycleSeconds(float seconds) { _cycleSeconds = seconds; }

    /// Once, when the delay is over.
    virtual void Begin() {}
    /// 0 is the start and 1 the end; eases and incremental loops go beyond.
    virtual void Show(float /*progress*/) {}
    /// Before a cycle that starts from the beginning again.
    virtual void Rewind() {}
    virtual void OnStopped() {}

private:
    void EnterCycle(int cycle);
    float Progress(int cycle, float fraction) const;
    void Finish();
    void ResumeWaiters();

    Handle<Node> _target;
    float _cycleSeconds;
    double _time = 0;
    int _cycle = 0;
    bool _begun = false;
    bool _atStart = true;
    bool _atEnd = false;
    bool _ended = false;
    std::optional<TaskSource<>> _done;
};

/// Battles start tweens by the hundred, each for a moment: their memory is used again rather than asked for anew.
template <class Timeline, class... Args> std::shared_ptr<Timeline> MakeTimeline(Args&&... args) {
    return std::allocate_shared<Timeline>(SpareBlocks::Allocator<Timeline>(), std::forward<Args>(args)...);
}

} // namespace vg
