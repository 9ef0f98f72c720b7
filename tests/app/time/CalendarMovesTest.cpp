#include "base/http/IHttpClient.h"
#include "base/tasks/Scheduler.h"
#include "base/time/IDeviceClock.h"
#include "config/remote/RemoteConfig.h"
#include "core/time/ITimestampProvider.h"
#include "data/quests/PeriodicQuestRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "liveops/coincave/CoinCaveService.h"
#include "liveops/core/LiveopsService.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/patrol/PatrolService.h"
#include "liveops/race/RushArenaService.h"
#include "liveops/tower/TreasureTowerService.h"
#include "meta/services/energy/EnergyService.h"
#include "platform/notifications/NotificationService.h"
#include "pvp/arena/PvpArenaService.h"
#include "quests/rules/DailyRewardsService.h"
#include "quests/rules/PeriodicQuestService.h"
#include "quests/rules/SeasonPassService.h"
#include "quests/rules/SevenDayChallengeService.h"
#include "tests/app/support/PlayerFixture.h"

namespace vg {
namespace {

/// How the device stands at the next start: time gone by while the game was closed, perhaps a reboot, and the
/// calendar perhaps set, in hours from the real time.
struct Start {
    double elapsedHours = 0;
    bool reboot = false;
    std::optional<double> calendarHours;
    std::optional<DateTime> calendar;
    /// The player takes what pays at this start: after a reboot a calendar ahead is believed, as a device that was
    /// off for that long.
    bool claim = false;
    /// Where a time server is set, it doesn't answer in this run.
    bool serverDown = false;
};

struct CalendarMove {
    std::string_view name;
    std::vector<Start> starts;
};

std::vector<Start> Repeat(int times, const std::vector<Start>& starts) {
    std::vector<Start> repeated;
    for (int time = 0; time < times; ++time) repeated.insert(repeated.end(), starts.begin(), starts.end());
    return repeated;
}

constexpr double Back = -3;
const DateTime Real(2026, 3, 10, 18);
const DateTime Far(2100, 1, 1);

const CalendarMove Moves[] = {
    {"back a few hours", {{.elapsedHours = 0.1, .calendarHours = Back}}},
    {"back a few hours at a reboot", {{.elapsedHours = 0.1, .reboot = true, .calendarHours = Back}}},
    {"back a few hours at every start",
     {{.elapsedHours = 0.1, .calendarHours = Back}, {.elapsedHours = 0.1, .calendarHours = 2 * Back}}},
    {"back a few hours at three starts", Repeat(3, {{.elapsedHours = 0.1, .calendarHours = Back}})},
    {"back a few hours at three reboots", Repeat(3, {{.elapsedHours = 0.1, .reboot = true, .calendarHours = Back}})},
    {"back more than a day, then right", {{.elapsedHours = 0.1, .calendarHours = -30}, {.elapsedHours = 0.1}}},
    {"back more than a day at a reboot, then right at another",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = -30}, {.elapsedHours = 0.1, .reboot = true}}},
    {"back more than a day and right, five times",
     Repeat(5, {{.elapsedHours = 0.1, .calendarHours = -30}, {.elapsedHours = 0.1}})},
    {"back more than a day and right, five times, each at a reboot",
     Repeat(5, {{.elapsedHours = 0.1, .reboot = true, .calendarHours = -30}, {.elapsedHours = 0.1, .reboot = true}})},
    {"forward two days within the boot", {{.elapsedHours = 0.1, .calendarHours = 48}}},
    {"forward two days and back, within the boot", {{.elapsedHours = 0.1, .calendarHours = 48}, {.elapsedHours = 0.1}}},
    // Ahead by a game day and a little, so that a day after it the board's season still runs.
    {"forward more than a day at a reboot, taken, then back",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 26, .claim = true}, {.elapsedHours = 0.1}}},
    {"forward more than a day at a reboot, taken, then back at another",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 26, .claim = true},
      {.elapsedHours = 0.1, .reboot = true}}},
    {"to 2100, then right", {{.elapsedHours = 0.1, .calendar = Far}, {.elapsedHours = 0.1}}},
    {"to 2100 at a reboot, then right",
     {{.elapsedHours = 0.1, .reboot = true, .calendar = Far}, {.elapsedHours = 0.1}}},
    {"to 2100 at a reboot, then right at another",
     {{.elapsedHours = 0.1, .reboot = true, .calendar = Far}, {.elapsedHours = 0.1, .reboot = true}}},
};

/// Whether the time server answers, across the runs of one test.
struct TimeServerState {
    bool down = false;
};

/// A web server whose "Date" is the real time, never the calendar's, answering after a network's delay.
struct RealTimeServer final : IHttpClient {
    static constexpr float DelaySeconds = 0.8f;

