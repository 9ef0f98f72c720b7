#pragma once

#include "base/tasks/TaskFrame.h"

#include <type_traits>
#include <utility>

namespace vg {

template <class T = void> class Task;
template <class T = void> class TaskSource;

/// A result that may not be there yet. It owns nothing; any number of tasks can await it, before or after it
/// completes. When whatever should complete it is destroyed, its waiters are cancelled.
template <class T = void> class Future {
public:
    /// An empty `Future<>` counts as completed.
    Future() = default;

    bool IsPending() const { return _outcome && _outcome->IsPending(); }
    bool IsCompleted() const { return !_outcome || _outcome->IsCompleted(); }

    /// Only once completed. Throws what the task threw.
    T Result() const {
        if (_outcome) _outcome->RethrowError();
        if constexpr (!std::is_void_v<T>) return Value();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> waiter) const {
        return waiter.promise().SuspendOn(_outcome);
    }
    T await_resume() const { return Result(); }

private:
    friend Task<T>;
    friend TaskSource<T>;

    explicit Future(std::shared_ptr<detail::Completion> outcome) : _outcome(std::move(outcome)) {}

    /// What can't be copied goes to the first who asks.
    auto Value() const {
        auto& value = static_cast<detail::Outcome<T>&>(*_outcome).value;
        if constexpr (std::is_copy_constructible_v<T>)
            return *value;
        else
            return std::move(*value);
    }

    std::shared_ptr<detail::Completion> _outcome;
};

namespace detail {

template <class T> struct Returns : TaskFrame {
    void return_value(T value) { static_cast<Outcome<T>&>(*_result).value.emplace(std::move(value)); }
};
template <> struct Returns<void> : TaskFrame {
    void return_void() {}
};

} // namespace detail

/// A coroutine on the main thread. It runs up to its first wait inside the call, and this object owns it: await it,
/// or hand it to a `TaskScope`. Destroying it cancels it, which runs the destructors of its locals and nothing else.
template <class T> class [[nodiscard]] Task {
public:
    struct promise_type final : detail::Returns<T> {
        Task get_return_object() {
            this->_handle = std::coroutine_handle<promise_type>::from_promise(*this);
            this->_result = detail::MakeOutcome<T>();
            return Task(this, this->_result);
        }
    };

    /// An empty `Task<>` counts as completed, so a function with nothing to wait for can `return {}`.
    Task() = default;
    /// Lets a function that only passes a future on do without being a coroutine.
    Task(Future<T> future) : _future(std::move(future)) {}

    bool IsPending() const { return _future.IsPending(); }
    bool IsCompleted() const { return _future.IsCompleted(); }
    T Result() const { return _future.Result(); }
    Future<T> GetFuture() const { return _future; }

    /// Waits without taking the task over.
    Future<T> operator co_await() const& { return _future; }
    auto operator co_await() && { return Awaiter{std::move(*this)}; }

    /// For the owners of tasks: `TaskScope` and the combinators.
    detail::OwnedFrame& Frame() { return _frame; }

private:
    struct Awaiter {
        Task task;

        bool await_ready() const noexcept { return false; }
        template <class Promise> bool await_suspend(std::coroutine_handle<Promise> waiter) {
            if (task._frame) task._frame->SetOwner(&waiter.promise());
            return task._future.await_suspend(waiter);
        }
        T await_resume() const { return task.Result(); }
    };

    Task(detail::TaskFrame* frame, std::shared_ptr<detail::Completion> result)
        : _future(std::move(result)), _frame(frame) {}

    Future<T> _future;
    detail::OwnedFrame _frame;
};

/// Completes a future by hand. Copies share it; when the last one goes without completing, the waiters are cancelled.
template <class T> class TaskSource {
public:
    TaskSource() : _outcome(detail::MakeOutcome<T>()) { ++_outcome->sourceCount; }
    TaskSource(const TaskSource& other) : _outcome(other._outcome) { ++_outcome->sourceCount; }
    TaskSource& operator=(TaskSource other) {
        _outcome.swap(other._outcome);
        return *this;
    }
    ~TaskSource() {
        if (--_outcome->sourceCount == 0) _outcome->Cancel();
    }

    bool IsPending() const { return _outcome->IsPending(); }
    Future<T> GetFuture() const { return Future<T>(_outcome); }
    Future<T> operator co_await() const { return GetFuture(); }

    /// Resumes the waiters inside the call. A second completion is ignored, and gives false.
    template <class... Value> bool Complete(Value&&... value) const {
        if (!IsPending()) return false;
        const auto outcome = _outcome; // A waiter may destroy this source.
        if constexpr (!std::is_void_v<T>) outcome->value.emplace(std::forward<Value>(value)...);
        outcome->Complete();
        return true;
    }

    bool Fail(std::exception_ptr error) const {
        if (!IsPending()) return false;
        const auto outcome = _outcome;
        outcome->error = std::move(error);
        outcome->Complete();
        return true;
    }

private:
    std::shared_ptr<detail::Outcome<T>> _outcome;
};

template <class T> inline constexpr bool IsTask = false;
template <class T> inline constexpr bool IsTask<Task<T>> = true;

} // namespace vg
