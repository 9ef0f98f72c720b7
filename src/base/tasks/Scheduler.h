#pragma once

#include "base/tasks/Task.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <new>
#include <optional>

namespace vg {
namespace detail {

/// The part of a background job that knows its work's type. It lives in the job's own room.
class BackgroundJob {
public:
    virtual ~BackgroundJob() = default;
    /// Off the main thread, or on it at the next frame.
    virtual void Run() = 0;
    /// On the main thread, with what `Run` threw, if anything.
    virtual void Finish(std::exception_ptr error) = 0;
};

template <class Work, class Result> class BackgroundWork final : public BackgroundJob {
public:
    explicit BackgroundWork(Work work) : _work(std::move(work)) {}

    Future<Result> GetFuture() const { return _source.GetFuture(); }

    void Run() override {
        if constexpr (std::is_void_v<Result>)
            _work();
        else
            _result.emplace(_work());
    }
    void Finish(std::exception_ptr error) override {
        if (error)
            _source.Fail(error);
        else if constexpr (std::is_void_v<Result>)
            _source.Complete();
        else
            _source.Complete(std::move(*_result));
    }

private:
    struct Nothing {};

    Work _work;
    std::optional<std::conditional_t<std::is_void_v<Result>, Nothing, Result>> _result;
    TaskSource<Result> _source;
};

} // namespace detail

/// The frame clock, and everything that waits on it. It outlives every `TaskScope`.
class Scheduler final {
public:
    enum class Background {
        Threads,
        /// On the main thread at the next frame, in the order submitted, so that a run can be repeated.
        NextFrame,
    };

    static constexpr float FixedDeltaTime = 0.02f;

    explicit Scheduler(Background background = Background::NextFrame);
    ~Scheduler();

    /// Moves the clocks on. Nothing resumes until `ResumeWaiters`.
    void BeginFrame(float realDeltaTime);
    void ResumeWaiters();
    /// Destroys the tasks that have finished or been cancelled.
    void EndFrame();
    /// All three, for code that runs without a stage.
    void Step(float realDeltaTime = 1.f / 60);

    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float Time() const { return static_cast<float>(_time); }
    float UnscaledTime() const { return static_cast<float>(_unscaledTime); }
    std::int64_t FrameCount() const { return _frameCount; }
    float TimeScale() const { return _timeScale; }
    /// Holds from the next frame on.
    void SetTimeScale(float scale) { _timeScale = scale; }

    Future<> NextFrame();
    /// On scaled time. A delay of 0 or less is over at once.
    Future<> Delay(float seconds);
    Future<> DelayUnscaled(float seconds);
    /// Asks now, and then once a frame.
    Task<> WaitUntil(std::function<bool()> condition);

    /// What a background job may hold: its work, with all it captures, its result and its completion. Jobs are kept
    /// for the next, so a job of the same size as one before allocates nothing.
    static constexpr std::size_t JobRoom = 160;

    /// Runs `work` off the main thread and completes on it, never within the calling frame. The work goes on even
    /// when its waiter is cancelled, so it must own what it uses.
    template <class Work> auto RunInBackground(Work work) {
        using Result = std::invoke_result_t<Work>;
        using Body = detail::BackgroundWork<Work, Result>;
        static_assert(sizeof(Body) <= JobRoom && alignof(Body) <= alignof(std::max_align_t),
                      "Background work must fit in a job's room: capture less, or move it into one object");
        Job& job = TakeJob();
        auto* body = ::new (RoomOf(job)) Body(std::move(work));
        Future<Result> result = body->GetFuture();
        Start(job, *body);
        return result;
    }
    /// Blocks until all background work is done, and resumes its waiters.
    void FinishBackgroundWork();

    /// The spawned tasks that still exist.
    std::size_t TaskCount() const;

private:
    friend class TaskScope;
    struct Spawned;
    struct Timer;
    struct Job;

    void Adopt(detail::OwnedFrame frame, const void* scope, std::shared_ptr<void> keepAlive);
    void DestroyTasksOf(const void* scope);
    bool DestroyTasksIf(const std::function<bool(const Spawned&)>& condition);
    Future<> StartTimer(const double& clock, float seconds);
    Job& TakeJob();
    static void* RoomOf(Job& job);
    void Start(Job& job, detail::BackgroundJob& body);
    void CompleteJobs(bool wait);

    Background _background;
    double _time = 0;
    double _unscaledTime = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    std::int64_t _frameCount = 0;
    std::vector<Timer> _timers;
    /// Every job made so far, at work or waiting for the next.
    std::vector<std::unique_ptr<Job>> _jobs;
    /// Those at work, in the order submitted.
    std::vector<Job*> _running;
    std::vector<Spawned> _tasks;
};

} // namespace vg
