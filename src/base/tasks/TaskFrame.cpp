/*
 * Moves coroutines between running, waiting and ended. A frame that has to wait joins the waiters
 * of a completion in SuspendOn, and completing that resumes them in order of arrival, inside the
 * call. Cancelling passes from a frame to its result and so on to those who await it, but leaves
 * destroying the frame to its owner.
 */
#include "base/tasks/TaskFrame.h"

#include "base/log/GameLogger.h"

#include <algorithm>
#include <utility>

namespace vg::detail {

void Completion::Complete() {
    if (!IsPending()) return;
    // Set before any waiter runs, so that one which completes this again from inside finds nothing
    // to do.
    _state = State::Completed;
    while (TaskFrame* waiter = TakeWaiter()) waiter->Resume();
}

void Completion::Cancel() {
    if (!IsPending()) return;
    _state = State::Cancelled;
    while (TaskFrame* waiter = TakeWaiter()) waiter->Cancel();
}

// One at a time, because a waiter that runs may destroy the ones behind it.
TaskFrame* Completion::TakeWaiter() {
    if (_waiters.empty()) return nullptr;
    TaskFrame* waiter = _waiters.front();
    _waiters.erase(_waiters.begin());
    return waiter;
}

void Completion::RethrowError() {
    if (!error) return;
    _errorSeen = true;
    std::rethrow_exception(error);
}

void Completion::ReportUnseenError() {
    if (error && !std::exchange(_errorSeen, true)) GameLogger::LogException("TASK", error);
}

TaskFrame::~TaskFrame() {
    // Otherwise the completion would later resume a destroyed frame.
    if (_awaited) {
        auto& waiters = _awaited->_waiters;
        if (auto* found = std::ranges::find(waiters, this); found != waiters.end()) waiters.erase(found);
    }
    if (_result) _result->Cancel();
}

bool TaskFrame::IsCancelled() const {
    return _cancelled || (_lifetime && _lifetime->IsEnded()) || (_parent && _parent->IsCancelled());
}

bool TaskFrame::SuspendOn(const std::shared_ptr<Completion>& completion) {
    const bool cancelled = IsCancelled();
    if (!cancelled && (!completion || completion->IsCompleted())) return false;

    _running = false;
    if (_orphaned) {
        _handle.destroy();
    } else if (cancelled || !completion->IsPending()) {
        Cancel();
    } else {
        _awaited = completion;
        completion->_waiters.push_back(this);
    }
    return true;
}

void TaskFrame::Resume() {
    _awaited.reset();
    if (IsCancelled()) return Cancel();
    _running = true;
    _handle.resume();
}

void TaskFrame::Cancel() {
    _cancelled = true;
    _result->Cancel();
}

void TaskFrame::Finish() {
    _running = false;
    // Destroying the frame, here or by a waiter that Complete resumes, frees its members, so what
    // is needed afterwards is copied first.
    const std::shared_ptr<Completion> result = _result;
    const bool spawned = _lifetime != nullptr;
    if (_orphaned) _handle.destroy();
    result->Complete();
    if (spawned) result->ReportUnseenError();
}

void TaskFrame::Release() {
    if (!_running) return _handle.destroy();
    _orphaned = true;
    // The owner may be gone before the frame reaches its next wait.
    _parent = nullptr;
    Cancel();
}

} // namespace vg::detail
