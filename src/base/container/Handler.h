#pragma once

#include "base/container/Resolver.h"
#include "base/tasks/TaskScope.h"

namespace vg {

/// A flow that is made for one use, such as one opening of a popup. It belongs to the container scope whose `Factory`
/// made it, and is freed with its last task or with that scope.
class Handler : public TaskScope, public std::enable_shared_from_this<Handler> {
private:
    template <class T> friend class Factory;

    std::shared_ptr<void> KeepAlive() final { return shared_from_this(); }
};

/// A `Deps` field that makes new objects of a type that needs no registration.
template <class T> class Factory {
public:
    Factory(detail::Injector injector) : _resolver(&injector.resolver) {}
    explicit Factory(Resolver& resolver) : _resolver(&resolver) {}

    /// Gives a `shared_ptr` for a handler, and a `unique_ptr` for anything else.
    template <class... Args> auto Create(Args&&... args) const {
        auto object = _resolver->Make<T>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Handler, T>) {
            const TaskScope& scope = _resolver->Get<TaskScope>();
            object->AttachTo(scope.GetScheduler(), scope.GetLifetime());
            return std::shared_ptr<T>(std::move(object));
        } else {
            return object;
        }
    }

    /// Makes a handler and runs its `Execute`. The future may be awaited or ignored.
    template <class... Args> auto Execute(Args&&... args) const {
        const std::shared_ptr<T> handler = Create();
        return handler->Spawn(handler->Execute(std::forward<Args>(args)...));
    }

    /// The same with another of its tasks: `_deps.rewards.Run(&RewardHandler::Show, items)`.
    template <class... Args> auto Run(auto method, Args&&... args) const {
        const std::shared_ptr<T> handler = Create();
        return handler->Spawn(((*handler).*method)(std::forward<Args>(args)...));
    }

private:
    Resolver* _resolver;
};

template <class T> inline constexpr bool detail::IsResolverView<Factory<T>> = true;

} // namespace vg
