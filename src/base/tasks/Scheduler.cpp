#include "base/tasks/Scheduler.h"

#include "base/containers/SpareBlocks.h"

#include <algorithm>
#include <atomic>
#include <semaphore>
#include <thread>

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

/// One job's room, kept for the next once its work is done. On threads, each job has its own thread, which waits for
/// the next work given to it, so that a job costs no thread and no allocation once as many have run at once before.
struct Scheduler::Job {
    alignas(std::max_align_t) std::byte room[JobRoom];
    /// In the room, from the job's start until it has finished; none while the job waits for work.
    detail::BackgroundJob* body = nullptr;
    std::exception_ptr error;
    std::int64_t startFrame = 0;
    std::atomic<bool> isDone = false;
    std::atomic<bool> hasWork = false;
    std::atomic<bool> isStopping = false;
    std::counting_semaphore<2> wake{0};
    std::thread thread;

    explicit Job(Background background) {
        if (background == Background::Threads) thread = std::thread([this] { Serve(); });
    }
    Job(const Job&) = delete;
    /// Work that has begun is finished first; work that never ran is dropped, and so are its waiters.
    ~Job() {
        if (thread.joinable()) {
            isStopping = true;
            wake.release();
            thread.join();
        }
        if (body) body->~BackgroundJob();
    }

    void Run() {
        try {
            body->Run();
        } catch (...) {
            error = std::current_exception();
        }
        isDone.store(true, std::memory_order_release);
        isDone.notify_all();
    }

    void Serve() {
        do {
            wake.acquire();
            if (hasWork.exchange(false, std::memory_order_acquire)) Run();
        } while (!isStopping);
    }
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

Scheduler::Job& Scheduler::TakeJob() {
    const auto idle = std::ranges::find_if(_jobs, [](const auto& job) { return !job->body; });
    if (idle != _jobs.end()) return **idle;
    return *_jobs.emplace_back(std::make_unique<Job>(_background));
}

void* Scheduler::RoomOf(Job& job) { return job.room; }

void Scheduler::Start(Job& job, detail::BackgroundJob& body) {
    job.body = &body;
    job.startFrame = _frameCount;
    job.isDone.store(false, std::memory_order_relaxed);
    _running.push_back(&job);
    if (job.thread.joinable()) {
        job.hasWork.store(true, std::memory_order_release);
        job.wake.release();
    }
}

void Scheduler::FinishBackgroundWork() {
    while (!_running.empty()) CompleteJobs(true);
}

void Scheduler::CompleteJobs(bool wait) {
    const bool deferred = _background == Background::NextFrame;
    const auto isReady = [&](const Job* job) {
        return wait || (job->startFrame < _frameCount && (deferred || job->isDone.load(std::memory_order_acquire)));
    };
    // One at a time: a waiter may itself call FinishBackgroundWork, and must then find all that is unfinished.
    for (auto next = std::ranges::find_if(_running, isReady); next != _running.end();
         next = std::ranges::find_if(_running, isReady)) {
        Job& job = **next;
        _running.erase(next);
        if (deferred)
            job.Run();
        else
            job.isDone.wait(false, std::memory_order_acquire);
        // The room is free for the next job only once the waiters have been told, since they may start one.
        const struct Freed {
            Job& job;
            ~Freed() {
                job.body->~BackgroundJob();
                job.body = nullptr;
            }
        } freed{job};
        job.body->Finish(std::exchange(job.error, nullptr));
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
