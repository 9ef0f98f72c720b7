#pragma once

#include "base/tasks/TaskScope.h"

namespace vg {

/// Completes when all have, and then throws the first failure, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Gives the index of the first to complete, or throws its failure. The others run on in `scope`.
Task<int> WhenAny(TaskScope& scope, std::vector<Task<>> tasks);

/// False when `seconds` of real time pass first; the task then runs on in `scope`.
Task<bool> WithTimeout(TaskScope& scope, Task<> task, float seconds);

namespace detail {

Task<> IgnoreResult(auto awaitable) { (void)co_await std::move(awaitable); }

std::vector<Task<>> TaskList(auto... awaitables) {
    std::vector<Task<>> tasks;
    (tasks.push_back(IgnoreResult(std::move(awaitables))), ...);
    return tasks;
}

template <class T> Task<std::optional<T>> ResultIf(Task<bool> inTime, Future<T> result) {
    if (!co_await std::move(inTime)) co_return std::nullopt;
    co_return result.Result();
}

} // namespace detail

/// These two take anything that can be awaited: tasks, futures, tweens.
Task<> WhenAll(auto first, auto second, auto... rest) {
    return WhenAll(detail::TaskList(std::move(first), std::move(second), std::move(rest)...));
}
Task<int> WhenAny(TaskScope& scope, auto first, auto second, auto... rest) {
    return WhenAny(scope, detail::TaskList(std::move(first), std::move(second), std::move(rest)...));
}

/// None when time runs out.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::optional<T>> WithTimeout(TaskScope& scope, Task<T> task, float seconds) {
    const Future<T> result = task.GetFuture();
    return detail::ResultIf(WithTimeout(scope, detail::IgnoreResult(std::move(task)), seconds), result);
}

} // namespace vg
