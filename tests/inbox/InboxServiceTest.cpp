/*
 * Runs an InboxService against a server whose answers the test can hold back, and against the mock
 * backend. Holding them makes fetches and claims overlap, which shows that a fetch under way is
 * shared and that one mail is paid for once. The time between fetches passes only as the test
 * steps the Scheduler. The last tests cover the choice of a reward by rank and the wording of a
 * mail's age and date.
 */
#include "inbox/InboxService.h"

#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "base/time/ManualClock.h"
#include "inbox/InboxHandler.h"
#include "inbox/MockNotificationBackend.h"
#include "inbox/RankingMail.h"
#include "tests/base/support/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A server whose answers wait until the test lets them go.
struct HeldServer final : INotificationBackend {
    std::vector<InboxNotification> mail;
    bool acceptsDeletes = true;
    int lists = 0;
    int deletes = 0;
    // Every call made while `holds` is set waits on this one gate, so a single Release answers
    // them all.
    TaskSource<> gate;
    bool holds = false;

    Task<std::vector<InboxNotification>> ListNotificationsAsync() override {
        ++lists;
        if (holds) co_await gate.GetFuture();
        // Copied after the wait, so a held fetch answers with the mail as it is at the release,
        // not as it was when asked.
        co_return mail;
    }
    Task<bool> DeleteNotificationsAsync(std::vector<std::string> ids) override {
        // Counted before the wait and the refusal, so this tells how many requests were made, not
        // how many were accepted.
        ++deletes;
        if (holds) co_await gate.GetFuture();
        if (!acceptsDeletes) co_return false;
        // Like the real one: ids that are gone already are passed over, and the batch is still accepted.
        std::erase_if(mail, [&](const InboxNotification& one) { return std::ranges::find(ids, one.id) != ids.end(); });
        co_return true;
    }
    void Release() {
        // The new gate is in place before the old one completes, so a held call that follows from
        // the completion waits on the fresh gate and not on the one already used.
        std::exchange(gate, TaskSource<>()).Complete();
        holds = false;
    }
};

struct InboxServiceTest : testing::Test {
    Scheduler scheduler;
    Router router{scheduler};
    TaskScope tasks{scheduler};
    HeldServer server;
    // Declared last, so it is destroyed first, before the server, scheduler, router and tasks that
    // it was given.
    InboxService inbox{{server, scheduler, router, tasks}};

    InboxServiceTest() { server.mail = {{"a", "", "{}", 1001, 1}, {"b", "", "{}", 1001, 2}}; }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& one : inbox.Notifications()) ids.push_back(one.id);
        return ids;
    }
};

TEST_F(InboxServiceTest, AFetchUnderWayIsNotAskedAgain) {
    server.holds = true;
    // Asks for a fetch in three ways, by login, by command and by a direct call, while the first
    // answer is held back. Only one request may go out.
    inbox.OnBootstrapLoginCompleted("me");
    router.Publish(RefreshInboxCommand{});
    inbox.RefreshAsync();
    EXPECT_EQ(server.lists, 1);
    server.Release();
    EXPECT_THAT(Ids(), ElementsAre("a", "b"));
    EXPECT_TRUE(inbox.HasNotifications());
    // And then once a minute of real time.
    for (int frame = 0; frame < 61 * 10; ++frame) scheduler.Step(0.1f);
    // 610 steps of 0.1 make 61 seconds, past the first minute but well short of the second, so
    // exactly one more fetch is due.
    EXPECT_EQ(server.lists, 2);
}

TEST_F(InboxServiceTest, OnlyTheClaimThatTookAMailOffTheListPaysForIt) {
    // Nothing is held yet, so this fetch is answered at once and `a` is on the list before the
    // claims begin.
    inbox.RefreshAsync();
    server.holds = true;
    // The server also accepts ids that are already gone, so its yes can't tell these two claims
    // apart. What counts is which of them takes `a` off the inbox's own list: the first returns
    // it, the second comes back empty.
    const auto first = inbox.ClaimAsync({"a"});
    const auto second = inbox.ClaimAsync({"a"});
    // A fetch that lands meanwhile, from a server that has let the mail go, doesn't take it off the list either.
    server.mail.erase(server.mail.begin());
    inbox.RefreshAsync();
    server.Release();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_THAT(first.Result(), ElementsAre("a"));
    EXPECT_THAT(second.Result(), IsEmpty());
    EXPECT_THAT(Ids(), ElementsAre("b"));
}

TEST_F(InboxServiceTest, ARefusedOrEmptyClaimChangesNothing) {
    inbox.RefreshAsync();
    EXPECT_THAT(inbox.ClaimAsync({}).Result(), IsEmpty());
    // An empty claim must end before it reaches the server, not merely return nothing.
    EXPECT_EQ(server.deletes, 0);
    server.acceptsDeletes = false;
    EXPECT_THAT(inbox.ClaimAsync({"a", "b"}).Result(), IsEmpty());
    EXPECT_THAT(Ids(), ElementsAre("a", "b"));
}

TEST_F(InboxServiceTest, AnEmptyAnswerEmptiesTheListAndPutsOutTheDot) {
    inbox.RefreshAsync();
    // The list was filled before this, so the empty answer has to replace it and not pass for a
    // fetch that brought no news.
    server.mail.clear();
    inbox.RefreshAsync();
    EXPECT_FALSE(inbox.HasNotifications());
}

