/*
 * Combines several tasks into one. WhenAll owns its tasks and awaits them in turn, while WhenAny
 * spawns each in a scope and lets them share one source, which keeps only the first outcome. The
 * timeout is such a race against a delay.
 */
#include "base/tasks/When.h"

#include "base/tasks/Scheduler.h"

namespace vg {
namespace {

/// Makes the awaiting task the owner of all of `tasks`, without waiting.
struct OwnAll : std::suspend_always {
    std::vector<Task<>>& tasks;

    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> owner) {
        for (Task<>& task : tasks)
            if (task.Frame()) task.Frame()->SetOwner(&owner.promise());
        return false;
    }
};

Task<> ReportWhenDone(Task<> task, int index, TaskSource<int> winner) {
    try {
        co_await std::move(task);
    } catch (...) {
        // A failure too late for the race is thrown on and ends in this task's own result. After
        // one that won, the Complete below does nothing.
        if (!winner.Fail(std::current_exception())) throw;
    }
    winner.Complete(index);
}

// The task has index 0 and the delay 1, so a delay that wins gives false.
Task<bool> FirstWon(Task<int> race) { co_return co_await std::move(race) == 0; }

} // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    co_await OwnAll{{}, tasks};
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

Task<int> WhenAny(TaskScope& scope, std::vector<Task<>> tasks) {
    const TaskSource<int> winner;
    for (int index = 0; Task<> & task : tasks) scope.Spawn(ReportWhenDone(std::move(task), index++, winner));
    return winner.GetFuture();
}

Task<bool> WithTimeout(TaskScope& scope, Task<> task, float seconds) {
    return FirstWon(WhenAny(scope, std::move(task), scope.GetScheduler().DelayUnscaled(seconds)));
}

} // namespace vg
