/*
 * Checks that the provider reads the chapter icons once and gives every caller the outcome of that
 * one read, whether it worked or failed. The fixture registers a factory that counts its runs and
 * can be made to throw, then resolves the provider from the same scope. The tests never step the
 * scheduler, so each read has to finish within the call that starts it.
 */
#include "config/visuals/ChapterDatabaseProvider.h"

#include "base/Error.h"
#include "base/container/Scope.h"
#include "base/tasks/Scheduler.h"
#include "config/visuals/ChapterIconDatabaseSo.h"
#include "tests/base/support/LogCapture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace vg {
namespace {

struct ChapterDatabaseProviderTest : testing::Test {
    /// Registers the icons so that reading them counts, and fails while `broken` is set.
    ChapterDatabaseProvider& Provider() {
        root.AddMade<ChapterIconDatabaseSo>([this](Resolver&) {
            // Counted before the throw, so that a failed attempt shows up in the count too.
            ++reads;
            if (broken) throw std::runtime_error("unreadable icons");
            return std::make_unique<ChapterIconDatabaseSo>();
        });
        root.Add<ChapterDatabaseProvider>();
        return root.Get<ChapterDatabaseProvider>();
    }

    LogCapture log;
    Scheduler scheduler;
    // Built on the scheduler, so it is declared after it and destroyed before it.
    Scope root{scheduler};
    int reads = 0;
    bool broken = false;
};

TEST_F(ChapterDatabaseProviderTest, LoginStartsTheReadAndLaterWaitsAreDoneAtOnce) {
    ChapterDatabaseProvider& provider = Provider();
    EXPECT_FALSE(provider.IsReady());
    EXPECT_EQ(provider.Database(), nullptr);

    provider.OnBootstrapLoginCompleted("player");
    EXPECT_TRUE(provider.IsReady());
    // The provider hands out the scope's own object, not a copy. Asking the scope for it here must
    // not run the factory again, which the count at the end confirms.
    EXPECT_EQ(provider.Database(), &root.Get<ChapterIconDatabaseSo>());
    EXPECT_THAT(log.lines,
                testing::Contains(testing::HasSubstr("[ChapterDatabaseProvider] Loaded ChapterIconDatabase")));

    for (const Future<>& ready : {provider.WaitReadyAsync(), provider.InitializeAsync()}) {
        EXPECT_TRUE(ready.IsCompleted());
        EXPECT_NO_THROW(ready.Result());
    }
    EXPECT_EQ(reads, 1);
}

TEST_F(ChapterDatabaseProviderTest, AFailedReadFailsEveryWaiterAndIsNotTriedAgain) {
    broken = true;
    ChapterDatabaseProvider& provider = Provider();
    const Future<> first = provider.WaitReadyAsync();
    broken = false; // Even once the asset could be read, the provider stays failed.
    const Future<> second = provider.InitializeAsync();

    for (const Future<>& waiter : {first, second}) {
        // Stops the test here if a waiter is still pending, before its result is asked for.
        ASSERT_TRUE(waiter.IsCompleted());
        EXPECT_THROW(waiter.Result(), std::runtime_error);
    }
    EXPECT_FALSE(provider.IsReady());
    EXPECT_EQ(reads, 1);
}

} // namespace
} // namespace vg