    struct Deps {
        Scheduler& scheduler;
        IDeviceClock& clock;
        TimeServerState& state;
    } deps;
    explicit RealTimeServer(Deps given) : deps(given) {}

    Task<HttpResponse> SendAsync(HttpRequest) override {
        co_await deps.scheduler.DelayUnscaled(DelaySeconds);
        if (deps.state.down) co_return HttpResponse{.error = "unreachable"};
        const DateTime real = Real.AddSeconds(deps.clock.MonotonicSeconds());
        co_return HttpResponse{.outcome = HttpOutcome::Success,
                               .headers = {{"Date", real.ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'")}}};
    }
};

/// The game at 18:00, two hours into a game day, with every timed feature open, started again as the device stands.
class CalendarFixture : public PlayerFixture {
protected:
    void SetUp() override {
        host.Clock().SetUtcNow(firstCalendar);
        if (timeServer) dataFolder.Write("services.json", R"({"timeSource": "https://time.test"})");
        PlayerFixture::SetUp();
        SetChapter(20);
        RunSeconds(StartSeconds);
    }

    void AddServices(Scope& scope) override {
        if (!timeServer) return;
        scope.AddInstance(*timeServer);
        scope.Add<RealTimeServer>().As<IHttpClient>();
    }

    void Restart(const Start& start) {
        app.reset();
        if (timeServer) timeServer->down = start.serverDown;
        ManualClock& clock = host.Clock();
        clock.Advance(TimeSpan::FromHours(start.elapsedHours));
        if (start.reboot) clock.Reboot();
        const DateTime real = Real.AddSeconds(clock.MonotonicSeconds());
        clock.SetUtcNow(start.calendar ? *start.calendar : real.AddHours(start.calendarHours.value_or(0)));
        PlayerFixture::SetUp();
        RunSeconds(StartSeconds);
    }

    /// Long enough for a time server to have answered.
    static constexpr float StartSeconds = 4;

    /// What each claim stands at: a count that only grows when it pays, or what is left to take.
    struct Claims {
        bool loginCalendar = false;
        std::int64_t loginDays = 0;
        std::int64_t dailyQuestsReset = 0;
        std::int64_t weeklyQuestsReset = 0;
        int towerTickets = 0;
        int caveTickets = 0;
        int patrolSeconds = 0;
        int energy = 0;
        int arenaTickets = 0;
        int raceTickets = 0;
        int questsToClaim = 0;
        int passXp = 0;
        int challengeDay = 0;
        bool passRuns = false;
        bool boardRuns = false;
    };

    Claims Look() {
        return {.loginCalendar = Get<DailyRewardsService>().CanClaimDailyReward(),
                .loginDays = Get<QuestsDataRepo>().GetValue(ChallengeType::Login),
                .dailyQuestsReset = Get<DailyQuestDataRepo>().GetLastResetTimestamp(),
                .weeklyQuestsReset = Get<WeeklyQuestDataRepo>().GetLastResetTimestamp(),
                .towerTickets = Get<TreasureTowerService>().GetTicketCount(),
                .caveTickets = Get<CoinCaveService>().GetTicketCount(),
                .patrolSeconds = Get<PatrolService>().CalculateAccumulatedRewards().totalAccumulatedSeconds,
                .energy = Get<EnergyService>().GetCurrentEnergy(),
                .arenaTickets = Get<PvpArenaService>().GetTicketCount(),
                .raceTickets = Get<RushArenaService>().GetTicketCount(),
                .questsToClaim =
                    Get<DailyQuestService>().GetClaimableCount() + Get<WeeklyQuestService>().GetClaimableCount(),
                .passXp = Get<SeasonPassService>().GetBadgeDisplayData().CurrentXp,
                .challengeDay = Get<SevenDayChallengeService>().GetLoginDays(),
                .passRuns = Get<LiveopsService>().GetState(SeasonPassService::Type) == LiveOpState::Active,
                .boardRuns = Get<LiveopsService>().GetState(ZadireduLiveopsService::Type) == LiveOpState::Active};
    }

    void ClaimEverything() {
        // Without a time it trusts the login calendar pays nothing.
        if (Get<DailyRewardsService>().CanClaimDailyReward())
            EXPECT_TRUE(Get<DailyRewardsService>().ClaimDailyReward().success);
        while (Get<TreasureTowerService>().TrySpendTicket("test")) {
        }
        while (Get<CoinCaveService>().TrySpendTicket("test")) {
        }
        Get<PatrolService>().ClaimRewards(Get<PatrolService>().CalculateAccumulatedRewards());
        EnergyService& energy = Get<EnergyService>();
        ASSERT_TRUE(energy.TrySpendEnergy(energy.GetCurrentEnergy(), "test"));
        while (Get<PvpArenaService>().TrySpendTicket("test")) {
        }
        while (Get<RushArenaService>().TrySpendTicket("test")) {
        }
        // The spending above counts towards quests too; their claims pay the pass.
        RunSeconds(1);
        for (PeriodicQuestService* quests :
             std::initializer_list<PeriodicQuestService*>{&Get<DailyQuestService>(), &Get<WeeklyQuestService>()})
            for (const PeriodicQuestConfig* quest : quests->GetAllQuests()) quests->TryClaim(*quest);
        RunSeconds(1);
    }

    /// At most what the real time since the claims refills.
    int MostEnergy() {
        const double interval = app->Root().Get<RemoteConfig>().energyConfig.refreshIntervalSeconds;
        return static_cast<int>(host.Clock().MonotonicSeconds() / interval) + 1;
    }

    void ExpectAllPayAgain(const Claims& claimed) {
        const Claims nextDay = Look();
        EXPECT_EQ(nextDay.challengeDay, claimed.challengeDay + 1);
        EXPECT_TRUE(nextDay.loginCalendar);
        EXPECT_GT(nextDay.towerTickets, 0);
        EXPECT_GT(nextDay.caveTickets, 0);
        EXPECT_GT(nextDay.arenaTickets, 0);
        EXPECT_GT(nextDay.raceTickets, 0);
        EXPECT_GT(nextDay.patrolSeconds, 3600);
        EXPECT_GT(nextDay.energy, 1);
        EXPECT_GT(nextDay.questsToClaim, 0);
        EXPECT_TRUE(nextDay.passRuns);
        EXPECT_TRUE(nextDay.boardRuns);
    }

    /// Makes every claim once, plays the starts of `move`, and asserts that nothing paid again before its time and
    /// that a game day of real time later everything pays.
    void PlayMove(const CalendarMove& move) {
        const Claims fresh = Look();
        EXPECT_TRUE(fresh.loginCalendar);
        EXPECT_TRUE(fresh.passRuns);
        EXPECT_TRUE(fresh.boardRuns);
        EXPECT_GT(fresh.towerTickets, 0);
        EXPECT_GT(fresh.caveTickets, 0);
        EXPECT_GT(fresh.arenaTickets, 0);
        EXPECT_GT(fresh.raceTickets, 0);
        ClaimEverything();
        Claims claimed = Look();
        double claimedAt = host.Clock().MonotonicSeconds();
        EXPECT_EQ(claimed.questsToClaim, 0);
        EXPECT_GT(claimed.passXp, fresh.passXp);

        for (const Start& start : move.starts) {
            Restart(start);
            if (!start.claim) continue;
            ClaimEverything();
            claimed = Look();
            claimedAt = host.Clock().MonotonicSeconds();
        }
        const Claims moved = Look();
        EXPECT_FALSE(moved.loginCalendar);
        EXPECT_EQ(moved.loginDays, claimed.loginDays);
        EXPECT_EQ(moved.dailyQuestsReset, claimed.dailyQuestsReset);
        EXPECT_EQ(moved.weeklyQuestsReset, claimed.weeklyQuestsReset);
        EXPECT_EQ(moved.towerTickets, 0);
        EXPECT_EQ(moved.caveTickets, 0);
        EXPECT_EQ(moved.arenaTickets, 0);
        EXPECT_EQ(moved.raceTickets, 0);
        EXPECT_EQ(moved.questsToClaim, 0);
        EXPECT_EQ(moved.passXp, claimed.passXp);
        EXPECT_EQ(moved.challengeDay, claimed.challengeDay);
        // No more than the real time since the claim.
        EXPECT_LE(moved.patrolSeconds, host.Clock().MonotonicSeconds() - claimedAt + 5);
        EXPECT_LE(moved.energy, MostEnergy());
        EXPECT_TRUE(moved.passRuns);
        EXPECT_TRUE(moved.boardRuns);

        // A game day of real time later, at the same calendar, each pays again.
        Restart({.elapsedHours = 24});
        const Claims nextDay = Look();
        EXPECT_GT(nextDay.loginDays, claimed.loginDays);
        EXPECT_GT(nextDay.dailyQuestsReset, claimed.dailyQuestsReset);
        ExpectAllPayAgain(claimed);
    }

    DateTime firstCalendar = Real;
    std::optional<TimeServerState> timeServer;
};

/// Every claim that a day or an hour pays, made once; then the calendar is moved between starts, and nothing may pay
/// again before its time; a game day later of real time, everything pays again.
class CalendarMovesTable : public CalendarFixture, public testing::WithParamInterface<CalendarMove> {};

TEST_P(CalendarMovesTable, PayNothingTwiceAndLockNothingForMoreThanAGameDay) { PlayMove(GetParam()); }

/// The same with a time server set, which stands over the calendar whenever it answers.
class TimeServerMovesTable : public CalendarFixture, public testing::WithParamInterface<CalendarMove> {
protected:
    TimeServerMovesTable() { timeServer.emplace(); }
};

TEST_P(TimeServerMovesTable, PayNothingTwiceAndLockNothingForMoreThanAGameDay) { PlayMove(GetParam()); }

const CalendarMove ServerMoves[] = {
    {"back a few hours at three reboots", Repeat(3, {{.elapsedHours = 0.1, .reboot = true, .calendarHours = Back}})},
    {"back more than a day and right, five times",
     Repeat(5, {{.elapsedHours = 0.1, .calendarHours = -30}, {.elapsedHours = 0.1}})},
    {"back more than a day at a reboot with the server down, then right",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = -30, .serverDown = true}, {.elapsedHours = 0.1}}},
    // The server's answer is the time, even where the clock had believed a calendar ahead of it after a reboot.
    {"forward most of a day at a reboot, which the server puts back",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 20}}},
    {"forward two days at a reboot, which the server puts back",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 48}}},
    {"forward two days at a reboot with the server down, then right",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 48, .serverDown = true}, {.elapsedHours = 0.1}}},
    {"to 2100 at a reboot with the server down, then right",
     {{.elapsedHours = 0.1, .reboot = true, .calendar = Far, .serverDown = true}, {.elapsedHours = 0.1}}},
};

