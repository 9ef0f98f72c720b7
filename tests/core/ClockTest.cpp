#include "base/files/DataFolder.h"
#include "base/files/KeyValueSettings.h"
#include "base/http/HttpClient.h"
#include "base/time/ManualClock.h"
#include "core/time/GameCalendar.h"
#include "core/time/HeldClock.h"
#include "core/time/ITimestampProvider.h"
#include "core/time/TimeSources.h"
#include "tests/core/support/CoreFixture.h"

#include <httplib.h>

#include <thread>

namespace vg {
namespace {

TEST(GameCalendar, DaysAndWeeksTurnAtFourInTheAfternoon) {
    const DateTime monday(2026, 3, 9, 16);
    EXPECT_EQ(GetGameDayStart(monday), monday);
    EXPECT_EQ(GetGameDayStart(monday.AddSeconds(-1)), monday.AddDays(-1));
    EXPECT_EQ(GetGameWeekStart(monday), monday);
    EXPECT_EQ(GetGameWeekStart(monday.AddHours(-1)), monday.AddDays(-7));
    EXPECT_EQ(GetGameWeekStart(monday.AddDays(6).AddHours(1)), monday);
}

struct DateServer final : IHttpClient {
    struct Deps {
        Scheduler& scheduler;
    } deps;
    explicit DateServer(Deps given) : deps(given) {}

    std::string date = "garbage";
    /// Holds every request open until it is let go, as a network that drops the packets does.
    bool hangs = false;
    int requests = 0;

