#include "base/tasks/TaskScope.h"

#include "base/Error.h"
#include "base/tasks/Scheduler.h"

namespace vg {

TaskScope::TaskScope(Scheduler& scheduler, std::shared_ptr<const Lifetime> parent) {
    AttachTo(scheduler, std::move(parent));
}

TaskScope::~TaskScope() {
    End();
    if (_hasSpawned) _scheduler->DestroyTasksOf(this);
}

void TaskScope::AttachTo(Scheduler& scheduler, std::shared_ptr<const Lifetime> parent) {
    _scheduler = &scheduler;
    _hasParent = parent != nullptr;
    _lifetime->parent = std::move(parent);
}

void TaskScope::Keep(Subscription subscription) {
    // Dead ones are dropped only when the list would grow, which keeps this cheap for views that are bound again and
    // again.
    if (_subscriptions.size() == _subscriptions.capacity())
        std::erase_if(_subscriptions, [](const Subscription& kept) { return !kept.IsLive(); });
    subscription.EndWith(_lifetime);
    _subscriptions.push_back(std::move(subscription));
}

void TaskScope::CancelTasks() {
    // Only tasks hold the flag besides this, so with none left there is nothing to cancel, and the next ones can share
    // it: a scope that is used again and again then makes it once.
    if (_taskLifetime.use_count() == 1) return;
    if (const auto tasks = std::move(_taskLifetime)) tasks->ended = true;
}

void TaskScope::Adopt(detail::OwnedFrame frame) {
    if (!_scheduler) throw Error("A task was spawned from a constructor; wait until the object is attached");
    if (!_taskLifetime) _taskLifetime = std::make_shared<Lifetime>(Lifetime{.parent = _lifetime});
    frame->SetOwner(_taskLifetime);
    _hasSpawned = true;
    _scheduler->Adopt(std::move(frame), this, KeepAlive());
}

} // namespace vg