// What a first start with the calendar set decades ahead leaves behind must not wait for that time.
class FirstStartFarAhead : public CalendarFixture {
protected:
    FirstStartFarAhead() { firstCalendar = Far; }

    /// The notification centre that the game ships with, which keeps what is scheduled from one start to the next.
    void AddServices(Scope& scope) override {
        CalendarFixture::AddServices(scope);
        scope.AddPart<INotificationService>(
            [](Resolver& resolver) -> INotificationService& { return resolver.Get<NotificationService>(); });
    }
};

TEST_F(FirstStartFarAhead, LocksNothingForMoreThanAGameDayOnceTheCalendarComesBack) {
    ClaimEverything();
    Restart({.elapsedHours = 0.1});
    const Claims back = Look();
    EXPECT_EQ(Get<ITimestampProvider>().GetUtcNow().Year(), 2026);
    EXPECT_FALSE(back.loginCalendar);
    EXPECT_EQ(back.towerTickets, 0);
    EXPECT_EQ(back.caveTickets, 0);
    EXPECT_EQ(back.raceTickets, 0);
    EXPECT_EQ(back.questsToClaim, 0);
    EXPECT_LT(back.patrolSeconds, 3600);
    EXPECT_TRUE(back.passRuns);
    EXPECT_TRUE(back.boardRuns);
    EXPECT_EQ(back.challengeDay, 1);

    Restart({.elapsedHours = 24});
    ExpectAllPayAgain(back);
}

