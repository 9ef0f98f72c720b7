#pragma once

#include "base/Subscription.h"
#include "base/tasks/Task.h"

namespace vg {

class Scheduler;

/// Owns tasks, subscriptions and callbacks. Ending it only marks it: none of them runs again, and the tasks are
/// destroyed at the end of the frame, so code may end its own scope and still return safely.
///
/// Behaviours and handlers are scopes themselves; a service asks for its container's in its `Deps`.
class TaskScope {
public:
    explicit TaskScope(Scheduler& scheduler, std::shared_ptr<const Lifetime> parent = nullptr);
    TaskScope(const TaskScope&) = delete;
    virtual ~TaskScope();

    /// Lets a task run on by itself. An error that nobody awaits is logged.
    template <class T> Future<T> Spawn(Task<T> task) {
        if (task.IsPending() && task.Frame()) Adopt(std::move(task.Frame()));
        return task.GetFuture();
    }

    void Keep(Subscription subscription);

    /// Makes a callback that is safe to hand out: it does nothing once this scope has ended. It drops its arguments
    /// if `callback` takes none, and spawns the task if `callback` returns one.
    template <class Callback> auto Bind(Callback callback) {
        return [scope = Handle<TaskScope>(*this), callback = std::move(callback)](auto&&... args) {
            TaskScope* owner = scope.Get();
            if (!owner) return;
            const auto keepAlive = owner->KeepAlive();
            if constexpr (IsTask<decltype(detail::CallWithOptional(callback, args...))>) {
                const Handle<TaskScope> survivor = scope; // The call may destroy this very closure.
                auto task = detail::CallWithOptional(callback, args...);
                if (survivor) survivor->Spawn(std::move(task));
            } else {
                detail::CallWithOptional(callback, args...);
            }
        };
    }
    auto Bind(auto* object, auto method) { return Bind(detail::BindMethod(object, method)); }

    /// Subscribes for as long as this scope lasts; the listener is treated as by `Bind`.
    void Listen(auto& signal, auto listener) { Keep(signal.Subscribe(Bind(std::move(listener)))); }
    void Listen(auto& signal, auto* object, auto method) { Listen(signal, detail::BindMethod(object, method)); }

    /// Cancels the tasks spawned so far. The scope stays usable.
    void CancelTasks();
    void End() {
        _isEnded = true;
        _lifetime->ended = true;
    }
    /// Asked of every behaviour in every frame, so it reads its own flags before the shared one.
    bool IsEnded() const { return _isEnded || (_hasParent && _lifetime->IsEnded()); }

    std::shared_ptr<const Lifetime> GetLifetime() const { return _lifetime; }
    Scheduler& GetScheduler() const { return *_scheduler; }

protected:
    /// For objects that learn their scheduler only after construction; they can't spawn until then.
    TaskScope() = default;
    void AttachTo(Scheduler& scheduler, std::shared_ptr<const Lifetime> parent);

    /// Held by every task and during every callback, for scopes that live only as long as those do.
    virtual std::shared_ptr<void> KeepAlive() { return nullptr; }

private:
    void Adopt(detail::OwnedFrame frame);

    Scheduler* _scheduler = nullptr;
    std::shared_ptr<Lifetime> _lifetime = std::make_shared<Lifetime>();
    std::shared_ptr<Lifetime> _taskLifetime;
    Subscriptions _subscriptions;
    bool _hasSpawned = false;
    bool _isEnded = false;
    bool _hasParent = false;
};

} // namespace vg
