#include "base/files/DataFolder.h"
#include "base/files/KeyValueSettings.h"
#include "base/http/HttpClient.h"
#include "base/time/ManualClock.h"
#include "core/text/LocKeys.h"
#include "core/time/BuildDay.h"
#include "core/time/GameCalendar.h"
#include "core/time/HeldClock.h"
#include "core/time/ITimestampProvider.h"
#include "core/time/TimeSources.h"
#include "core/time/TrustedTimestampProvider.h"
#include "tests/base/support/LogCapture.h"
#include "tests/core/support/CoreFixture.h"

#include <gmock/gmock.h>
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

/// A time that a server may answer: a little after this program was built.
const DateTime Answer = BuildDay::Compiled().AddDays(10).AddHours(16);

/// The build that the clocks below were built by.
BuildDay Build;

std::string HttpDate(DateTime time) { return time.ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'"); }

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
    // A source that answers nonsense gives no trusted time; the game's own time, which the calendar doesn't move,
    // still shows.
    askFor(4 * 60);
    EXPECT_EQ(server.requests, 1);
    EXPECT_FALSE(clock.TryGetUtcNow());
    // It was reached, so the game says that the time can't be confirmed, not that the network is down.
    EXPECT_TRUE(clock.IsTimeUnconfirmed());
    EXPECT_STREQ(LocKeys::NoTrustedTime(clock), LocKeys::TimeCantBeConfirmed);
    EXPECT_NEAR((clock.GetUtcNow() - start).TotalSeconds(), 4, 0.1);

    server.date = HttpDate(Answer);
    askFor(2 * 60);
    EXPECT_EQ(server.requests, 2);

    server.date = "garbage";
    host.Clock().Advance(300);
    askFor(60);
    EXPECT_EQ(server.requests, 3);
    EXPECT_NEAR((clock.TryGetUtcNow().value() - Answer).TotalSeconds(), 302, 0.2);
    EXPECT_NEAR((clock.GetUtcNow() - Answer).TotalSeconds(), 302, 0.2);
}

