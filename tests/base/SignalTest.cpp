/*
 * Covers signals, which call their listeners directly, and the router, which also takes handlers
 * that are tasks. The tests change, end or destroy things in the middle of a delivery and count
 * who was still called.
 */
#include "base/signals/Signal.h"

#include "base/Error.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "tests/base/support/LogCapture.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(Signal, ListenersMayChangeTheListOrDestroyItDuringDelivery) {
    auto signal = std::make_unique<Signal<int>>();
    std::string heard;
    Subscription first, second, added;
    // The long name lives on the heap, so reading it after first.Reset() shows that a listener's
    // captures last until it returns.
    first = signal->Subscribe([&, name = std::string(40, 'a')] {
        first.Reset();
        second.Reset();
        // Added during a delivery, so first called by the next one, where it destroys the signal.
        added = signal->Subscribe([&] { signal.reset(); });
        heard += name.front();
    });
    second = signal->Subscribe([&] { heard += "b"; });
    const auto third = signal->Subscribe([&](int value) { heard += std::to_string(value); });

    signal->Emit(1);
    const auto afterTheEnd = signal->Subscribe([&] { heard += "z"; });
    // The third listener adds "2", then the added one destroys the signal, so the one behind it
    // never adds its "z".
    signal->Emit(2);
    EXPECT_EQ(heard, "a12");
}

TEST(Signal, AScopeStopsItsListenersAndCallbacksTheMomentItEnds) {
    Scheduler scheduler;
    TaskScope scope(scheduler);
    Signal<> signal;
    int calls = 0;
    const std::function<void(int)> callback = scope.Bind([&] { ++calls; });
    // Ends the scope within the delivery, so the listener behind it is skipped and the later
    // callback does nothing. Only the first callback counts.
    scope.Listen(signal, [&] { scope.End(); });
    scope.Listen(signal, [&] { ++calls; });

    callback(0);
    signal.Emit();
    callback(0);
    EXPECT_EQ(calls, 1);
}

struct Ping {
    float seconds;
};

struct RouterTest : testing::Test {
    LogCapture log;
    Scheduler scheduler;
    Router router{scheduler};
    int answers = 0;

    Task<> Answer(Ping ping) {
        co_await scheduler.Delay(ping.seconds);
        ++answers;
    }
};

TEST_F(RouterTest, AFailureReachesOnlyAPublisherWhoWaits) {
    const auto failing = router.Subscribe<Ping>([] { throw Error("boom"); });
    const auto counting = router.Subscribe<Ping>([&] { ++answers; });
    // Nobody waits for this one, so its error goes to the log. The one below throws from Result
    // and isn't logged. The counting handler runs both times.
    router.Publish(Ping{});
    EXPECT_THROW(router.PublishAsync(Ping{}).Result(), Error);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(RouterTest, AHandlersTaskCanBeAwaitedAndEndsWithItsSubscription) {
    // The cast gives the pointer the class that declares Answer, as a test's own class is derived
    // from it.
    auto route = router.Subscribe<Ping>(static_cast<RouterTest*>(this), &RouterTest::Answer);
    const Task<> published = router.PublishAsync(Ping{1});
    router.Publish(Ping{2});
    EXPECT_TRUE(published.IsPending());
    scheduler.Step(1);
    EXPECT_TRUE(published.IsCompleted());
    // Cancels the answer to the 2 second ping halfway, so the next step adds nothing.
    route.Reset();
    scheduler.Step(1);
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace vg
