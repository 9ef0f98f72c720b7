#pragma once

#include "base/tasks/Task.h"

#include <cstdint>
#include <functional>

namespace vg {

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

    /// Runs `work` off the main thread and completes on it, never within the calling frame. The work goes on even
    /// when its waiter is cancelled, so it must own what it uses.
    template <class Work> auto RunInBackground(Work work) {
        using Result = std::invoke_result_t<Work>;
        const TaskSource<Result> source;
        if constexpr (std::is_void_v<Result>) {
            Submit(std::move(work),
                   [source](std::exception_ptr error) { error ? source.Fail(error) : source.Complete(); });
        } else {
            const auto result = std::make_shared<std::optional<Result>>();
            Submit([result, work = std::move(work)]() mutable { result->emplace(work()); },
                   [result, source](std::exception_ptr error) {
                       error ? source.Fail(error) : source.Complete(std::move(**result));
                   });
        }
        return source.GetFuture();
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
    void Submit(std::function<void()> work, std::function<void(std::exception_ptr)> done);
    void CompleteJobs(bool wait);

    Background _background;
    double _time = 0;
    double _unscaledTime = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    std::int64_t _frameCount = 0;
    std::vector<Timer> _timers;
    std::vector<Job> _jobs;
    std::vector<Spawned> _tasks;
};

} // namespace vg
