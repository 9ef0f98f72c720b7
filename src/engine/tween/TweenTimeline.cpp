/*
 * Maps a timeline's clock to a cycle and an eased progress, which subclasses show. Time enters
 * through Seek, be it from a frame, an owning sequence or Complete. Callbacks on the way may stop
 * the timeline, so IsAlive is asked again between the steps.
 */
#include "engine/tween/TweenTimeline.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace vg {

TweenTimeline::TweenTimeline(Node& target, float cycleSeconds)
    : _target(target), _cycleSeconds(cycleSeconds > 0 ? cycleSeconds : 0) {}

Future<> TweenTimeline::Done() {
    if (_atEnd) return {};
    if (!_done) _done.emplace();
    return _done->GetFuture();
}

void TweenTimeline::Seek(double time) {
    // Sixty steps of a sixtieth must make a whole second.
    constexpr double Rounding = 1e-5;
    // Stored even when nothing is shown, or Advance could never count its way through the delay.
    _time = time;
    const double played = time - settings.delay;
    const bool atStart = played < 0;
    const bool atEnd = !atStart && time + Rounding >= TotalSeconds();
    // A step that is not its sequence's present one must leave the property to the step that is.
    if (!IsAlive() || (atStart && _atStart) || (atEnd && _atEnd)) return;
    _atStart = atStart;
    _atEnd = atEnd;

    if (!std::exchange(_begun, true)) Begin();
    if (atStart) {
        _cycle = 0;
        Rewind();
        return Show(0);
    }
    // With a delay of 1 and three cycles of 0.5, time 1.8 gives 1.6: cycle 1, fraction 0.6. At the
    // end, 3 is capped to cycle 2 with fraction 1. A cycle of zero length is at its end once the
    // delay is over, so it never divides.
    const double cycles = atEnd ? settings.cycles : played / _cycleSeconds;
    const int cycle = std::min(FloorToInt(cycles), settings.cycles - 1);
    EnterCycle(cycle);
    if (IsAlive()) Show(Progress(cycle, static_cast<float>(cycles - cycle)));
    if (atEnd && IsAlive()) Finish();
}

void TweenTimeline::EnterCycle(int cycle) {
    const int previous = std::exchange(_cycle, cycle);
    if (cycle <= previous || !IsAlive()) return;
    // The cycle just left is first shown at its very end, which a long frame would otherwise skip;
    // in a sequence this also runs the callbacks still due.
    Show(Progress(previous, 1));
    const bool runsBack = settings.loopMode == LoopMode::Yoyo && cycle % 2 == 1;
    if (!runsBack && IsAlive()) Rewind();
}

float TweenTimeline::Progress(int cycle, float fraction) const {
    const float eased =
        settings.curve.keys.empty() ? ApplyEase(settings.ease, fraction) : settings.curve.Evaluate(fraction);
    // For an eased 0.25, cycle 1 of a yoyo gives 0.75, and cycle 2 of an incremental loop gives
    // 2.25.
    switch (settings.loopMode) {
    case LoopMode::Yoyo: return cycle % 2 == 1 ? 1 - eased : eased;
    case LoopMode::Incremental: return static_cast<float>(cycle) + eased;
    default: return eased;
    }
}

void TweenTimeline::Complete() {
    // In the third cycle `_cycle` is 2, so the count becomes 3.
    if (settings.cycles == Endless) settings.cycles = _cycle + 1;
    Seek(PastTheEnd);
}

void TweenTimeline::Finish() {
    // A step stays alive, so that its sequence can rewind it and finish it again.
    _ended = !settings.isStep;
    if (const auto callback = settings.onComplete) RunLogged("TWEEN", callback);
    ResumeWaiters();
}

void TweenTimeline::Stop() {
    if (!IsAlive()) return;
    _ended = true;
    OnStopped();
    ResumeWaiters();
}

void TweenTimeline::StopIf(const std::function<bool(const TweenTimeline&)>& condition) {
    if (IsAlive() && condition(*this)) Stop();
}

void TweenTimeline::ResumeWaiters() {
    if (const auto done = std::exchange(_done, std::nullopt)) done->Complete();
}

} // namespace vg
