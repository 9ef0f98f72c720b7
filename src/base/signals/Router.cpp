/*
 * Delivers a type-erased message to the handlers stored under its type. Each subscription owns a
 * Route, which holds the handler and, once needed, the scope for its unfinished tasks. Deliver
 * runs the handlers through SlotList::Visit and collects their futures if the caller wants to
 * wait.
 */
#include "base/signals/Router.h"

#include "base/signals/SlotList.h"
#include "base/tasks/TaskScope.h"

#include <unordered_map>

namespace vg {
namespace {

struct Route final : detail::Slot {
    std::function<Task<>(const void*)> handler;
    std::optional<TaskScope> tasks;

    Future<> Run(const void* message, Scheduler& scheduler) {
        Task<> task = handler(message);
        // A task that finished within the call needs no scope; the first pending one creates it,
        // and later ones share it.
        if (!task.IsPending()) return task.GetFuture();
        if (!tasks) tasks.emplace(scheduler, owner);
        return tasks->Spawn(std::move(task));
    }
};

Future<> Failed(std::exception_ptr error) {
    const TaskSource<> source;
    source.Fail(std::move(error));
    return source.GetFuture();
}

} // namespace

struct Router::Routes : std::unordered_map<TypeId, detail::SlotList> {};

Router::Router(Scheduler& scheduler) : _scheduler(scheduler), _routes(std::make_unique<Routes>()) {}
Router::~Router() = default;

Subscription Router::Add(TypeId type, std::function<Task<>(const void*)> handler) {
    auto route = std::make_shared<Route>();
    route->handler = std::move(handler);
    return (*_routes)[type].Add(std::move(route));
}

void Router::Deliver(TypeId type, const void* message, std::vector<Future<>>* results) {
    const auto routes = _routes->find(type);
    if (routes == _routes->end()) return;
    routes->second.Visit([&](detail::Slot& slot) {
        Future<> result;
        try {
            result = static_cast<Route&>(slot).Run(message, _scheduler);
        } catch (...) {
            // Caught before Visit can log it, so the failure keeps its handler's place among the
            // results.
            result = Failed(std::current_exception());
        }
        if (results) results->push_back(std::move(result));
    });
}

Task<> Router::WaitForAll(std::vector<Future<>> handlers) {
    // Awaits in subscription order, so the failure thrown is that of the earliest subscriber, not
    // the earliest in time.
    for (const Future<>& handler : handlers) co_await handler;
}

} // namespace vg
