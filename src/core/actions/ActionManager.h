#pragma once

#include "core/actions/IAction.h"

#include <map>
#include <memory>

namespace vg {

/// Runs steps one at a time: lowest priority value first, and among equals in the order they were added.
class ActionManager final {
public:
    void AddAction(std::unique_ptr<IAction> action);
    /// Call once a frame. Starts at most one step.
    void ProcessQueue();
    /// Drops the waiting steps. The running one is left to finish.
    void ClearAllActions() { _waiting.clear(); }
    bool HasPendingActions() const { return _current || !_waiting.empty(); }
    /// A step has started and not yet reported that it is complete.
    bool IsRunning() const { return _current && !_current->IsComplete(); }

private:
    using Waiting = std::multimap<int, std::unique_ptr<IAction>>;
    Waiting _waiting;
    /// The entry of the last step started, kept for the next one to be queued.
    Waiting::node_type _spare;
    std::unique_ptr<IAction> _current;
};

} // namespace vg
