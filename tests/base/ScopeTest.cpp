/*
 * Builds scopes of small services that write each step of their lives to a shared trace, then
 * compares the whole trace. A letter tells the step: i for initialize, s for start, d for dispose
 * and ~ for destruction. Services name what they need in a Deps struct, which the scope fills when
 * it builds them.
 */
#include "base/container/Scope.h"

#include "base/Error.h"
#include "base/Guard.h"
#include "base/container/Handler.h"
#include "base/tasks/Scheduler.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

template <char Name> struct Step final : IInitializable, IStartable, IDisposable {
    struct Deps {
        Trace& trace;
    };
    explicit Step(Deps deps) : trace(deps.trace) {}
    ~Step() override { trace.push_back({'~', Name}); }
    void Initialize() override { trace.push_back({'i', Name}); }
    void Start() override { trace.push_back({'s', Name}); }
    void Dispose() override { trace.push_back({'d', Name}); }
    Trace& trace;
};

struct Opening final : Handler {
    struct Deps {
        Trace& trace;
    };
    explicit Opening(Deps deps) : trace(deps.trace) {}
    ~Opening() override { trace.push_back("~handler"); }

    Task<> Execute() {
        // The spawned task runs for 2 seconds and Execute for 1, so the handler has work left
        // after its caller's future is done.
        Spawn(Wait(2));
        co_await Wait(1);
    }
    Task<> Wait(float seconds) {
        // Leaves its mark however the coroutine ends, whether it runs out or is cancelled in its
        // wait.
        const Guard leave([this] { trace.push_back("~task"); });
        co_await GetScheduler().Delay(seconds);
    }
    Trace& trace;
};

struct Quitter final : ITickable {
    struct Deps {
        Scope& scope;
        // Needs the step that is registered last, yet "ib" still comes before "ia": order follows
        // registration, not need.
        const Step<'a'>& step;
        List<IStartable> startables;
        Factory<Opening> opening;
    };
    explicit Quitter(Deps deps) : deps(deps) {}
    void Tick() override {
        deps.opening.Execute();
        // Ends the scope that owns this object while its Tick still runs, so the scope can't be
        // destroyed here.
        deps.scope.End();
    }
    Deps deps;
};

struct Egg;
struct Hen {
    struct Deps {
        Egg& egg;
    };
    explicit Hen(Deps) {}
};
struct Egg {
    struct Deps {
        Hen& hen;
    };
    explicit Egg(Deps) {}
};

struct ScopeTest : testing::Test {
    ScopeTest() { root.AddInstance(trace); }
    // Declared first so that it is destroyed last: services still write to it while the root goes
    // down.
    Trace trace;
    Scheduler scheduler;
    Scope root{scheduler};
};

TEST_F(ScopeTest, RunsInRegistrationOrderAndCanBeEndedFromItsOwnTick) {
    Scope& child = root.CreateChild();
    child.Add<Quitter>();
    child.Add<Step<'b'>>();
    child.Add<Step<'a'>>();
    child.Start();
    EXPECT_EQ(child.Get<Quitter>().deps.startables.size(), 2u);
    root.Tick();
    // An ended scope ticks nothing. A second Execute would add two more "~task" to the trace.
    root.Tick();
    scheduler.EndFrame();
    root.DestroyEndedChildren();
    // The tasks and their handler go before the services are disposed, and those go in the reverse
    // of their order.
    EXPECT_THAT(trace, ElementsAre("ib", "ia", "sb", "sa", "~task", "~task", "~handler", "da", "db", "~a", "~b"));
}

TEST_F(ScopeTest, AHandlerLivesUntilItsLastTaskEnds) {
    const Future<> done = Factory<Opening>(root).Execute();
    scheduler.Step(1);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_THAT(trace, ElementsAre("~task"));
    scheduler.Step(1);
    EXPECT_THAT(trace, ElementsAre("~task", "~task", "~handler"));
}

TEST_F(ScopeTest, NamesTheChainOfAMissingServiceOrACycle) {
    const auto getHen = [&] { root.Get<Hen>(); };
    root.Add<Hen>();
    // Hen is registered but the Egg it needs is not. Once both are, each needs the other, and the
    // message shows the way round.
    EXPECT_THAT(getHen, testing::ThrowsMessage<Error>(testing::ContainsRegex("not registered: .*Hen -> .*Egg")));
    root.Add<Egg>();
    EXPECT_THAT(getHen, testing::ThrowsMessage<Error>(testing::ContainsRegex("cycle: .*Hen -> .*Egg -> .*Hen")));
}

} // namespace
} // namespace vg
