#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace vg {

/// A few threads beside the main one, for work that splits into parts which touch nothing in common: the glyphs
/// that new texts bring, say. The caller works too, and gets its answer only once every part is done, so the work may
/// use what lives on the caller's stack. Where a part begins and ends depends on the count and the grain alone, never
/// on the threads, so that results gathered part by part come out the same on every machine.
class Workers final {
public:
    /// The threads of a machine that has them, one core left to the rest of the system and at most three in all: a
    /// frame's parts are short, and a thread woken for them comes late and finds its caches cold, so that more of them
    /// cost more processor time than they save waiting.
    static int DefaultThreads();

    /// `threads` counts the caller: 1 runs everything on it.
    explicit Workers(int threads = DefaultThreads());
    Workers(const Workers&) = delete;
    ~Workers();

    int Threads() const { return static_cast<int>(_threads.size()) + 1; }
    /// Ends the threads and starts `threads` anew, counting the caller. Not while parts run.
    void SetThreads(int threads);
    /// How many times a thread has woken so far, over all of them, whether or not a part was left for it: a frame's
    /// cost in handing work out.
    std::size_t Wakes() const { return _wakes.load(std::memory_order_relaxed); }

    /// How many parts `ForEachPart` cuts `count` items into.
    static std::size_t PartCount(std::size_t count, std::size_t grain) {
        return count == 0 ? 0 : (count + std::max<std::size_t>(grain, 1) - 1) / std::max<std::size_t>(grain, 1);
    }

    /// Calls `work(part, begin, end)` for each run of at most `grain` items of `[0, count)`, on all threads, and
    /// returns when all are done. The first error thrown is thrown again here, once the other parts have ended.
    /// Called from inside a part, it runs its own parts there, one after the other.
    template <class Work> void ForEachPart(std::size_t count, std::size_t grain, const Work& work) {
        grain = std::max<std::size_t>(grain, 1);
        const std::size_t parts = PartCount(count, grain);
        const auto run = [&](std::size_t part) { work(part, part * grain, std::min(count, (part + 1) * grain)); };
        if (parts <= 1 || _threads.empty() || _insidePart) {
            for (std::size_t part = 0; part < parts; ++part) run(part);
            return;
        }
        using Runner = decltype(run);
        Run({parts, [](const void* runner, std::size_t part) { (*static_cast<const Runner*>(runner))(part); }, &run});
    }

    /// Like `ForEachPart`, for work that needs no part number: `work(index)` for each item.
    template <class Work> void ForEach(std::size_t count, std::size_t grain, const Work& work) {
        ForEachPart(count, grain, [&work](std::size_t, std::size_t begin, std::size_t end) {
            for (std::size_t index = begin; index < end; ++index) work(index);
        });
    }

private:
    struct Job {
        std::size_t parts;
        void (*call)(const void* run, std::size_t part);
        const void* run;
    };

    void Run(const Job& job);
    void StartThreads(int threads);
    void StopThreads();
    void Serve();
    /// Takes parts of the current job until none is left.
    void Help(const Job& job);
    /// Whether a thread woken as `part` is taken would still find parts of the job left.
    [[nodiscard]] bool IsWorthWaking(const Job& job, std::size_t part) const;

    /// The parts that each thread at work takes, of a job of many, while one more wakes.
    static constexpr std::size_t LatePartsPerThread = 2;

    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake;
    const Job* _job = nullptr;
    /// Counts the jobs handed out.
    std::size_t _generation = 0;
    bool _stopping = false;
    std::atomic<std::size_t> _nextPart{0};
    std::atomic<std::size_t> _partsDone{0};
    std::atomic<int> _helpersInside{0};
    std::atomic<std::size_t> _wakes{0};
    std::exception_ptr _error;
    std::mutex _errorMutex;
    static thread_local bool _insidePart;
};

} // namespace vg