    Task<HttpResponse> SendAsync(HttpRequest) override {
        ++requests;
        co_await deps.scheduler.NextFrame();
        co_await deps.scheduler.WaitUntil([this] { return !hangs; });
        co_return HttpResponse{.outcome = HttpOutcome::Success, .headers = {{"Date", date}}};
    }
};

using GameClock = CoreFixture;

TEST_F(GameClock, TrustsTheWebOnlyOnceItHasAnsweredAndAsksSparingly) {
    dataFiles.Write("services.json", R"({"timeSource": "https://time.test"})");
    scope.Add<DateServer>().As<IHttpClient>();
    scope.Start();
    auto& clock = Get<ITimestampProvider>();
    auto& server = Get<DateServer>();
    const auto askFor = [&](int frames) {
        for (; frames > 0; --frames, RunFrames()) clock.TryGetUtcNow();
    };

    const DateTime start = host.Clock().UtcNow();
    host.Clock().SetUtcNow(start.AddDays(1));
    // A source that answers nonsense is no source: the game goes on by its own clock, which the calendar doesn't move.
    clock.TryGetUtcNow();
    EXPECT_FALSE(clock.TryGetUtcNow());
    askFor(4 * 60);
    EXPECT_EQ(server.requests, 1);
    EXPECT_NEAR((clock.TryGetUtcNow().value() - start).TotalSeconds(), 4, 0.1);
    EXPECT_NEAR((clock.GetUtcNow() - start).TotalSeconds(), 4, 0.1);

    server.date = "Mon, 09 Mar 2026 16:00:00 GMT";
    askFor(2 * 60);
    EXPECT_EQ(server.requests, 2);

    server.date = "garbage";
    host.Clock().Advance(300);
    askFor(60);
    EXPECT_EQ(server.requests, 3);
    EXPECT_NEAR((clock.TryGetUtcNow().value() - DateTime(2026, 3, 9, 16)).TotalSeconds(), 302, 0.2);
    EXPECT_NEAR((clock.GetUtcNow() - DateTime(2026, 3, 9, 16)).TotalSeconds(), 302, 0.2);
}

TEST_F(GameClock, ASourceThatNeverAnswersHoldsTheGameUpOnlyBrieflyAndStandsOnceItAnswers) {
    dataFiles.Write("services.json", R"({"timeSource": "https://time.test"})");
    scope.Add<DateServer>().As<IHttpClient>();
    scope.Start();
    auto& clock = Get<ITimestampProvider>();
    auto& server = Get<DateServer>();
    server.hangs = true;
    const DateTime start = host.Clock().UtcNow();
    host.Clock().SetUtcNow(start.AddDays(3));

    int framesWaited = 0;
    for (; !clock.TryGetUtcNow() && framesWaited < 10 * 60; ++framesWaited) RunFrames();
    EXPECT_LE(framesWaited, 2 * 60);
    EXPECT_NEAR((clock.TryGetUtcNow().value() - start).TotalSeconds(), framesWaited / 60.0, 0.1);

    server.date = "Mon, 09 Mar 2026 16:00:00 GMT";
    server.hangs = false;
    RunFrames(2);
    EXPECT_EQ(server.requests, 1);
    EXPECT_NEAR((clock.TryGetUtcNow().value() - DateTime(2026, 3, 9, 16)).TotalSeconds(), 0, 0.1);
    EXPECT_NEAR((clock.GetUtcNow() - DateTime(2026, 3, 9, 16)).TotalSeconds(), 0, 0.1);
}

TEST_F(GameClock, LocalTimeIsTrustedAtOnceAndFollowsTheHeldClock) {
    scope.Start();
    RunFrames(2);
    const DateTime start = host.Clock().UtcNow();
    host.Clock().SetUtcNow(start.AddDays(-3));
    auto& clock = Get<ITimestampProvider>();
    EXPECT_NEAR((clock.TryGetUtcNow().value() - start).TotalSeconds(), 0, 0.002);
    EXPECT_NEAR((clock.GetUtcNow() - start).TotalSeconds(), 0, 0.002);
}

/// One move between two runs: time gone by while the game was closed, perhaps a reboot, perhaps the calendar set, and
/// what the next run should take for the time, in hours after the first start.
struct Move {
    double elapsedHours = 0;
    bool reboot = false;
    std::optional<DateTime> calendar;
    double expectedHours = 0;
};

struct Moves {
    std::string_view name;
    std::vector<Move> moves;
    /// The calendar at the first start, when the device's settings hold no time yet.
    std::optional<DateTime> firstCalendar;
    /// A trusted source answered the real time in the first run.
    bool trusted = false;
};

TEST(HeldClock, CountsTheBootAndHoldsWhatItBelievedWhateverTheCalendarSays) {
    const DateTime first(2026, 3, 9, 12);
    const DateTime far(2100, 1, 1);
    const auto at = [&](double hours) { return first.AddHours(hours); };
    const Moves cases[] = {
        {"back a few hours within the boot", {{.elapsedHours = 1, .calendar = at(-4), .expectedHours = 1}}},
        {"forward two days within the boot", {{.elapsedHours = 1, .calendar = at(49), .expectedHours = 1}}},
        {"back two days and right within the boot",
         {{.elapsedHours = 1, .calendar = at(-47), .expectedHours = 1},
          {.elapsedHours = 2, .calendar = at(3), .expectedHours = 3}}},
        {"right across a reboot", {{.elapsedHours = 5, .reboot = true, .expectedHours = 5}}},
        {"back across a reboot holds the last time, and counts on from there",
         {{.elapsedHours = 5, .reboot = true, .calendar = at(-24), .expectedHours = 0},
          {.elapsedHours = 2, .calendar = at(-22), .expectedHours = 2}}},
        {"forward across a reboot is believed, and then held",
         {{.elapsedHours = 1, .reboot = true, .calendar = at(73), .expectedHours = 73},
          {.elapsedHours = 1, .calendar = at(2), .expectedHours = 74},
          {.elapsedHours = 1, .reboot = true, .calendar = at(3), .expectedHours = 74}}},
        {"2100 at a reboot is not believed",
         {{.elapsedHours = 1, .reboot = true, .calendar = far, .expectedHours = 0}}},
        {"a first start in 2100 is let go of when the calendar comes back",
         {{.elapsedHours = 1, .calendar = at(1), .expectedHours = 1}},
         far},
        {"and so after a reboot", {{.elapsedHours = 1, .reboot = true, .calendar = at(1), .expectedHours = 1}}, far},
        // As a game played more than a year past its build: what the calendar says after a reboot still counts.
        {"a day past one held in 2100 at a reboot is believed",
         {{.elapsedHours = 24,
           .reboot = true,
           .calendar = far.AddHours(24),
           .expectedHours = (far - first).TotalHours() + 24}},
         far},
        {"more than a day past a trusted answer is not believed at a reboot",
         {{.elapsedHours = 1, .reboot = true, .calendar = at(73), .expectedHours = 0}},
         {},
         true},
        {"days counted offline after a trusted answer are let go of at a reboot with the calendar back",
         {{.elapsedHours = 72, .expectedHours = 72},
          {.elapsedHours = 1, .reboot = true, .calendar = at(-30), .expectedHours = 0}},
         {},
         true},
        {"but less than a day is held",
         {{.elapsedHours = 12, .expectedHours = 12},
          {.elapsedHours = 1, .reboot = true, .calendar = at(-30), .expectedHours = 12}},
         {},
         true},
    };
    for (const auto& [name, moves, firstCalendar, trusted] : cases) {
        SCOPED_TRACE(name);
        TempFolder files;
        DataFolder folder(files.Path());
        ManualClock clock(firstCalendar.value_or(first));
        const auto run = [&](bool trust = false) {
            KeyValueSettings settings({folder});
            HeldClock held({clock, settings});
            if (trust) held.Trust(clock.UtcNow());
            return (held.Now() - first).TotalHours();
        };
        EXPECT_EQ(run(trusted), ((firstCalendar ? *firstCalendar : first) - first).TotalHours());
        clock.SetUtcNow(first);
        for (const Move& move : moves) {
            clock.Advance(TimeSpan::FromHours(move.elapsedHours));
            if (move.reboot) clock.Reboot();
            if (move.calendar) clock.SetUtcNow(*move.calendar);
            EXPECT_NEAR(run(), move.expectedHours, 1.0 / 3600);
            clock.SetUtcNow(at(clock.MonotonicSeconds() / 3600));
        }
    }
}

// Where a trusted source is set, the calendar believed after a reboot waits for it: until it answers the game holds
// its last time, its answer is the time, and only a source that can't be reached lets the calendar stand.
TEST(HeldClock, AfterARebootTheCalendarWaitsForTheTrustedSource) {
    const DateTime first(2026, 3, 9, 12);
    TempFolder files;
    DataFolder folder(files.Path());
    ManualClock clock(first);
    {
        KeyValueSettings settings({folder});
        HeldClock({clock, settings}).Trust(first);
    }
    const auto reboot = [&](double hours) {
        clock.Advance(TimeSpan::FromHours(hours));
        clock.Reboot();
    };
    const auto hoursOf = [&](HeldClock& held) { return (held.Now() - first).TotalHours(); };

    reboot(10);
    {
        KeyValueSettings settings({folder});
        HeldClock held({clock, settings});
        held.WaitForTrustedSource();
        EXPECT_NEAR(hoursOf(held), 0, 1.0 / 3600);
        held.GoOnWithoutTrustedSource();
        EXPECT_NEAR(hoursOf(held), 10, 1.0 / 3600);
    }
    // A run that ends before the source answers leaves the calendar waiting, neither believed nor lost.
    reboot(10);
    {
        KeyValueSettings settings({folder});
        HeldClock({clock, settings}).WaitForTrustedSource();
    }
    clock.Advance(TimeSpan::FromMinutes(6));
    {
        KeyValueSettings settings({folder});
        HeldClock held({clock, settings});
        held.WaitForTrustedSource();
        EXPECT_NEAR(hoursOf(held), 10.1, 1.0 / 3600);
        held.GoOnWithoutTrustedSource();
        EXPECT_NEAR(hoursOf(held), 20.1, 1.0 / 3600);
    }
    reboot(10);
    clock.SetUtcNow(first.AddHours(33.1));
    {
        KeyValueSettings settings({folder});
        HeldClock held({clock, settings});
        held.WaitForTrustedSource();
        EXPECT_NEAR(hoursOf(held), 20.1, 1.0 / 3600);
        held.Trust(first.AddHours(30));
        held.GoOnWithoutTrustedSource();
        EXPECT_NEAR(hoursOf(held), 30, 1.0 / 3600);
    }
}

TEST(HeldClock, GoesOnFromTheTimeThatAnEarlierVersionHeldUnlessItCantBeTrue) {
    const DateTime calendar(2026, 3, 9, 12);
    const std::pair<DateTime, DateTime> cases[] = {{calendar.AddHours(5), calendar.AddHours(5)},
                                                   {DateTime(2100, 1, 1), calendar}};
    for (const auto& [stored, expected] : cases) {
        TempFolder files;
        DataFolder folder(files.Path());
        files.Write("settings.json", fmt::format(R"({{"LocalTimeSource_Latest": "{}"}})", stored.ToUnixSeconds()));
        ManualClock clock(calendar);
        KeyValueSettings settings({folder});
        EXPECT_EQ(HeldClock({clock, settings}).Now(), expected) << stored.ToString();
    }
}

TEST(WebTimeSource, ReadsTheDateHeaderOfARealServerAndNothingElse) {
    httplib::Server server;
    server.Get("/good", [](const auto&, httplib::Response& response) {
        response.set_header("Date", "Mon, 09 Mar 2026 16:00:00 GMT");
    });
    server.Get("/garbage", [](const auto&, httplib::Response& response) { response.set_header("Date", "soon"); });
    const std::string address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { server.listen_after_bind(); });

    const std::pair<std::string, std::optional<DateTime>> cases[] = {
        {address + "/good", DateTime(2026, 3, 9, 16)},
        {address + "/garbage", std::nullopt},
        {address + "/absent", std::nullopt},
        {"http://127.0.0.1:1/", std::nullopt},
    };
    TempFolder files;
    DataFolder folder(files.Path());
    KeyValueSettings settings({folder});
    ManualClock clock;
    HeldClock held({clock, settings});
    for (const auto& [url, expected] : cases) {
        Scheduler scheduler;
        HttpClient http({scheduler});
        WebTimeSource source({http, held}, url);
        const auto read = source.ReadAsync();
        for (; read.IsPending(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) scheduler.Step();
        EXPECT_EQ(read.Result(), expected) << url;
    }
    // The good answer set the game's own clock.
    EXPECT_EQ(held.Now(), DateTime(2026, 3, 9, 16));
    server.stop();
}

} // namespace
} // namespace vg
