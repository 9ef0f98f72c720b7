#include "base/tasks/Workers.h"

namespace vg {

thread_local bool Workers::_insidePart = false;

int Workers::DefaultThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 3);
}

Workers::Workers(int threads) { StartThreads(threads); }

Workers::~Workers() { StopThreads(); }

void Workers::SetThreads(int threads) {
    StopThreads();
    StartThreads(threads);
}

void Workers::StartThreads(int threads) {
    _stopping = false;
    for (int thread = 1; thread < threads; ++thread) _threads.emplace_back([this] { Serve(); });
}

void Workers::StopThreads() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
    _threads.clear();
}

void Workers::Run(const Job& job) {
    _nextPart.store(0, std::memory_order_relaxed);
    _partsDone.store(0, std::memory_order_relaxed);
    {
        const std::scoped_lock lock(_mutex);
        _job = &job;
        ++_generation;
    }
    Help(job);
    // The last parts may still run elsewhere; then no helper may still hold the job when it goes. Waiting asleep, the
    // thread leaves its core to those parts.
    for (std::size_t done; (done = _partsDone.load(std::memory_order_acquire)) < job.parts;)
        _partsDone.wait(done, std::memory_order_acquire);
    {
        const std::scoped_lock lock(_mutex);
        _job = nullptr;
    }
    for (int inside; (inside = _helpersInside.load(std::memory_order_acquire)) != 0;)
        _helpersInside.wait(inside, std::memory_order_acquire);
    if (std::exception_ptr error = std::exchange(_error, nullptr)) std::rethrow_exception(error);
}

void Workers::Serve() {
    // A thread that has helped sleeps at once. Waiting awake for the next job of the frame made no frame shorter, and
    // on a crowded battle it kept every core busy between jobs, a third of the program's processor time.
    // Every wake is counted, also one that comes after the job it was meant for has ended, which costs as much.
    std::size_t seen = 0;
    for (;;) {
        const Job* job = nullptr;
        {
            std::unique_lock lock(_mutex);
            while (!_stopping && !(_job && _generation != seen)) {
                _wake.wait(lock);
                if (!_stopping) _wakes.fetch_add(1, std::memory_order_relaxed);
            }
            if (_stopping) return;
            seen = _generation;
            job = _job;
            _helpersInside.fetch_add(1, std::memory_order_acq_rel);
        }
        Help(*job);
        if (_helpersInside.fetch_sub(1, std::memory_order_acq_rel) == 1) _helpersInside.notify_all();
    }
}

// Each thread that takes its first part of a job, the caller too, wakes one more while parts are left for it. A job
// done before a helper is up wakes no more than one, and only a long one has them all: waking every thread for each job
// cost a crowded frame more than its parts gained. A job of more parts than threads has short ones, and a thread woken
// for it comes while those at work take a part or two each: it is woken only while that leaves it some.
void Workers::Help(const Job& job) {
    _insidePart = true;
    bool wokeNext = false;
    for (std::size_t part; (part = _nextPart.fetch_add(1, std::memory_order_relaxed)) < job.parts;) {
        if (!std::exchange(wokeNext, true) && IsWorthWaking(job, part)) _wake.notify_one();
        try {
            job.call(job.run, part);
        } catch (...) {
            const std::scoped_lock lock(_errorMutex);
            if (!_error) _error = std::current_exception();
        }
        if (_partsDone.fetch_add(1, std::memory_order_acq_rel) + 1 == job.parts) _partsDone.notify_all();
    }
    _insidePart = false;
}

bool Workers::IsWorthWaking(const Job& job, std::size_t part) const {
    const std::size_t left = job.parts - part - 1;
    if (job.parts <= static_cast<std::size_t>(Threads())) return left > 0;
    const auto atWork = static_cast<std::size_t>(_helpersInside.load(std::memory_order_relaxed)) + 1;
    return left > LatePartsPerThread * atWork;
}

} // namespace vg
