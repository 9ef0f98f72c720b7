/*
 * Keeps the list of running timelines, advances the unpaused ones by scaled or unscaled frame
 * time, then drops those that have ended or have become steps, which their sequence holds from
 * then on.
 */
#include "engine/tween/TweenService.h"

#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenTimeline.h"

namespace vg {
namespace {

bool RunsByItself(const TweenTimeline& timeline) { return timeline.IsAlive() && !timeline.settings.isStep; }

} // namespace

TweenService& TweenService::Of(const Node& node) { return node.Services().Get<TweenService>(); }

void TweenService::Tick() {
    ForEach([&clock = _deps.scheduler](TweenTimeline& timeline) {
        if (timeline.settings.paused) return;
        const float seconds = timeline.settings.unscaled ? clock.UnscaledDeltaTime() : clock.DeltaTime();
        // A timeline whose update fails is stopped, or it could fail again every frame.
        if (!RunLogged("TWEEN", [&] { timeline.Advance(seconds); })) timeline.Stop();
    });

    // They are freed only once the list is whole again, since what their callbacks hold may start or stop tweens.
    for (auto& timeline : _timelines)
        if (!RunsByItself(*timeline)) _ended.push_back(std::move(timeline));
    std::erase(_timelines, nullptr);
    _ended.clear();
}

Tween TweenService::Start(std::shared_ptr<TweenTimeline> timeline) {
    return Tween(_timelines.emplace_back(std::move(timeline)));
}

void TweenService::ForEach(const std::function<void(TweenTimeline&)>& visit) {
    // The count is taken first and access goes by index, because a visitor that starts a tween may
    // make the list reallocate.
    for (std::size_t i = 0, count = _timelines.size(); i < count; ++i)
        if (RunsByItself(*_timelines[i])) visit(*_timelines[i]);
}

} // namespace vg
