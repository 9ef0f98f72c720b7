/*
 * Follows coroutines through their waits, completions, cancellations and errors by the order of
 * the entries they leave in a trace. The scheduler moves time on frame by frame, at 60 frames to
 * the second here, and a task scope owns the tasks spawned in it and cancels them when it ends.
 * Cancelled tasks never resume: they are unwound, which runs their guards.
 */
#include "base/Error.h"
#include "base/Guard.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/When.h"
#include "tests/base/support/LogCapture.h"

#include <gmock/gmock.h>

#include <thread>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

struct TaskTest : testing::Test {
    LogCapture log;
    // Declared before the scheduler and the scope, so it outlives both: tasks unwound at the end
    // still write to it.
    std::vector<std::string> trace;
    Scheduler scheduler;
    TaskScope scope{scheduler};

    void Run(int frames) {
        while (frames-- > 0) scheduler.Step();
    }

    // Leaves "name" if it is resumed and "~name" however it ends, so a lone "~name" means that it
    // was cancelled.
    Task<int> After(Future<> wait, std::string name, int result = 0) {
        const Guard leave([this, name] { trace.push_back("~" + name); });
        co_await wait;
        trace.push_back(name);
        co_return result;
    }

    Task<> Nested(Future<> wait) {
        co_await After(wait, "inner");
        trace.push_back("outer");
    }

    Task<> Note(Future<int> job, std::function<void()> then = {}) {
        trace.push_back(std::to_string(co_await job));
        if (then) then();
    }

    Task<> Throwing(Future<> wait) {
        co_await wait;
        throw Error("boom");
    }

    Task<> Calling(Future<> wait, std::function<void()> action) {
        const Guard leave([this] { trace.push_back("~calling"); });
        co_await wait;
        action();
        trace.push_back("returned");
        // A default future is complete already, so a live task would go straight on to "resumed".
        // One that its action ended stops here.
        co_await Future<>{};
        trace.push_back("resumed");
    }
};

TEST_F(TaskTest, RunsAtOnceAndResumesEveryWaiterInsideTheFirstCompletion) {
    EXPECT_EQ(After({}, "ready", 7).Result(), 7);

    const TaskSource<> source;
    scope.Spawn(After(source.GetFuture(), "a"));
    scope.Spawn(After(source.GetFuture(), "b"));
    // The waiters run inside this call, in the order they began to wait. Only the first completion
    // counts, and a later one returns false.
    EXPECT_TRUE(source.Complete());
    EXPECT_FALSE(source.Complete());
    scope.Spawn(After(source.GetFuture(), "late"));
    EXPECT_THAT(trace, ElementsAre("ready", "~ready", "a", "~a", "b", "~b", "late", "~late"));
}

TEST_F(TaskTest, AConditionThatHoldsCostsNoFrameAndOneThatDoesntIsAskedEachFrame) {
    EXPECT_TRUE(scheduler.WaitUntil([] { return true; }).IsCompleted());
    int asked = 0;
    // Asked once at the call and once in each frame, so the third answer, the true one, comes in
    // the second frame.
    const Task<> waiting = scheduler.WaitUntil([&] { return ++asked == 3; });
    Run(1);
    EXPECT_TRUE(waiting.IsPending());
    Run(1);
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(asked, 3);
}

TEST_F(TaskTest, DelaysFollowTheirOwnClock) {
    // At half speed a scaled second lasts 120 frames, while the unscaled one still lasts 60. Both
    // are checked one frame before and at their end.
    scheduler.SetTimeScale(0.5f);
    const Future<> scaled = scheduler.Delay(1);
    const Future<> real = scheduler.DelayUnscaled(1);
    Run(59);
    EXPECT_TRUE(real.IsPending());
    Run(1);
    EXPECT_TRUE(real.IsCompleted());
    Run(59);
    EXPECT_TRUE(scaled.IsPending());
    Run(1);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskTest, AnEndedScopeResumesNothingAndUnwindsAtTheEndOfTheFrame) {
    const TaskSource<> source;
    scope.Spawn(Nested(source.GetFuture()));
    scope.End();
    // The source completes after the scope has ended, so neither "inner" nor "outer" may appear.
    source.Complete();
    EXPECT_THAT(trace, ElementsAre());
    scheduler.EndFrame();
    EXPECT_THAT(trace, ElementsAre("~inner"));
    EXPECT_EQ(scheduler.TaskCount(), 0u);
}

TEST_F(TaskTest, ATaskCanEndOrDestroyItsOwnerAndStillReturn) {
    auto doomed = std::make_unique<TaskScope>(scheduler);
    // The task drops the only handle to itself while it runs, so its frame must last until it next
    // awaits.
    Task<> held = Calling(scheduler.NextFrame(), [&] { held = {}; });
    scope.Spawn(Calling(scheduler.NextFrame(), [&] { scope.End(); }));
    doomed->Spawn(Calling(scheduler.NextFrame(), [&] { doomed.reset(); }));
    Run(1);
    // The task that lost its handle unwinds at its next await. Those whose scope ended wait for
    // the end of the frame, so their two "~calling" come last.
    EXPECT_THAT(trace, ElementsAre("returned", "~calling", "returned", "returned", "~calling", "~calling"));
}