TEST_F(GameClock, ASourceThatNeverAnswersGivesNoTrustedTimeUntilItDoes) {
    dataFiles.Write("services.json", R"({"timeSource": "https://time.test"})");
    scope.Add<DateServer>().As<IHttpClient>();
    scope.Start();
    auto& clock = Get<ITimestampProvider>();
    auto& server = Get<DateServer>();
    server.hangs = true;
    const DateTime start = host.Clock().UtcNow();
    host.Clock().SetUtcNow(start.AddDays(3));

    for (int frame = 0; frame < 10 * 60; ++frame, RunFrames()) ASSERT_FALSE(clock.TryGetUtcNow()) << frame;
    EXPECT_STREQ(LocKeys::NoTrustedTime(clock), LocKeys::PleaseCheckYourInternetConnection);
    EXPECT_NEAR((clock.GetUtcNow() - start).TotalSeconds(), 10, 0.1);

    server.date = HttpDate(Answer);
    server.hangs = false;
    RunFrames(2);
    EXPECT_EQ(server.requests, 1);
    EXPECT_NEAR((clock.TryGetUtcNow().value() - Answer).TotalSeconds(), 0, 0.1);
    EXPECT_NEAR((clock.GetUtcNow() - Answer).TotalSeconds(), 0, 0.1);
}

// An answer that can't be true, or lies far ahead and hasn't been kept to for a few minutes, is a failed read: it
// neither gives a trusted time nor moves the game's own.
TEST_F(GameClock, RefusesAnAnswerThatCantBeTrue) {
    dataFiles.Write("services.json", R"({"timeSource": "https://time.test"})");
    scope.Add<DateServer>().As<IHttpClient>();
    scope.Start();
    auto& clock = Get<ITimestampProvider>();
    auto& server = Get<DateServer>();
    const auto read = [&](std::string date) {
        server.date = std::move(date);
        host.Clock().Advance(TrustedTimestampProvider::CacheTtlSeconds);
        for (int frame = 0; frame < 3 * 60; ++frame, RunFrames()) clock.TryGetUtcNow();
    };
    const DateTime start = host.Clock().UtcNow();
    for (const std::string_view date : {"Fri, 02 Jan 1970 00:00:00 GMT", "Fri, 01 Jan 2100 00:00:00 GMT"}) {
        SCOPED_TRACE(date);
        const int requests = server.requests;
        read(std::string(date));
        EXPECT_GT(server.requests, requests);
        EXPECT_FALSE(clock.TryGetUtcNow());
        EXPECT_LT((clock.GetUtcNow() - start).TotalDays(), 1);
    }

    read(HttpDate(Answer));
    const int requests = server.requests;
    // A day behind the answer that it counts on.
    read(HttpDate(Answer.AddDays(-1)));
    EXPECT_GT(server.requests, requests);
    const double sinceAnswer = (clock.TryGetUtcNow().value() - Answer).TotalSeconds();
    EXPECT_NEAR(sinceAnswer, TrustedTimestampProvider::CacheTtlSeconds + 6, 1);
    EXPECT_NEAR((clock.GetUtcNow() - Answer).TotalSeconds(), sinceAnswer, 0.1);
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
    /// The calendar at the install's first start, which is the first run. Without it the game has run a day on this
    /// device before the first run, so that its time stands.
    std::optional<DateTime> firstCalendar;
    /// A trusted source is set, and answered the real time in the first run.
    bool trusted = false;
    /// The game's time of the first run, where it isn't the first calendar's, in hours from the real time.
    std::optional<double> firstHours;
};

TEST(HeldClock, CountsTheBootAndHoldsWhatItBelievedWhateverTheCalendarSays) {
    const DateTime first = BuildDay::Compiled().AddHours(12);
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
        // A first start in 2100 begins on the build's day, before which no true time lies, at midnight.
        {"a first start in 2100 comes right when the calendar does",
         {{.elapsedHours = 1, .calendar = at(1), .expectedHours = 1}},
         far,
         false,
         -12},
        {"and so after a reboot",
         {{.elapsedHours = 1, .reboot = true, .calendar = at(1), .expectedHours = 1}},
         far,
         false,
         -12},
        {"and so where it was played on into its next game day and stands",
         {{.elapsedHours = 17, .calendar = far.AddHours(17), .expectedHours = 5},
          {.elapsedHours = 0.25, .reboot = true, .calendar = at(17.25), .expectedHours = 17.25}},
         far,
         false,
         -12},
        {"and so is a first start 300 days ahead",
         {{.elapsedHours = 1, .calendar = at(1), .expectedHours = 1}},
         at(300 * 24)},
        {"and so after a reboot, and the time it goes on from stands once the game has gone into the next game day",
         {{.elapsedHours = 1, .reboot = true, .calendar = at(1), .expectedHours = 1},
          {.elapsedHours = 25, .expectedHours = 26},
          {.elapsedHours = 1, .reboot = true, .calendar = at(-10), .expectedHours = 26}},
         at(300 * 24)},
        {"and so is each calendar of a first start put right in steps",
         {{.elapsedHours = 1, .calendar = at(200 * 24), .expectedHours = 200 * 24},
          {.elapsedHours = 1, .calendar = at(2), .expectedHours = 2}},
         at(300 * 24)},
        {"a first start less than a day ahead stands",
         {{.elapsedHours = 1, .reboot = true, .calendar = at(1), .expectedHours = 5}},
         at(5)},
        {"a walk of two days on from a first start stands, as one into the next game day does",
         {{.elapsedHours = 1, .reboot = true, .calendar = at(49), .expectedHours = 49},
          {.elapsedHours = 1, .reboot = true, .calendar = at(2), .expectedHours = 49}},
         first},
        {"five hours on from a first start at noon, into the next game day, stands",
         {{.elapsedHours = 5, .expectedHours = 5},
          {.elapsedHours = 1, .reboot = true, .calendar = at(-30), .expectedHours = 5}},
         first},
        {"a walk within its game day on from a first start is let go of with it",
         {{.elapsedHours = 1, .reboot = true, .calendar = at(300 * 24 + 3), .expectedHours = 300 * 24 + 3},
          {.elapsedHours = 1, .reboot = true, .calendar = at(2), .expectedHours = 2}},
         at(300 * 24)},
        // As a game played more than a year past the build's range: what the calendar says after a reboot still
        // counts, a year past the time held.
        {"a day past one held beyond the build's range at a reboot is believed",
         {{.elapsedHours = 1, .reboot = true, .calendar = at(364 * 24), .expectedHours = 364 * 24},
          {.elapsedHours = 1, .reboot = true, .calendar = at(728 * 24), .expectedHours = 728 * 24},
          {.elapsedHours = 1, .reboot = true, .calendar = at(1092 * 24), .expectedHours = 1092 * 24},
          {.elapsedHours = 1, .reboot = true, .calendar = at(1456 * 24), .expectedHours = 1456 * 24},
          {.elapsedHours = 24, .reboot = true, .calendar = at(1457 * 24), .expectedHours = 1457 * 24}}},
        // Past the build's range, a calendar up to a year further is taken as far as the range, and the next reboot
        // believes it; one further still is not.
        {"a player back a little past the build's range",
         {{.elapsedHours = 1,
           .reboot = true,
           .calendar = Build.Date().AddDays(HeldClock::MostDaysPastBuild + 40),
           .expectedHours = (Build.Date().AddDays(HeldClock::MostDaysPastBuild) - first).TotalHours()},
          {.elapsedHours = 1,
           .reboot = true,
           .calendar = Build.Date().AddDays(HeldClock::MostDaysPastBuild + 40).AddHours(1),
           .expectedHours = (Build.Date().AddDays(HeldClock::MostDaysPastBuild + 40) - first).TotalHours() + 1}}},
        {"more than a year past the build's range at a reboot is not believed",
         {{.elapsedHours = 1,
           .reboot = true,
           .calendar = Build.Date().AddDays(HeldClock::MostDaysPastBuild + HeldClock::MostDaysPastBelievable + 1),
           .expectedHours = 0}}},
        {"more than a day past a trusted answer is not believed at a reboot",
         {{.elapsedHours = 1, .reboot = true, .calendar = at(73), .expectedHours = 0}},
         {},
         true},
        {"days counted offline after a trusted answer are held at a reboot with the calendar back",
         {{.elapsedHours = 72, .expectedHours = 72},
          {.elapsedHours = 1, .reboot = true, .calendar = at(-30), .expectedHours = 72}},
         {},
         true},
        {"and so is less than a day",
         {{.elapsedHours = 12, .expectedHours = 12},
          {.elapsedHours = 1, .reboot = true, .calendar = at(-30), .expectedHours = 12}},
         {},
         true},
        // A calendar set ahead at two reboots is believed each time, to a time that can't be true past the build; the
        // time set ahead stands when the calendar is put right, or what was claimed on it would pay again.
        {"ahead at two reboots, then right, holds the time set ahead",
         {{.elapsedHours = 1, .reboot = true, .calendar = at(364 * 24), .expectedHours = 364 * 24},
          {.elapsedHours = 1, .reboot = true, .calendar = at(368 * 24), .expectedHours = 368 * 24},
          {.elapsedHours = 1, .reboot = true, .calendar = at(3), .expectedHours = 368 * 24},
          {.elapsedHours = 1, .calendar = at(4), .expectedHours = 368 * 24 + 1}}},
    };
    for (const auto& [name, moves, firstCalendar, trusted, firstHours] : cases) {
        SCOPED_TRACE(name);
        TempFolder files;
        DataFolder folder(files.Path());
        ManualClock clock(firstCalendar.value_or(first.AddHours(-25)));
        const auto run = [&](bool trust = false) {
            KeyValueSettings settings({folder});
            HeldClock held({clock, settings, Build});
            // A source that is set answers only in the first run.
            if (trusted) held.WaitForTrustedSource();
            if (trust) held.Trust(clock.UtcNow());
            return (held.Now() - first).TotalHours();
        };
        if (!firstCalendar) {
            run();
            clock.Advance(TimeSpan::FromHours(25));
        }
        const double realStart = clock.MonotonicSeconds();
        EXPECT_EQ(run(trusted), firstHours.value_or((firstCalendar.value_or(first) - first).TotalHours()));
        clock.SetUtcNow(first);
        for (const Move& move : moves) {
            clock.Advance(TimeSpan::FromHours(move.elapsedHours));
            if (move.reboot) clock.Reboot();
            if (move.calendar) clock.SetUtcNow(*move.calendar);
            EXPECT_NEAR(run(), move.expectedHours, 1.0 / 3600);
            clock.SetUtcNow(at((clock.MonotonicSeconds() - realStart) / 3600));
        }
    }
}

// Where a trusted source is set, the calendar believed after a reboot waits for it: until it answers the game holds
// its last time, whether or not the source can be reached, and its answer is the time.
TEST(HeldClock, AfterARebootTheCalendarWaitsForTheTrustedSource) {
    const DateTime first = BuildDay::Compiled().AddHours(12);
    TempFolder files;
    DataFolder folder(files.Path());
    ManualClock clock(first);
    {
        KeyValueSettings settings({folder});
        EXPECT_TRUE(HeldClock({clock, settings, Build}).Trust(first));
    }
    const auto reboot = [&](double hours) {
        clock.Advance(TimeSpan::FromHours(hours));
        clock.Reboot();
    };
    const auto hoursOf = [&](HeldClock& held) { return (held.Now() - first).TotalHours(); };

    reboot(10);
    {
        KeyValueSettings settings({folder});
        HeldClock held({clock, settings, Build});
        held.WaitForTrustedSource();
        EXPECT_NEAR(hoursOf(held), 0, 1.0 / 3600);
        EXPECT_FALSE(held.TrustedNow());
    }
    // A run that ends before the source answers leaves the calendar waiting, neither believed nor lost.
    clock.Advance(TimeSpan::FromMinutes(6));
    {
        KeyValueSettings settings({folder});
        HeldClock held({clock, settings, Build});
        held.WaitForTrustedSource();
        EXPECT_NEAR(hoursOf(held), 0.1, 1.0 / 3600);
        EXPECT_TRUE(held.Trust(first.AddHours(10.1)));
        EXPECT_NEAR(hoursOf(held), 10.1, 1.0 / 3600);
    }
    // The answer holds for the next run of the same boot, counted on.
    clock.Advance(TimeSpan::FromHours(1));
    {
        KeyValueSettings settings({folder});
        HeldClock held({clock, settings, Build});
        EXPECT_NEAR((held.TrustedNow().value() - first).TotalHours(), 11.1, 1.0 / 3600);
    }
}

/// One run of the game: its settings and its clock.
struct HeldRun {
    HeldRun(DataFolder& folder, ManualClock& clock) : settings({folder}), held({clock, settings, Build}) {}
    KeyValueSettings settings;
    HeldClock held;
};

// A source is the game's authority: answers behind its last one are believed once they have agreed with each other for
// a few minutes of the boot clock, also across the runs of one boot; an answer out of step starts the count again.
TEST(HeldClock, BelievesAnswersBehindTheLastOnceTheyAgreeForAFewMinutes) {
    const DateTime truth = BuildDay::Compiled().AddDays(2);
    TempFolder files;
    DataFolder folder(files.Path());
    ManualClock clock(truth);
    auto run = std::make_unique<HeldRun>(folder, clock);
    ASSERT_TRUE(run->held.Trust(truth.AddDays(300)));
    // The source answers every five seconds, perhaps off the truth.
    const auto answer = [&](double offHours = 0) {
        clock.Advance(5);
        return run->held.Trust(truth.AddSeconds(clock.MonotonicSeconds()).AddHours(offHours));
    };
    const auto answerUntil = [&](double since, double seconds) {
        while (clock.MonotonicSeconds() + 5 < since + seconds) ASSERT_FALSE(answer()) << clock.MonotonicSeconds();
    };
    answerUntil(clock.MonotonicSeconds() + 5, 120);
    ASSERT_FALSE(answer(-1));
    const double outOfStep = clock.MonotonicSeconds();
    ASSERT_FALSE(answer());
    answerUntil(outOfStep + 5, HeldClock::SecondsToAgreeBehind - 60);
    EXPECT_GT((run->held.Now() - truth).TotalDays(), 299);
    run = std::make_unique<HeldRun>(folder, clock);
    answerUntil(outOfStep + 5, HeldClock::SecondsToAgreeBehind);
    EXPECT_TRUE(answer());
    EXPECT_NEAR((run->held.Now() - truth).TotalSeconds(), clock.MonotonicSeconds(), 1);
    EXPECT_NEAR((run->held.TrustedNow().value() - truth).TotalSeconds(), clock.MonotonicSeconds(), 1);
    // And they are the last trusted answer from now on.
    EXPECT_TRUE(answer());
}

// An answer further past the build than a calendar is believed, as on a build more than three years old, is believed
// the same way once the answers past it agree; an out-of-step answer starts the count again.
TEST(HeldClock, BelievesAnAnswerPastTheBuildsRangeOnceTheAnswersAgreeForAFewMinutes) {
    const DateTime truth = BuildDay::Compiled().AddDays(HeldClock::MostDaysPastBuild + 300);
    TempFolder files;
    DataFolder folder(files.Path());
    ManualClock clock(truth);
    HeldRun run(folder, clock);
    EXPECT_EQ(run.held.Now(), BuildDay::Compiled());
    const auto answer = [&](double offHours = 0) {
        clock.Advance(5);
        return run.held.Trust(truth.AddSeconds(clock.MonotonicSeconds()).AddHours(offHours));
    };
    ASSERT_FALSE(answer());
    ASSERT_FALSE(answer(2));
    const double outOfStep = clock.MonotonicSeconds();
    while (clock.MonotonicSeconds() + 5 < outOfStep + HeldClock::SecondsToAgreeBehind) ASSERT_FALSE(answer(2));
    EXPECT_LT(run.held.Now(), truth);
    EXPECT_TRUE(answer(2));
    EXPECT_NEAR((run.held.Now() - truth).TotalHours(), 2, 0.1);
}

// The time is written down in whole seconds, and the runs of one boot count on from it without losing the rest.
TEST(HeldClock, ManyRunsOfOneBootLoseNoTime) {
    const DateTime start = BuildDay::Compiled().AddDays(2);
    TempFolder files;
    DataFolder folder(files.Path());
    ManualClock clock(start);
    for (int run = 0; run < 20; ++run) {
        clock.Advance(0.75);
        HeldRun game(folder, clock);
        EXPECT_NEAR((game.held.Now() - start).TotalSeconds(), clock.MonotonicSeconds(), 0.01) << run;
    }
}

TEST(HeldClock, GoesOnFromTheTimeThatAnEarlierVersionHeldUnlessItCantBeTrue) {
    const DateTime calendar = BuildDay::Compiled().AddDays(20).AddHours(12);
    const std::pair<DateTime, DateTime> cases[] = {{calendar.AddHours(5), calendar.AddHours(5)},
                                                   {DateTime(2100, 1, 1), calendar}};
    for (const auto& [stored, expected] : cases) {
        TempFolder files;
        DataFolder folder(files.Path());
        files.Write("settings.json", fmt::format(R"({{"LocalTimeSource_Latest": "{}"}})", stored.ToUnixSeconds()));
        ManualClock clock(calendar);
        KeyValueSettings settings({folder});
        EXPECT_EQ(HeldClock({clock, settings, Build}).Now(), expected) << stored.ToString();
    }
}

TEST(WebTimeSource, ReadsTheDateHeaderOfARealServerAndNothingElse) {
    httplib::Server server;
    server.Get("/good",
               [](const auto&, httplib::Response& response) { response.set_header("Date", HttpDate(Answer)); });
    server.Get("/garbage", [](const auto&, httplib::Response& response) { response.set_header("Date", "soon"); });
    const std::string address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { server.listen_after_bind(); });

    const std::pair<std::string, std::optional<DateTime>> cases[] = {
        {address + "/good", Answer},
        {address + "/garbage", std::nullopt},
        {address + "/absent", std::nullopt},
        {"http://127.0.0.1:1/", std::nullopt},
    };
    TempFolder files;
    DataFolder folder(files.Path());
    KeyValueSettings settings({folder});
    ManualClock clock;
    HeldClock held({clock, settings, Build});
    for (const auto& [url, expected] : cases) {
        Scheduler scheduler;
        HttpClient http({scheduler});
        WebTimeSource source({http, held}, url);
        const auto read = source.ReadAsync();
        for (; read.IsPending(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) scheduler.Step();
        EXPECT_EQ(read.Result(), expected) << url;
    }
    // The good answer set the game's own clock.
    EXPECT_EQ(held.Now(), Answer);
    server.stop();
}

/// Answers every request as one that got no answer in its time.
struct SilentServer final : IHttpClient {
    Task<HttpResponse> SendAsync(HttpRequest request) override {
        timeoutSeconds = request.timeoutSeconds;
        co_return HttpResponse{.outcome = HttpOutcome::Timeout, .error = "timed out"};
    }
    float timeoutSeconds = 0;
};

TEST(WebTimeSource, AReadWithNoAnswerWithinEightSecondsSaysSo) {
    LogCapture log;
    TempFolder files;
    DataFolder folder(files.Path());
    KeyValueSettings settings({folder});
    ManualClock clock;
    HeldClock held({clock, settings, Build});
    SilentServer http;
    WebTimeSource source({http, held}, "http://127.0.0.1:1/");
    const auto read = source.ReadAsync();
    ASSERT_TRUE(read.IsCompleted());
    EXPECT_EQ(read.Result(), std::nullopt);
    EXPECT_FLOAT_EQ(http.timeoutSeconds, 8);
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("[WebTimeSource] Timed out after 8 seconds")));
    EXPECT_FALSE(source.WasAnswerRefused()) << "the source was not reached";
}

} // namespace
} // namespace vg