TEST(MockNotificationBackendTest, ServesItsRaceRewardAndWhatIsSeededUntilItIsClaimed) {
    LogCapture log;
    Scheduler scheduler;
    Router router{scheduler};
    TaskScope tasks{scheduler};
    MockNotificationBackend mock{10'000'000};
    InboxService inbox{{mock, scheduler, router, tasks}};

    inbox.RefreshAsync();
    ASSERT_EQ(inbox.Notifications().size(), 1u);
    // Refers into the inbox's list, so it is read only before the claim and the refresh below
    // change that list.
    const InboxNotification& first = inbox.Notifications().front();
    EXPECT_EQ(first.id, "mock-rush-arena-1");
    EXPECT_EQ(first.code, 1001);
    // The mail is dated 7,200,000 ms, two hours, before the time given to the mock, which makes it
    // 2,800,000.
    EXPECT_EQ(first.createTimeMs, 10'000'000 - 7'200'000);
    EXPECT_THAT(first.content, testing::HasSubstr(R"("leaderboard_id": "rush_arena_daily_2_v1")"));

    mock.Seed({.id = "arena-week", .code = 2101});
    // Unlike HeldServer, the mock refuses a batch that removes nothing, be it empty or made up of
    // unknown ids.
    EXPECT_FALSE(mock.DeleteNotificationsAsync({}).Result());
    EXPECT_FALSE(mock.DeleteNotificationsAsync({"nobody"}).Result());
    EXPECT_THAT(inbox.ClaimAsync({"mock-rush-arena-1"}).Result(), ElementsAre("mock-rush-arena-1"));
    inbox.RefreshAsync();
    ASSERT_EQ(inbox.Notifications().size(), 1u);
    EXPECT_EQ(inbox.Notifications().front().id, "arena-week");
    // Looks only for these lines, in any order, so other log output doesn't break the test.
    EXPECT_THAT(log.lines, testing::IsSupersetOf({
                               "[INBOX] [MockNotificationBackend] ListNotificationsAsync -> 1 (mock)",
                               "[INBOX] [MockNotificationBackend] Seeded arena-week (code 2101) -> 2 total",
                               "[INBOX] [MockNotificationBackend] DeleteNotificationsAsync(1 ids) -> removed 0 (mock)",
                               "[INBOX] [MockNotificationBackend] DeleteNotificationsAsync(1 ids) -> removed 1 (mock)",
                           }));
}

// RewardsForRank gets pointers to `from` and `to`, so it can work with a type that only this test
// knows.
struct Band {
    int from = 0;
    int to = 0;
    std::vector<RewardItem> rewards;
};

TEST(RankingMailTest, ARankTakesTheFirstBandThatHoldsIt) {
    // The second and third bands overlap from 5 to 10. Rank 10 fits both and takes the earlier
    // one, 100; rank 11 fits only the third and gets 1. Both ends of a band belong to it, and
    // ranks 0 and 101 fit none.
    const std::vector<Band> bands{{1, 1, {{"gem", 300}}}, {2, 10, {{"gem", 100}}}, {5, 100, {{"gem", 1}}}};
    const auto gems = [&](int rank) {
        const auto rewards = RewardsForRank(bands, rank, &Band::from, &Band::to);
        return rewards.empty() ? 0 : rewards.front().amount;
    };
    EXPECT_EQ(gems(1), 300);
    EXPECT_EQ(gems(10), 100);
    EXPECT_EQ(gems(11), 1);
    EXPECT_EQ(gems(101), 0);
    EXPECT_EQ(gems(0), 0);
}

TEST(InboxDatesTest, AgesAreCutDownAndDaysAreTheDevicesOwn) {
    ManualClock clock{DateTime(2026, 3, 20, 23, 30)};
    clock.SetUtcOffset(TimeSpan::FromHours(2));
    const std::int64_t now = clock.UtcNow().ToUnixMilliseconds();
    const auto ago = [&](TimeSpan age) {
        return InboxHandler::FormatRelative(now - age.TotalMilliseconds(), clock.UtcNow());
    };
    // The texts' keys stand for them here: the test has no words loaded.
    EXPECT_EQ(ago(TimeSpan::FromSeconds(59)), "Inbox/JustNow");
    // A negative age means a mail dated 30 seconds ahead of the clock, which still reads as just
    // now.
    EXPECT_EQ(ago(TimeSpan::FromSeconds(-30)), "Inbox/JustNow");
    EXPECT_EQ(ago(TimeSpan::FromMinutes(61)), "Inbox/HAgo");
    // An hour short of seven days is still told in days: ages are cut down, not rounded up to a
    // week.
    EXPECT_EQ(ago(TimeSpan::FromHours(6 * 24 + 23)), "Inbox/DAgo");
    EXPECT_EQ(ago(TimeSpan::FromDays(13)), "Inbox/WAgo");
    // Half past eleven at night in UTC is already the next day two hours east.
    EXPECT_EQ(InboxHandler::FormatDate(now, clock), "2026/3/21");
}

} // namespace
} // namespace vg
