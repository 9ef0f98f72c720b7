#pragma once

#include "engine/tween/Tween.h"

namespace vg {

class Node;
class Scheduler;

/// Owns the running tweens and moves them on. Game code goes through `Tweens`, which finds this service by the node.
class TweenService final {
public:
    struct Deps {
        Scheduler& scheduler;
    };
    explicit TweenService(Deps deps) : _deps(deps) {}

    static TweenService& Of(const Node& node);

    /// Once a frame. Tweens move in the order they were started; one started during the tick waits for the next.
    void Tick();

    Tween Start(std::shared_ptr<TweenTimeline> timeline);
    /// Visits the tweens that are alive and not steps of a sequence. The visitor may start and stop tweens.
    void ForEach(const std::function<void(TweenTimeline&)>& visit);
    std::size_t Count() const { return _timelines.size(); }

private:
    Deps _deps;
    std::vector<std::shared_ptr<TweenTimeline>> _timelines;
    std::vector<std::shared_ptr<TweenTimeline>> _ended; ///< Only during `Tick`; kept for its room.
};

} // namespace vg
