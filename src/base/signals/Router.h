#pragma once

#include "base/Subscription.h"
#include "base/TypeId.h"
#include "base/tasks/Task.h"

#include <functional>

namespace vg {

class Scheduler;

/// Carries typed messages between features that don't know each other. Handlers run inside the publish call, in the
/// order they subscribed. A handler may return a `Task<>`, which then lives as long as its subscription.
class Router final {
public:
    explicit Router(Scheduler& scheduler);
    ~Router();

    template <class Message, class Callback> Subscription Subscribe(Callback callback) {
        return Add(TypeIdOf<Message>(), [callback = std::move(callback)](const void* erased) mutable -> Task<> {
            const auto& message = *static_cast<const Message*>(erased);
            if constexpr (IsTask<decltype(detail::CallWithOptional(callback, message))>) {
                return detail::CallWithOptional(callback, message);
            } else {
                detail::CallWithOptional(callback, message);
                return {};
            }
        });
    }
    template <class Message> Subscription Subscribe(auto* object, auto method) {
        return Subscribe<Message>(detail::BindMethod(object, method));
    }

    /// A handler's failure is logged.
    template <class Message> void Publish(const Message& message) { Deliver(TypeIdOf<Message>(), &message, nullptr); }

    /// Completes when every handler has, and throws the first failure.
    template <class Message> Task<> PublishAsync(const Message& message) {
        std::vector<Future<>> handlers;
        Deliver(TypeIdOf<Message>(), &message, &handlers);
        return WaitForAll(std::move(handlers));
    }

private:
    struct Routes;

    Subscription Add(TypeId type, std::function<Task<>(const void*)> handler);
    void Deliver(TypeId type, const void* message, std::vector<Future<>>* results);
    static Task<> WaitForAll(std::vector<Future<>> handlers);

    Scheduler& _scheduler;
    std::unique_ptr<Routes> _routes;
};

} // namespace vg