TEST_F(FirstStartFarAhead, MovesTheChallengesRemindersIntoTheWeekThatBeginsAgain) {
    ASSERT_GE(Get<NotificationService>().Scheduled().at(3005).fireTime, Far.AddDays(1).ToUnixSeconds());
    Restart({.elapsedHours = 0.1, .reboot = true});
    const std::int64_t now = host.Clock().UtcNow().ToUnixSeconds();
    const std::int64_t weekEnd = now + Get<SevenDayChallengeService>().GetTimeRemaining().WholeSeconds();
    ASSERT_EQ(Get<SevenDayChallengeService>().GetLoginDays(), 1);
    const auto& scheduled = Get<NotificationService>().Scheduled();
    for (int id = 3004; id <= 3010; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(scheduled.contains(id));
        EXPECT_GT(scheduled.at(id).fireTime, now);
        EXPECT_LT(scheduled.at(id).fireTime, weekEnd);
    }
    // The new days come a day apart from the restart, and the last day's reminder half-way through it.
    EXPECT_NEAR(scheduled.at(3005).fireTime, weekEnd - 6 * 86400, 1);
    EXPECT_NEAR(scheduled.at(3004).fireTime, weekEnd - 86400 / 2, 1);
}

std::string NameOf(const testing::TestParamInfo<CalendarMove>& info) {
    std::string name(info.param.name);
    std::ranges::replace_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, CalendarMovesTable, testing::ValuesIn(Moves), NameOf);
INSTANTIATE_TEST_SUITE_P(, TimeServerMovesTable, testing::ValuesIn(ServerMoves), NameOf);

} // namespace
} // namespace vg