TEST_F(TaskTest, WaitersOnADestroyedSourceAreCancelled) {
    // The source is a temporary and is gone when this statement ends. A cancelled future is
    // neither pending nor completed.
    const Future<> outer = scope.Spawn(Nested(TaskSource<>().GetFuture()));
    Run(1);
    EXPECT_FALSE(outer.IsPending() || outer.IsCompleted());
    EXPECT_THAT(trace, ElementsAre("~inner"));
}

TEST_F(TaskTest, ErrorsReachTheWaiterOrElseTheLog) {
    const Task<> all = WhenAll(Throwing(scheduler.NextFrame()), After(scheduler.Delay(0.1f), "slow"));
    Run(1);
    // One part has failed already, but the whole waits for the slow one before it throws.
    EXPECT_TRUE(all.IsPending());
    Run(10);
    EXPECT_THROW(all.Result(), Error);
    EXPECT_THAT(log.errors, ElementsAre());

    // Nobody waits for these two, so their errors are logged, also when the task throws before its
    // first wait.
    scope.Spawn(Throwing(scheduler.NextFrame()));
    scope.Spawn(Throwing({}));
    Run(1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("boom"), HasSubstr("boom")));
}

TEST_F(TaskTest, ARaceOrATimeOutLeavesTheLoserRunning) {
    const auto late = WithTimeout(scope, After(scheduler.Delay(1), "late", 1), 0.5f);
    const auto early = WithTimeout(scope, After(scheduler.Delay(0.1f), "early", 2), 0.5f);
    const Task<int> race = WhenAny(scope, After(scheduler.Delay(0.8f), "slow"), After(scheduler.Delay(0.2f), "quick"));
    const Task<int> failed = WhenAny(scope, After(scheduler.Delay(0.8f), "steady"), Throwing(scheduler.NextFrame()));
    // Half a second: the time limits have run out, and the tasks of 0.1 and 0.2 seconds are done,
    // but not those of 0.8 and 1.
    Run(30);
    EXPECT_EQ(late.Result(), std::nullopt);
    EXPECT_EQ(early.Result(), 2);
    // The result of a race is the winner's place, counted from 0. A task that fails first wins as
    // well, and its error is thrown on.
    EXPECT_EQ(race.Result(), 1);
    EXPECT_THROW(failed.Result(), Error);
    // Losing cancels nothing: the slower tasks still finish within the full second.
    Run(30);
    EXPECT_THAT(trace, testing::IsSupersetOf({"late", "slow", "steady"}));
}

TEST_F(TaskTest, BackgroundWorkRunsElsewhereAndCompletesOnTheMainThread) {
    Scheduler threaded(Scheduler::Background::Threads);
    const auto worker = threaded.RunInBackground([] { return std::this_thread::get_id(); });
    const auto failing = threaded.RunInBackground([] { throw Error("boom"); });
    // The result is handed over on this thread, so it stays pending however soon the worker is
    // done.
    EXPECT_TRUE(worker.IsPending());
    threaded.FinishBackgroundWork();
    EXPECT_NE(worker.Result(), std::this_thread::get_id());
    EXPECT_THROW(failing.Result(), Error);
}

TEST_F(TaskTest, BackgroundJobsFinishInTheOrderSubmittedAsTheyReuseTheRoomOfEarlierOnes) {
    for (const auto background : {Scheduler::Background::NextFrame, Scheduler::Background::Threads}) {
        trace.clear();
        Scheduler jobs(background);
        TaskScope owner(jobs);
        // Each job returns its own number, so the trace lists the jobs in the order their waiters
        // were told.
        const auto start = [&](int id) { owner.Spawn(Note(jobs.RunInBackground([id] { return id; }))); };
        // The first one's waiter starts a third while the second is still to be told, so the third makes a room of its
        // own, and the next two take the rooms of the first two: after the third, not before it.
        owner.Spawn(Note(jobs.RunInBackground([] { return 1; }), [&] { start(3); }));
        start(2);
        EXPECT_TRUE(trace.empty()) << "a job finished within the frame that started it";
        jobs.Step();
        start(4);
        start(5);
        jobs.Step();
        // Threads may still be busy after two steps, so this waits for what is left.
        jobs.FinishBackgroundWork();
        // Threads finish when they finish; the next frame keeps the order, so that a run can be repeated.
        if (background == Scheduler::Background::NextFrame)
            EXPECT_THAT(trace, ElementsAre("1", "2", "3", "4", "5"));
        else
            EXPECT_THAT(trace, UnorderedElementsAre("1", "2", "3", "4", "5"));
    }
}

} // namespace
} // namespace vg
