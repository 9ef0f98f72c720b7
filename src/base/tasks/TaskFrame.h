#pragma once

#include "base/Lifetime.h"
#include "base/containers/SmallVector.h"
#include "base/containers/SpareBlocks.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

/// The machinery under Task.h that does not depend on the type of the result.
namespace vg::detail {

class TaskFrame;

/// How a task or a source ended, and who waits for that.
class Completion {
public:
    Completion() = default;
    Completion(const Completion&) = delete;
    ~Completion() { ReportUnseenError(); }

    bool IsPending() const { return _state == State::Pending; }
    bool IsCompleted() const { return _state == State::Completed; }

    /// Resumes the waiters inside the call. The caller keeps this object alive meanwhile.
    void Complete();
    /// It will never complete, so neither will its waiters.
    void Cancel();

    void RethrowError();
    void ReportUnseenError();

    std::exception_ptr error;
    int sourceCount = 0;

private:
    friend TaskFrame;
    enum class State { Pending, Completed, Cancelled };

    TaskFrame* TakeWaiter();

    SmallVector<TaskFrame*, 2> _waiters;
    State _state = State::Pending;
    bool _errorSeen = false;
};

template <class T> struct Outcome final : Completion {
    std::optional<T> value;
};
template <> struct Outcome<void> final : Completion {};

/// Outcomes come and go with every wait, on the main thread, so their memory is recycled.
template <class T> std::shared_ptr<Outcome<T>> MakeOutcome() {
    return std::allocate_shared<Outcome<T>>(SpareBlocks::Allocator<Outcome<T>>{});
}

/// The state of one coroutine. It has exactly one owner: a `Task`, or the scheduler once the task is spawned.
class TaskFrame {
public:
    struct FinalAwaiter : std::suspend_always {
        template <class Promise> void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            handle.promise().Finish();
        }
    };
    struct Releaser {
        void operator()(TaskFrame* frame) const { frame->Release(); }
    };

    // Tasks come and go all the time, on the main thread, so their frames are recycled.
    static void* operator new(std::size_t bytes) { return SpareBlocks::Take(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { SpareBlocks::Give(frame, bytes); }

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { _result->error = std::current_exception(); }

    /// False when the coroutine can carry on at once. The frame may be gone when this returns true.
    bool SuspendOn(const std::shared_ptr<Completion>& completion);

    /// From now on the task stops whenever its owner does.
    void SetOwner(const TaskFrame* parent) { _parent = parent; }
    void SetOwner(std::shared_ptr<const Lifetime> lifetime) { _lifetime = std::move(lifetime); }

    bool IsCancelled() const;
    bool IsOver() const { return !_result->IsPending() || IsCancelled(); }

protected:
    ~TaskFrame();

    std::coroutine_handle<> _handle;
    std::shared_ptr<Completion> _result;

private:
    friend Completion;

    void Resume();
    void Cancel();
    void Finish();
    void Release();

    std::shared_ptr<Completion> _awaited;
    std::shared_ptr<const Lifetime> _lifetime;
    const TaskFrame* _parent = nullptr;
    bool _running = true;
    bool _cancelled = false;
    /// Released while on the stack: it frees itself at its next wait.
    bool _orphaned = false;
};

using OwnedFrame = std::unique_ptr<TaskFrame, TaskFrame::Releaser>;

} // namespace vg::detail
