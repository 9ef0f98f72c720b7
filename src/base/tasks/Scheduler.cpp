#include "base/tasks/Scheduler.h"

#include "base/containers/SpareBlocks.h"

#include <algorithm>
#include <future>

namespace vg {
namespace {

/// Frame times are rounded floats; without this, 60 sixtieths would fall just short of a second.
constexpr double TimerTolerance = 1e-5;

/// Moves the matching items out, so that acting on them can't disturb the list. Some go in nearly every frame, so the
/// list they go to takes recycled memory.
template <class T> std::vector<T, SpareBlocks::Allocator<T>> Extract(std::vector<T>& items, const auto& matches) {
    std::vector<T, SpareBlocks::Allocator<T>> extracted;
    auto kept = items.begin();
    for (T& item : items) {
        if (matches(item))
            extracted.push_back(std::move(item));
        else
            std::swap(*kept++, item);
    }
    items.erase(kept, items.end());
    return extracted;
}

} // namespace

struct Scheduler::Spawned {
    std::shared_ptr<void> keepAlive; // First, so that it outlives the frame.
    detail::OwnedFrame frame;
    const void* scope;
};

struct Scheduler::Timer {
    const double* clock;
    double due;
    std::int64_t startFrame;
    TaskSource<> source;
};

struct Scheduler::Job {
    std::future<void> work;
    std::function<void(std::exception_ptr)> done;
    std::int64_t startFrame;
};

Scheduler::Scheduler(Background background) : _background(background) {}

Scheduler::~Scheduler() {
    while (DestroyTasksIf([](const Spawned&) { return true; })) {
    }
}

void Scheduler::BeginFrame(float realDeltaTime) {
    ++_frameCount;
    _unscaledDeltaTime = realDeltaTime;
    _deltaTime = realDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
}

void Scheduler::ResumeWaiters() {
    CompleteJobs(false);
    const auto isDue = [this](const Timer& timer) {
        return timer.startFrame < _frameCount && *timer.clock >= timer.due - TimerTolerance;
    };
    for (const Timer& timer : Extract(_timers, isDue)) timer.source.Complete();
}

void Scheduler::EndFrame() {
    // Destroying one task cancels those that wait for it, hence the loop.
    while (DestroyTasksIf([](const Spawned& task) { return task.frame->IsOver(); })) {
    }
}

void Scheduler::Step(float realDeltaTime) {
    BeginFrame(realDeltaTime);
    ResumeWaiters();
    EndFrame();
}

Future<> Scheduler::NextFrame() { return StartTimer(_unscaledTime, 0); }
Future<> Scheduler::Delay(float seconds) { return seconds > 0 ? StartTimer(_time, seconds) : Future<>{}; }
Future<> Scheduler::DelayUnscaled(float seconds) {
    return seconds > 0 ? StartTimer(_unscaledTime, seconds) : Future<>{};
}

Future<> Scheduler::StartTimer(const double& clock, float seconds) {
    _timers.push_back({&clock, clock + seconds, _frameCount, {}});
    return _timers.back().source.GetFuture();
}

Task<> Scheduler::WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

void Scheduler::Submit(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    const auto policy = _background == Background::Threads ? std::launch::async : std::launch::deferred;
    _jobs.push_back({std::async(policy, std::move(work)), std::move(done), _frameCount});
}

void Scheduler::FinishBackgroundWork() {
    while (!_jobs.empty()) CompleteJobs(true);
}

void Scheduler::CompleteJobs(bool wait) {
    const auto isReady = [&](const Job& job) {
        return wait || (job.startFrame < _frameCount &&
                        job.work.wait_for(std::chrono::seconds(0)) != std::future_status::timeout);
    };
    // One at a time: a waiter may itself call FinishBackgroundWork, and must then find all that is unfinished.
    for (auto next = std::ranges::find_if(_jobs, isReady); next != _jobs.end();
         next = std::ranges::find_if(_jobs, isReady)) {
        Job job = std::move(*next);
        _jobs.erase(next);
        std::exception_ptr error;
        try {
            job.work.get();
        } catch (...) {
            error = std::current_exception();
        }
        job.done(error);
    }
}

std::size_t Scheduler::TaskCount() const { return _tasks.size(); }

void Scheduler::Adopt(detail::OwnedFrame frame, const void* scope, std::shared_ptr<void> keepAlive) {
    _tasks.push_back({std::move(keepAlive), std::move(frame), scope});
}

void Scheduler::DestroyTasksOf(const void* scope) {
    while (DestroyTasksIf([scope](const Spawned& task) { return task.scope == scope; })) {
    }
}

bool Scheduler::DestroyTasksIf(const std::function<bool(const Spawned&)>& condition) {
    auto doomed = Extract(_tasks, condition);
    // Newest first, and every frame before any handler: a guard may refer to what an older task keeps alive.
    for (auto task = doomed.rbegin(); task != doomed.rend(); ++task) task->frame.reset();
    return !doomed.empty();
}

} // namespace vg
