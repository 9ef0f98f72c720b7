#pragma once

#include "core/actions/IAction.h"

#include <map>
#include <memory>

namespace vg {
namespace detail {

/// Deletes the steps that were handed over, and leaves those that their owners keep.
struct StepOwner {
    bool isOwned = true;
    void operator()(IAction* action) const {
        if (isOwned) delete action;
    }
};

} // namespace detail

/// Runs steps one at a time: lowest priority value first, and among equals in the order they were added.
class ActionManager final {
public:
    void AddAction(std::unique_ptr<IAction> action);
    /// A step that its owner keeps, to queue it again once it is complete and no longer `Holds` here. It must outlast
    /// its time in the line.
    void AddAction(IAction& kept);
    /// Whether the step waits in the line or runs.
    bool Holds(const IAction& action) const;
    /// Call once a frame. Starts at most one step.
    void ProcessQueue();
    /// Drops the waiting steps. The running one is left to finish.
    void ClearAllActions() { _waiting.clear(); }
    bool HasPendingActions() const { return _current || !_waiting.empty(); }
    /// A step has started and not yet reported that it is complete.
    bool IsRunning() const { return _current && !_current->IsComplete(); }

private:
    using Step = std::unique_ptr<IAction, detail::StepOwner>;
    using Waiting = std::multimap<int, Step>;

    void Add(Step step);

    Waiting _waiting;
    /// The entry of the last step started, kept for the next one to be queued.
    Waiting::node_type _spare;
    Step _current;
};

} // namespace vg
