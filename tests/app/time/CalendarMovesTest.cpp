#include "backend/server/ArenaLeague.h"
#include "base/http/IHttpClient.h"
#include "base/records/EnumNames.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "base/time/IDeviceClock.h"
#include "battle/setup/revival/RevivalService.h"
#include "config/remote/RemoteConfig.h"
#include "core/time/BuildDay.h"
#include "core/time/HeldClock.h"
#include "core/time/ITimestampProvider.h"
#include "data/events/CoinCaveDataRepo.h"
#include "data/events/RushArenaDataRepo.h"
#include "data/events/TreasureTowerDataRepo.h"
#include "data/pvp/PvpArenaDataRepo.h"
#include "data/quests/DailyRewardsDataRepo.h"
#include "data/quests/PeriodicQuestRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "data/quests/SevenDayChallengeDataRepo.h"
#include "inbox/InboxService.h"
#include "liveops/coincave/CoinCaveService.h"
#include "liveops/core/InterleavingTimedEventsScheduler.h"
#include "liveops/core/LiveopsService.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/patrol/PatrolQuickEarningService.h"
#include "liveops/patrol/PatrolService.h"
#include "liveops/race/RushArenaService.h"
#include "liveops/tower/TreasureTowerService.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "meta/services/energy/EnergyService.h"
#include "platform/notifications/NotificationService.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaService.h"
#include "quests/rules/DailyRewardsService.h"
#include "quests/rules/PeriodicQuestService.h"
#include "quests/rules/SeasonPassService.h"
#include "quests/rules/SevenDayChallengeService.h"
#include "shop/currency/DailyGemsService.h"
#include "shop/offers/limited/LimitedTimeOfferService.h"
#include "tests/app/support/PlayerFixture.h"
#include "tests/platform/support/PlatformFakes.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <regex>
#include <set>

namespace vg {
namespace {

/// The ways in which a time server gives no time.
enum class TimeServerFault { None, Refused, Error500, NoDate, UnreadableDate, Silent };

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
    /// Where a time server is set, how it fails in this run, if it does.
    TimeServerFault fault = TimeServerFault::None;
    /// And the "Date" that it answers instead of the real time, if any.
    std::string_view date;
    /// Or how far ahead of the real time it answers.
    double aheadDays = 0;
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
// A Tuesday at 18:00 after the day this program was built, so that a time server's answer can be true; four weeks
// apart, so that the week, the board's days and the pass's season stand the same for each.
DateTime RealStart() {
    DateTime real(2026, 3, 10, 18);
    while (real < BuildDay::Compiled()) real = real.AddDays(28);
    return real;
}
const DateTime Real = RealStart();
const DateTime Far(2100, 1, 1);
const std::string TwoDaysBack = Real.AddDays(-2).ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'");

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
    // The second jump leaves a time further past the build than a calendar is believed; it stands all the same when
    // the calendar is put right, or what was taken on the days ahead would pay again.
    {"a year ahead at a reboot, taken, four days further at another, taken, then right at a third",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 364 * 24, .claim = true},
      {.elapsedHours = 0.1, .reboot = true, .calendarHours = 368 * 24, .claim = true},
      {.elapsedHours = 0.1, .reboot = true}}},
};

/// How the time server answers, across the runs of one test.
struct TimeServerState {
    TimeServerFault fault = TimeServerFault::None;
    std::string date;
    double aheadDays = 0;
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
        const TimeServerState& state = deps.state;
        // Longer than a run lasts.
        co_await deps.scheduler.DelayUnscaled(state.fault == TimeServerFault::Silent ? 60 : DelaySeconds);
        const DateTime real = Real.AddSeconds(deps.clock.MonotonicSeconds()).AddDays(state.aheadDays);
        std::string date = state.date.empty() ? real.ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'") : state.date;
        switch (state.fault) {
        case TimeServerFault::Refused: co_return HttpResponse{.error = "unreachable"};
        case TimeServerFault::Error500:
            co_return HttpResponse{.outcome = HttpOutcome::HttpError, .status = 500, .headers = {{"Date", date}}};
        case TimeServerFault::NoDate: co_return HttpResponse{.outcome = HttpOutcome::Success, .status = 200};
        case TimeServerFault::UnreadableDate: date = "tomorrow"; break;
        case TimeServerFault::None:
        case TimeServerFault::Silent: break;
        }
        co_return HttpResponse{.outcome = HttpOutcome::Success, .status = 200, .headers = {{"Date", date}}};
    }
};

/// The game at 18:00, two hours into a game day, with every timed feature open, started again as the device stands.
class CalendarFixture : public PlayerFixture {
protected:
    void SetUp() override {
        host.Clock().SetUtcNow(firstCalendar);
        // Unless this is the install's first start, the game ran on this device a day before, and its time stands.
        if (!firstStart)
            dataFolder.Write("settings.json",
                             fmt::format(R"({{"LocalTimeSource_Latest": "{}", "LocalTimeSource_Latest_Stands": "1"}})",
                                         Real.AddDays(-1).ToUnixSeconds()));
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

    /// `settle`: the seconds played after the start.
    void Restart(const Start& start, float settle = StartSeconds) {
        app.reset();
        if (timeServer) *timeServer = {start.fault, std::string(start.date), start.aheadDays};
        ManualClock& clock = host.Clock();
        clock.Advance(TimeSpan::FromHours(start.elapsedHours));
        if (start.reboot) clock.Reboot();
        const DateTime real = Real.AddSeconds(clock.MonotonicSeconds());
        clock.SetUtcNow(start.calendar ? *start.calendar : real.AddHours(start.calendarHours.value_or(0)));
        PlayerFixture::SetUp();
        RunSeconds(settle);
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
        std::int64_t towerRefreshed = 0;
        std::int64_t caveRefreshed = 0;
        int patrolSeconds = 0;
        int energy = 0;
        int arenaTickets = 0;
        int raceTickets = 0;
        int questsToClaim = 0;
        int passXp = 0;
        int challengeDay = 0;
        bool passRuns = false;
        bool boardRuns = false;
        int quickClaims = 0;
        bool freeGems = false;
        int gemAdverts = 0;
        int revivals = 0;
    };

    Claims Look() {
        const auto now = Get<ITimestampProvider>().TryGetUtcNow();
        DailyGemsService& gems = Get<DailyGemsService>();
        return {.loginCalendar = Get<DailyRewardsService>().CanClaimDailyReward(),
                .loginDays = Get<QuestsDataRepo>().GetValue(ChallengeType::Login),
                .dailyQuestsReset = Get<DailyQuestDataRepo>().GetLastResetTimestamp(),
                .weeklyQuestsReset = Get<WeeklyQuestDataRepo>().GetLastResetTimestamp(),
                .towerTickets = Get<TreasureTowerService>().GetTicketCount(),
                .caveTickets = Get<CoinCaveService>().GetTicketCount(),
                .towerRefreshed = Get<TreasureTowerDataRepo>().GetData().lastRefreshTime,
                .caveRefreshed = Get<CoinCaveDataRepo>().GetLastRefreshTimestamp(),
                .patrolSeconds = Get<PatrolService>().CalculateAccumulatedRewards().totalAccumulatedSeconds,
                .energy = Get<EnergyService>().GetCurrentEnergy(),
                .arenaTickets = Get<PvpArenaService>().GetTicketCount(),
                .raceTickets = Get<RushArenaService>().GetTicketCount(),
                .questsToClaim =
                    Get<DailyQuestService>().GetClaimableCount() + Get<WeeklyQuestService>().GetClaimableCount(),
                .passXp = Get<SeasonPassService>().GetBadgeDisplayData().CurrentXp,
                .challengeDay = Get<SevenDayChallengeService>().GetLoginDays(),
                .passRuns = Get<LiveopsService>().GetState(SeasonPassService::Type) == LiveOpState::Active,
                .boardRuns = Get<LiveopsService>().GetState(ZadireduLiveopsService::Type) == LiveOpState::Active,
                .quickClaims = Get<PatrolQuickEarningService>().GetRemainingAdClaims(),
                .freeGems = now && gems.GetButtonState(*now) == DailyGemsButtonState::Free,
                .gemAdverts = now ? gems.GetAdClaimsRemaining(*now) : 0,
                .revivals = now ? Get<RevivalService>().GetDailyRevivalsRemaining() : 0};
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
        while (Get<PatrolQuickEarningService>().ClaimWithAdComplete()) {
        }
        if (const auto now = Get<ITimestampProvider>().TryGetUtcNow()) {
            DailyGemsService& gems = Get<DailyGemsService>();
            gems.ClaimFreeGems(*now);
            while (!gems.ClaimAdGems(*now).empty()) {
            }
            while (Get<RevivalService>().ConsumeAdRevival(*now)) {
            }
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

    /// What pays by the game day, and didn't pay this one, pays. `quickClaimsTaken`: the day's quick claims were
    /// taken on this very day, while its time couldn't be trusted, and stay taken.
    void ExpectTheDayPays(const Claims& claimed, bool quickClaimsTaken = false) {
        const Claims day = Look();
        EXPECT_GT(day.loginDays, claimed.loginDays);
        EXPECT_TRUE(day.loginCalendar);
        EXPECT_GT(day.towerTickets, 0);
        EXPECT_GT(day.caveTickets, 0);
        EXPECT_GT(day.arenaTickets, 0);
        EXPECT_GT(day.raceTickets, 0);
        EXPECT_GT(day.questsToClaim, 0);
        if (quickClaimsTaken)
            EXPECT_EQ(day.quickClaims, 0);
        else
            EXPECT_GT(day.quickClaims, 0);
        EXPECT_TRUE(day.freeGems);
        EXPECT_GT(day.gemAdverts, 0);
        EXPECT_GT(day.revivals, 0);
    }

    /// `seasons`: and the pass's and the board's seasons run, as they do within a few weeks of the shipped schedule.
    void ExpectAllPayAgain(const Claims& claimed, bool seasons = true) {
        const Claims nextDay = Look();
        // The challenge's week ends on its last day.
        EXPECT_EQ(nextDay.challengeDay, std::min(claimed.challengeDay + 1, SevenDayChallengeDataRepo::DayCount));
        EXPECT_TRUE(nextDay.loginCalendar);
        EXPECT_GT(nextDay.towerTickets, 0);
        EXPECT_GT(nextDay.caveTickets, 0);
        EXPECT_GT(nextDay.arenaTickets, 0);
        EXPECT_GT(nextDay.raceTickets, 0);
        EXPECT_GT(nextDay.patrolSeconds, 3600);
        EXPECT_GT(nextDay.energy, 1);
        EXPECT_GT(nextDay.questsToClaim, 0);
        EXPECT_GT(nextDay.quickClaims, 0);
        EXPECT_TRUE(nextDay.freeGems);
        EXPECT_GT(nextDay.gemAdverts, 0);
        EXPECT_GT(nextDay.revivals, 0);
        if (!seasons) return;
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
        EXPECT_GT(fresh.quickClaims, 0);
        EXPECT_TRUE(fresh.freeGems);
        EXPECT_GT(fresh.gemAdverts, 0);
        EXPECT_GT(fresh.revivals, 0);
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
        EXPECT_EQ(moved.towerRefreshed, claimed.towerRefreshed);
        EXPECT_EQ(moved.caveRefreshed, claimed.caveRefreshed);
        EXPECT_EQ(moved.arenaTickets, 0);
        EXPECT_EQ(moved.raceTickets, 0);
        EXPECT_EQ(moved.questsToClaim, 0);
        EXPECT_EQ(moved.passXp, claimed.passXp);
        EXPECT_EQ(moved.challengeDay, claimed.challengeDay);
        EXPECT_EQ(moved.quickClaims, 0);
        EXPECT_FALSE(moved.freeGems);
        EXPECT_EQ(moved.gemAdverts, 0);
        EXPECT_EQ(moved.revivals, 0);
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
    bool firstStart = false;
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
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = -30, .fault = TimeServerFault::Refused},
      {.elapsedHours = 0.1}}},
    // The server's answer is the time, even where the clock had believed a calendar ahead of it after a reboot.
    {"forward most of a day at a reboot, which the server puts back",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 20}}},
    {"forward two days at a reboot, which the server puts back",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 48}}},
    {"forward two days at a reboot with the server down, then right",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 48, .fault = TimeServerFault::Refused},
      {.elapsedHours = 0.1}}},
    {"to 2100 at a reboot with the server down, then right",
     {{.elapsedHours = 0.1, .reboot = true, .calendar = Far, .fault = TimeServerFault::Refused},
      {.elapsedHours = 0.1}}},
    // A day ahead at a reboot, and the server gives no time: nothing pays on the calendar, nor when it answers again.
    {"a day ahead at a reboot, the server refusing",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 23, .fault = TimeServerFault::Refused},
      {.elapsedHours = 0.1}}},
    {"a day ahead at a reboot, the server failing",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 23, .fault = TimeServerFault::Error500},
      {.elapsedHours = 0.1}}},
    {"a day ahead at a reboot, the server answering no date",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 23, .fault = TimeServerFault::NoDate},
      {.elapsedHours = 0.1}}},
    {"a day ahead at a reboot, the server answering an unreadable date",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 23, .fault = TimeServerFault::UnreadableDate},
      {.elapsedHours = 0.1}}},
    {"a day ahead at a reboot, the server silent",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 23, .fault = TimeServerFault::Silent},
      {.elapsedHours = 0.1}}},
    // An answer that can't be true is no answer, and one far ahead isn't for the first few minutes.
    {"a day ahead at a reboot, the server answering 1970",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 23, .date = "Fri, 02 Jan 1970 00:00:00 GMT"},
      {.elapsedHours = 0.1}}},
    {"a day ahead at a reboot, the server answering 2100",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 23, .date = "Fri, 01 Jan 2100 00:00:00 GMT"},
      {.elapsedHours = 0.1}}},
    {"a day ahead at a reboot, the server answering the year 10000",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 23, .date = "Sat, 01 Jan 10000 00:00:00 GMT"},
      {.elapsedHours = 0.1}}},
    {"a day ahead at a reboot, the server answering two days before its last answer",
     {{.elapsedHours = 0.1, .reboot = true, .calendarHours = 23, .date = TwoDaysBack}, {.elapsedHours = 0.1}}},
};

// A first start with the calendar set decades ahead isn't believed: the game begins on the build's day, here the day
// before the true one, and nothing that it leaves behind waits for the calendar's time.
class FirstStartFarAhead : public CalendarFixture {
protected:
    FirstStartFarAhead() {
        firstCalendar = Far;
        firstStart = true;
    }

    /// The notification centre that the game ships with, which keeps what is scheduled from one start to the next.
    void AddServices(Scope& scope) override {
        CalendarFixture::AddServices(scope);
        scope.AddPart<INotificationService>(
            [](Resolver& resolver) -> INotificationService& { return resolver.Get<NotificationService>(); });
        scope.AddInstance(build);
    }

    BuildDay build{DateTime(Real.Year(), Real.Month(), Real.Day()).AddDays(-1)};
};

// Two game days on, the device rebooted and the time server out of reach: the game's own clock can't tell the time,
// and nothing refills until the server does.
class TimeServerOutOfReach : public CalendarFixture {
protected:
    TimeServerOutOfReach() { timeServer.emplace(); }
};

TEST_F(TimeServerOutOfReach, KeepsTheTowersAndTheCavesTicketsUntilItAnswers) {
    ClaimEverything();
    const Claims claimed = Look();
    Restart({.elapsedHours = 48, .reboot = true, .fault = TimeServerFault::Refused});
    const Claims away = Look();
    EXPECT_FALSE(Get<ITimestampProvider>().TryGetUtcNow());
    EXPECT_EQ(away.towerTickets, 0);
    EXPECT_EQ(away.caveTickets, 0);
    EXPECT_EQ(away.towerRefreshed, claimed.towerRefreshed);
    EXPECT_EQ(away.caveRefreshed, claimed.caveRefreshed);
    EXPECT_FALSE(Get<TreasureTowerService>().TryGetTimeUntilNextRefresh());

    // The server answers, two game days later.
    Restart({.elapsedHours = 0.1});
    const Claims back = Look();
    EXPECT_GT(back.towerTickets, 0);
    EXPECT_GT(back.caveTickets, 0);
    EXPECT_GT(back.towerRefreshed, claimed.towerRefreshed);
    EXPECT_GT(back.caveRefreshed, claimed.caveRefreshed);
    EXPECT_TRUE(back.loginCalendar);
    // The arena's and the race's days are the servers', read again once the game's time has moved.
    EXPECT_GT(back.arenaTickets, 0);
    EXPECT_GT(back.raceTickets, 0);
}

// A returning player's first start on this device, with the calendar set ahead, put right at the next start: however
// far ahead it was, the true day, which never paid, pays then, and the true next day too.
class FirstStartAhead : public CalendarFixture, public testing::WithParamInterface<std::pair<double, bool>> {
protected:
    FirstStartAhead() {
        firstCalendar = Real.AddDays(GetParam().first);
        firstStart = true;
    }
};

TEST_P(FirstStartAhead, PaysTheTrueDayOnceTheCalendarComesBack) {
    ClaimEverything();
    const Claims claimed = Look();
    Restart({.elapsedHours = 0.1, .reboot = GetParam().second});
    EXPECT_LT((Get<ITimestampProvider>().GetUtcNow() - Real).TotalDays(), 1);
    ExpectTheDayPays(claimed);
    ClaimEverything();
    const Claims claimedBack = Look();

    Restart({.elapsedHours = 24});
    EXPECT_GT(Look().loginDays, claimedBack.loginDays);
    ExpectAllPayAgain(claimedBack);
}

// A time server that answered 300 days ahead once, and then the truth, perhaps after a reboot: the game believes the
// true answers once they have agreed for a few minutes, pulls back what it stored ahead, and the true next day pays.
class TimeServerOnceAhead : public CalendarFixture, public testing::WithParamInterface<bool> {
protected:
    TimeServerOnceAhead() { timeServer.emplace(); }
};

TEST_P(TimeServerOnceAhead, PaysTheTrueNextDayMinutesAfterTheTrueAnswers) {
    ClaimEverything();
    Restart({.elapsedHours = 0.1, .aheadDays = 300});
    ASSERT_GT((Get<ITimestampProvider>().TryGetUtcNow().value() - Real).TotalDays(), 299);
    ClaimEverything();
    const Claims claimed = Look();

    Restart({.elapsedHours = 0.1, .reboot = GetParam()});
    // After a reboot nothing counts the source's last answer on, so there is no trusted time until the true answers
    // have agreed, and the game says why.
    EXPECT_EQ(Get<ITimestampProvider>().TryGetUtcNow().has_value(), !GetParam());
    EXPECT_EQ(Get<ITimestampProvider>().IsTimeUnconfirmed(), GetParam());
    RunSeconds(static_cast<float>(HeldClock::SecondsToAgreeBehind) + 15);
    const DateTime real = Real.AddSeconds(host.Clock().MonotonicSeconds());
    EXPECT_NEAR((Get<ITimestampProvider>().TryGetUtcNow().value() - real).TotalSeconds(), 0, 5);
    EXPECT_FALSE(Get<ITimestampProvider>().IsTimeUnconfirmed());
    const Claims back = Look();
    EXPECT_FALSE(back.loginCalendar);
    EXPECT_EQ(back.loginDays, claimed.loginDays);
    EXPECT_EQ(back.towerTickets, 0);
    EXPECT_EQ(back.caveTickets, 0);
    EXPECT_EQ(back.questsToClaim, 0);

    Restart({.elapsedHours = 24});
    const Claims nextDay = Look();
    EXPECT_GT(nextDay.loginDays, claimed.loginDays);
    EXPECT_GT(nextDay.dailyQuestsReset, back.dailyQuestsReset);
    ExpectAllPayAgain(back);
}

INSTANTIATE_TEST_SUITE_P(, TimeServerOnceAhead, testing::Bool());

// A time server that answers ahead across the start of the pass's season, and then the truth: the running window takes
// over the season begun ahead, with what was earned in it, rather than hiding until that season's start or beginning
// another.
class TimeServerAheadAcrossASeason : public CalendarFixture, public testing::WithParamInterface<double> {
protected:
    TimeServerAheadAcrossASeason() { timeServer.emplace(); }

    /// From six hours before the pass's season ends, `days` ahead, where the player collects the season that ended,
    /// as the pass's screen does, and plays the new one.
    Claims PlayAhead(double days) {
        const EventContext season = Get<LiveopsService>().GetEventContext(SeasonPassService::Type);
        const std::int64_t now = Get<ITimestampProvider>().GetUtcNow().ToUnixSeconds();
        Restart({.elapsedHours = static_cast<double>(season.eventEnd - now) / 3600 - 6});
        Restart({.elapsedHours = 0.1, .aheadDays = days});
        Get<SeasonPassService>().ClaimAllAndRotate();
        Get<LiveopsService>().TryComplete(SeasonPassService::Type);
        ClaimEverything();
        return Look();
    }

    void PutRight() {
        Restart({.elapsedHours = 0.1});
        RunSeconds(static_cast<float>(HeldClock::SecondsToAgreeBehind) + 15);
    }

    int PassNumber() { return Get<SeasonPassService>().GetBadgeDisplayData().DisplayIndex; }
};

TEST_P(TimeServerAheadAcrossASeason, LeavesTheSeasonBegunAheadToTheRunningWindow) {
    const Claims ahead = PlayAhead(GetParam());
    ASSERT_TRUE(ahead.passRuns);
    ASSERT_GT(ahead.passXp, 0);
    PutRight();
    EXPECT_TRUE(Look().passRuns);
    EXPECT_EQ(Look().passXp, ahead.passXp);
    // The same walk again finds its season as it was left.
    Restart({.elapsedHours = 0.1, .aheadDays = GetParam()});
    EXPECT_TRUE(Look().passRuns);
    EXPECT_EQ(Look().passXp, ahead.passXp);
}

INSTANTIATE_TEST_SUITE_P(, TimeServerAheadAcrossASeason, testing::Values(0.5, 340.0));

// Half a day ahead: when the season begun ahead comes, it goes on, with its own number.
TEST_F(TimeServerAheadAcrossASeason, GoesOnWithTheSeasonBegunAheadWhenItComes) {
    const Claims ahead = PlayAhead(0.5);
    const int number = PassNumber();
    PutRight();
    EXPECT_EQ(PassNumber(), number - 1);
    Restart({.elapsedHours = 7});
    EXPECT_TRUE(Look().passRuns);
    EXPECT_EQ(Look().passXp, ahead.passXp);
    EXPECT_EQ(PassNumber(), number);
}

INSTANTIATE_TEST_SUITE_P(, FirstStartAhead,
                         testing::Values(std::pair(300.0, false), std::pair(300.0, true), std::pair(2.0, true)));

TEST_F(FirstStartFarAhead, PaysTheTrueDayOnceTheCalendarComesBack) {
    EXPECT_NEAR((Get<ITimestampProvider>().GetUtcNow() - build.Date()).TotalSeconds(), 0, 5);
    ClaimEverything();
    const Claims claimed = Look();
    Restart({.elapsedHours = 0.1});
    const Claims back = Look();
    EXPECT_LT((Get<ITimestampProvider>().GetUtcNow() - Real).TotalDays(), 1);
    ExpectTheDayPays(claimed);
    EXPECT_TRUE(back.passRuns);
    EXPECT_TRUE(back.boardRuns);
    // The week began on the build's day, the day before.
    EXPECT_EQ(back.challengeDay, 2);
    ClaimEverything();
    const Claims claimedBack = Look();

    Restart({.elapsedHours = 24});
    ExpectAllPayAgain(claimedBack);
}

TEST_F(FirstStartFarAhead, MovesTheChallengesRemindersBackToTheCalendarOnceItComesRight) {
    // Reminders fire by the device's calendar.
    ASSERT_GE(Get<NotificationService>().Scheduled().at(3005).fireTime, Far.AddDays(1).ToUnixSeconds());
    Restart({.elapsedHours = 0.1, .reboot = true});
    const std::int64_t now = host.Clock().UtcNow().ToUnixSeconds();
    const std::int64_t weekEnd = now + Get<SevenDayChallengeService>().GetTimeRemaining().WholeSeconds();
    // The week began on the build's day, the day before: its first new day has come, and its reminder is gone.
    ASSERT_EQ(Get<SevenDayChallengeService>().GetLoginDays(), 2);
    const auto& scheduled = Get<NotificationService>().Scheduled();
    EXPECT_FALSE(scheduled.contains(3005));
    for (int id = 3006; id <= 3010; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(scheduled.contains(id));
        EXPECT_GT(scheduled.at(id).fireTime, now);
        EXPECT_LT(scheduled.at(id).fireTime, weekEnd);
    }
    // The new days come a day apart up to the week's end, and the last day's reminder half-way through it.
    EXPECT_NEAR(scheduled.at(3006).fireTime, weekEnd - 5 * 86400, 1);
    EXPECT_NEAR(scheduled.at(3004).fireTime, weekEnd - 86400 / 2, 1);
}

// The week's reminders are laid out when its start is recorded, a day apart from then. A later start lays them out
// again from the week's start, where the calendar agrees with the game: at the moments that they had.
TEST_F(CalendarFixture, LaysTheChallengesRemindersOutADayApartFromTheWeeksStart) {
    ASSERT_EQ(Get<SevenDayChallengeService>().GetLoginDays(), 1);
    const auto laid = [this] {
        std::vector<std::pair<int, std::int64_t>> reminders;
        for (const auto& [id, reminder] : Get<FakeNotifications>().scheduled)
            if (id >= 3004 && id <= 3010) reminders.emplace_back(id, reminder.secondsUntilFire);
        return reminders;
    };
    const std::vector<std::pair<int, std::int64_t>> first = laid();
    EXPECT_EQ(first, (std::vector<std::pair<int, std::int64_t>>{{3004, 561600},
                                                                {3005, 86400},
                                                                {3006, 172800},
                                                                {3007, 259200},
                                                                {3008, 345600},
                                                                {3009, 432000},
                                                                {3010, 518400}}));
    Get<FakeNotifications>().scheduled.clear();
    Restart({.elapsedHours = 5});
    const std::vector<std::pair<int, std::int64_t>> again = laid();
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_NEAR(again[i].second, first[i].second - 5 * 3600, 2 * StartSeconds) << first[i].first;
}

TEST_F(FirstStartFarAhead, SeatsTheArenaInTheRunningWeekOnceTheCalendarComesBack) {
    const auto enter = [&] {
        const Future<bool> entered = Get<TaskScope>().Spawn(Get<ArenaLeagueService>().EnterArenaAsync());
        RunSeconds(5);
        return entered.IsCompleted() && entered.Result();
    };
    ASSERT_TRUE(enter());
    Restart({.elapsedHours = 0.1});
    ASSERT_TRUE(enter());
    Restart({.elapsedHours = 24});
    const Future<std::vector<InboxNotification>> mail = Get<InboxService>().RefreshAsync();
    RunSeconds(5);
    ASSERT_TRUE(mail.IsCompleted());
    EXPECT_TRUE(std::ranges::any_of(mail.Result(), [](const InboxNotification& notification) {
        return notification.code == ArenaLeague::DailyMailCode;
    }));
}

// A time source set and down at the install's first start, with the calendar right or two days ahead: until it
// answers nothing pays, refills or begins a day, in the game or on its server, for all the hours that the boot clock
// counts; once it answers, the true day pays on both.
class TimeServerDownAtTheFirstStart : public CalendarFixture, public testing::WithParamInterface<double> {
protected:
    TimeServerDownAtTheFirstStart() {
        firstCalendar = Real.AddDays(GetParam());
        firstStart = true;
        timeServer.emplace(TimeServerState{.fault = TimeServerFault::Refused});
    }

    /// Long enough for the race and the arena to ask their server again.
    static constexpr float ServerRetrySeconds = 20;
};

TEST_P(TimeServerDownAtTheFirstStart, PaysNothingUntilItAnswers) {
    // What a new player's records hold to begin with, spent.
    ClaimEverything();
    RunSeconds(ServerRetrySeconds);
    Restart({.elapsedHours = 3, .fault = TimeServerFault::Refused});
    RunSeconds(ServerRetrySeconds);
    const Claims away = Look();
    EXPECT_FALSE(Get<ITimestampProvider>().TryGetUtcNow());
    EXPECT_FALSE(away.loginCalendar);
    EXPECT_EQ(Get<DailyRewardsService>().GetTotalVisitedDays(), 0);
    EXPECT_EQ(away.energy, 0);
    EXPECT_EQ(away.towerTickets, 0);
    EXPECT_EQ(away.caveTickets, 0);
    EXPECT_EQ(away.arenaTickets, 0);
    EXPECT_EQ(away.raceTickets, 0);

    Restart({.elapsedHours = 0.1});
    RunSeconds(ServerRetrySeconds);
    // Quick claims need no trusted time: with the calendar right they were taken in the true day, which keeps them.
    ExpectTheDayPays(away, GetParam() == 0);
    // Energy counts from the first trusted time.
    Restart({.elapsedHours = 1});
    EXPECT_GT(Look().energy, 0);
}

INSTANTIATE_TEST_SUITE_P(, TimeServerDownAtTheFirstStart, testing::Values(0.0, 2.0));

// A player back after a year, two or three, on a build of the day that the game was first played, the source heard:
// its answer is the time, and the true day pays at once, then the next.
class TimeServerAfterYearsAway : public CalendarFixture, public testing::WithParamInterface<double> {
protected:
    TimeServerAfterYearsAway() { timeServer.emplace(); }

    void AddServices(Scope& scope) override {
        CalendarFixture::AddServices(scope);
        scope.AddInstance(build);
    }

    BuildDay build{Real.AddDays(-1)};
};

TEST_P(TimeServerAfterYearsAway, PaysTheTrueDayAtOnce) {
    ClaimEverything();
    const Claims claimed = Look();
    const int visited = Get<DailyRewardsService>().GetTotalVisitedDays();
    Restart({.elapsedHours = GetParam() * 24, .reboot = true});
    const DateTime real = Real.AddSeconds(host.Clock().MonotonicSeconds());
    EXPECT_NEAR((Get<ITimestampProvider>().TryGetUtcNow().value_or(DateTime()) - real).TotalSeconds(), 0, 5);
    EXPECT_FALSE(Get<ITimestampProvider>().IsTimeUnconfirmed());
    RunSeconds(20);
    ExpectTheDayPays(claimed);
    ClaimEverything();
    const Claims back = Look();
    Restart({.elapsedHours = 24});
    ExpectAllPayAgain(back, false);
    EXPECT_EQ(Get<DailyRewardsService>().GetTotalVisitedDays(), visited + 1);
}

INSTANTIATE_TEST_SUITE_P(, TimeServerAfterYearsAway, testing::Values(366.0, 400.0, 1090.0));

// A first start far behind on a build fourteen months old (a flat clock battery's 1970, before the build, 400 days
// behind): the source's true answer is the time at once, and the true days pay.
class FirstStartFarBehind : public CalendarFixture, public testing::WithParamInterface<DateTime> {
protected:
    FirstStartFarBehind() {
        firstCalendar = GetParam();
        firstStart = true;
        timeServer.emplace();
    }

    void AddServices(Scope& scope) override {
        CalendarFixture::AddServices(scope);
        scope.AddInstance(build);
    }

    BuildDay build{Real.AddDays(-425)};
};

TEST_P(FirstStartFarBehind, ComesRightByTheSourcesAnswer) {
    const DateTime real = Real.AddSeconds(host.Clock().MonotonicSeconds());
    EXPECT_NEAR((Get<ITimestampProvider>().TryGetUtcNow().value_or(DateTime()) - real).TotalSeconds(), 0, 5);
    RunSeconds(20);
    ExpectTheDayPays({});
    ClaimEverything();
    const Claims claimed = Look();
    Restart({.elapsedHours = 24});
    ExpectAllPayAgain(claimed);
    ClaimEverything();
    EXPECT_EQ(Get<DailyRewardsService>().GetTotalVisitedDays(), 2);
}

INSTANTIATE_TEST_SUITE_P(, FirstStartFarBehind,
                         testing::Values(DateTime(1970, 1, 1, 0, 10), Real.AddDays(-435), Real.AddDays(-400)));

// Each true day the source's first answer is a day ahead, then the truth, agreed on: every true day pays, and the day
// ahead of the last one early.
class TimeServerADayAheadEachDay : public CalendarFixture {
protected:
    TimeServerADayAheadEachDay() { timeServer.emplace(); }
};

TEST_F(TimeServerADayAheadEachDay, PaysEveryTrueDay) {
    ClaimEverything();
    for (int day = 1; day <= 3; ++day) {
        SCOPED_TRACE(day);
        Restart({.elapsedHours = 24, .reboot = true, .aheadDays = 1});
        ClaimEverything();
        const Claims ahead = Look();
        Restart({.elapsedHours = 0.1});
        RunSeconds(static_cast<float>(HeldClock::SecondsToAgreeBehind) + 15);
        const DateTime real = Real.AddSeconds(host.Clock().MonotonicSeconds());
        EXPECT_NEAR((Get<ITimestampProvider>().TryGetUtcNow().value_or(DateTime()) - real).TotalSeconds(), 0, 5);
        // The first true day back never paid; each later one paid early, the day before.
        if (day == 1) ExpectTheDayPays(ahead);
        EXPECT_EQ(Get<DailyRewardsService>().CanClaimDailyReward(), day == 1);
        ClaimEverything();
    }
    EXPECT_EQ(Get<DailyRewardsService>().GetTotalVisitedDays(), 5);
}

/// A walk of the whole game: the build, how the install began, and the starts that follow. The walk ends put right: the
/// source true until agreed with, then the true next day.
struct GameWalk {
    std::string name;
    bool timeServer = false;
    /// Every calendar true, and every answer of the source.
    bool honest = false;
    /// The build's day lies this many days before the walk's first run.
    double buildDaysBack = 1;
    /// The install's first start, on this calendar; else the game ran on this device the day before.
    std::optional<DateTime> firstCalendar;
    std::vector<Start> starts;
};

void PrintTo(const GameWalk& walk, std::ostream* out) { *out << walk.name; }

/// The true time of a walk stays within three years of its build, where the rules promise to follow a player away.
constexpr double WalkDaysPastBuild = 3 * 365;

class WalkDraws {
public:
    explicit WalkDraws(std::uint64_t seed) : _random(seed) {}

    bool Chance(double odds) { return Uniform(0, 1) < odds; }
    double Uniform(double from, double to) { return std::uniform_real_distribution(from, to)(_random); }
    int Between(int from, int to) { return std::uniform_int_distribution(from, to)(_random); }
    template <class T> T Pick(std::initializer_list<T> values) {
        return values.begin()[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(_random)];
    }

private:
    std::mt19937_64 _random;
};

/// From the whole range that players meet: a build of the walk's own day or up to three years old, or older, perhaps
/// the install's first start on a wrong calendar (2100 too), and starts minutes, hours or days apart, some after years
/// away, some with the source down for days; honest or not, with a source or without.
GameWalk DrawGameWalk(std::uint64_t seed) {
    WalkDraws draw(seed);
    // The ranges added later come from draws of their own, so that a seed's walk stays as it was where they don't come.
    WalkDraws later(seed ^ 0x9e3779b97f4a7c15ULL);
    GameWalk walk{.name = fmt::format("seed {}", seed), .timeServer = draw.Chance(0.5), .honest = draw.Chance(0.25)};
    walk.buildDaysBack = draw.Chance(0.5) ? 1 : std::floor(draw.Uniform(2, WalkDaysPastBuild - 60));
    // A build past three years old, whose true time the game can't believe at once without a source.
    if (later.Chance(0.1))
        walk.buildDaysBack = std::floor(later.Uniform(WalkDaysPastBuild, HeldClock::MostDaysPastBuild + 300));
    if (draw.Chance(0.2))
        walk.firstCalendar = walk.honest
                                 ? Real
                                 : draw.Pick({Real, DateTime(1970, 1, 1, 0, 10), Real.AddDays(-walk.buildDaysBack - 10),
                                              Real.AddDays(-400), Real.AddDays(2)});
    if (!walk.honest && later.Chance(0.08)) walk.firstCalendar = Far;
    // What the build's age leaves of three years, or of the year past the build's range that a calendar is taken from
    // as far as that range, less a few weeks for the short steps.
    const double lastDay = walk.buildDaysBack < WalkDaysPastBuild
                               ? WalkDaysPastBuild
                               : HeldClock::MostDaysPastBuild + HeldClock::MostDaysPastBelievable - 20;
    double daysLeft = lastDay - walk.buildDaysBack - 20;
    // The source down for a few starts in a row, days apart.
    int downFor = 0;
    for (int step = 0, steps = draw.Between(2, 6); step < steps; ++step) {
        Start start{.elapsedHours = draw.Pick({0.1, 0.5, 3.0, 12.0, 24.0, 50.0}), .reboot = draw.Chance(0.5)};
        // Away for days to years, each length as likely as its double.
        if (daysLeft > 3 && draw.Chance(0.3)) {
            const double days = std::floor(std::exp(draw.Uniform(std::log(2.0), std::log(daysLeft))));
            start.elapsedHours += days * 24;
            daysLeft -= days;
        }
        if (!walk.honest) {
            start.calendarHours =
                draw.Pick<std::optional<double>>({std::nullopt, -30.0, -3.0, 3.0, 26.0, 48.0, -400.0 * 24});
            if (draw.Chance(0.1)) start.calendar = Far;
            if (walk.timeServer) {
                start.fault = draw.Pick({TimeServerFault::None, TimeServerFault::None, TimeServerFault::Refused});
                start.aheadDays = draw.Pick({0.0, 0.0, 0.0, 1.0, 1.0, 300.0});
            }
        }
        if (walk.timeServer && downFor == 0 && later.Chance(0.1)) downFor = later.Between(2, 4);
        if (downFor > 0) {
            --downFor;
            start.fault = TimeServerFault::Refused;
            const double hours = later.Pick({20.0, 26.0, 50.0});
            start.elapsedHours += hours;
            daysLeft -= hours / 24;
        }
        start.claim = walk.honest || draw.Chance(0.7);
        walk.starts.push_back(start);
    }
    return walk;
}

std::string Describe(const Start& start) {
    return fmt::format(
        "{}h later{}, calendar {}, server {}{}{}", start.elapsedHours, start.reboot ? " after a reboot" : "",
        start.calendar ? start.calendar->ToString("yyyy-MM-dd") : fmt::format("{:+}h", start.calendarHours.value_or(0)),
        start.fault == TimeServerFault::None ? "up" : "down",
        start.aheadDays != 0 ? fmt::format(" {} days ahead", start.aheadDays) : "", start.claim ? ", claims" : "");
}

std::string Describe(const GameWalk& walk) {
    return fmt::format("{}{}{}, a build {} days old, {}:", walk.name, walk.timeServer ? ", time source" : "",
                       walk.honest ? ", honest" : "", walk.buildDaysBack,
                       walk.firstCalendar ? "a first start on " + walk.firstCalendar->ToString("yyyy-MM-dd HH:mm")
                                          : "the game played the day before");
}

// Walks of the calendar, reboots and a time source's answers played through the whole game, for what the smaller walks
// of the clock leave out: the race's and the arena's days, which the server on the device keeps, and the live-ops'
// seasons beside them, over absences of up to three years. Each day of the race or the arena gives its tickets once at
// most, each day of the login calendar, the quests, the tower and the cave pays once, and each season of a timed
// feature begins once (what it grants at its start: dice, shears, chips, a fresh pass, an offer's purchases); none
// without a trusted time. Each walk ends put right, where the true day pays unless it did early, the game's time is the
// true time wherever the rules promise it, and the seasons that run are the schedule's for it. The soak (VEILGATE_SOAK)
// draws many more.
class GameWalks : public CalendarFixture, public testing::WithParamInterface<GameWalk> {
protected:
    GameWalks() {
        if (GetParam().timeServer) timeServer.emplace();
        if (GetParam().firstCalendar) {
            firstStart = true;
            firstCalendar = *GetParam().firstCalendar;
        }
    }

    void AddServices(Scope& scope) override {
        CalendarFixture::AddServices(scope);
        scope.AddInstance(build);
    }

    /// What a feature that pays by the game day or week paid in the walk: the step that paid each, and the stored time
    /// of its last payment, at the last look.
    struct Ledger {
        std::string_view feature;
        PaidSpan (*periodOf)(DateTime) = GameDayOf;
        std::optional<std::int64_t> last;
        std::map<std::int64_t, std::string> paid;
    };

    /// A payment sets the stored time to the game's time; a pull-back moves it before the period of the game's time.
    void NotePaid(Ledger& ledger, std::int64_t stored, DateTime now, bool trusted, std::string_view step) {
        if (stored != 0 && stored != ledger.last && stored >= ledger.periodOf(now).from) {
            const std::int64_t period = ledger.periodOf(DateTime::FromUnixSeconds(stored)).from;
            // At the first look it is what the first run paid.
            if (ledger.last && !trusted) ADD_FAILURE() << ledger.feature << " paid without a trusted time, at " << step;
            const auto [earlier, first] = ledger.paid.emplace(period, std::string(step));
            if (!first)
                ADD_FAILURE() << ledger.feature << " paid for the period from "
                              << DateTime::FromUnixSeconds(period).ToString() << " again at " << step << ", first at "
                              << earlier->second;
        }
        ledger.last = stored;
    }

    /// Notes what paid since the last look: each race and arena day's tickets once, each season's start once, each day
    /// of the daily features once, and only on a trusted time. A new day that gives tickets says so in the log, also
    /// where it gives as many as were left.
    void Observe(std::string_view step) {
        const std::optional<DateTime> trustedNow = Get<ITimestampProvider>().TryGetUtcNow();
        const bool trusted = trustedNow.has_value();
        std::set<std::string> begun;
        static const std::regex newDay(R"(New (daily instance|arena day) '([^']*)')");
        // The events' and the pass's seasons, and the offers' cycles.
        static const std::regex newSeason(
            R"((\[\w+\]) New season activated: (\S+)|(\w+): new cycle seasonId='([^']*)')");
        for (; logRead < log.lines.size(); ++logRead) {
            const std::string& line = log.lines[logRead];
            if (std::smatch match; std::regex_search(line, match, newDay)) begun.insert(match[2]);
            if (std::smatch match; std::regex_search(line, match, newSeason)) {
                const std::string feature = match[1].matched ? match[1].str() : match[3].str();
                const std::string season = match[1].matched ? match[2].str() : match[4].str();
                if (!trusted)
                    ADD_FAILURE() << feature << " began the season " << season << " without a trusted time, at "
                                  << step;
                const auto [earlier, first] = seasonsBegun.emplace(feature + " " + season, std::string(step));
                if (!first)
                    ADD_FAILURE() << feature << " began the season " << season << " again at " << step << ", first at "
                                  << earlier->second;
            }
        }
        const auto note = [&](std::string_view feature, int tickets, int& seen, const std::string& day,
                              std::map<std::string, std::string>& paid) {
            if (tickets > seen || (tickets > 0 && begun.contains(day))) {
                if (!trusted) ADD_FAILURE() << feature << " gave tickets without a trusted time, at " << step;
                const auto [earlier, first] = paid.emplace(day, std::string(step));
                if (!first)
                    ADD_FAILURE() << feature << "'s day " << day << " gave its tickets again at " << step
                                  << ", first at " << earlier->second;
            }
            seen = tickets;
        };
        note("the race", Get<RushArenaService>().GetTicketCount(), raceSeen,
             Get<RushArenaDataRepo>().GetLastDailyInstanceId(), racePaid);
        note("the arena", Get<PvpArenaService>().GetTicketCount(), arenaSeen,
             Get<PvpArenaDataRepo>().GetLastDailyInstanceId(), arenaPaid);
        // The tower and the cave refill as they are looked at.
        Get<TreasureTowerService>().GetTicketCount();
        Get<CoinCaveService>().GetTicketCount();
        const DateTime now = Get<ITimestampProvider>().GetUtcNow();
        NotePaid(login, Get<DailyRewardsDataRepo>().GetData().lastClaimTimestamp, now, trusted, step);
        NotePaid(dailyQuests, Get<DailyQuestDataRepo>().GetLastResetTimestamp(), now, trusted, step);
        NotePaid(weeklyQuests, Get<WeeklyQuestDataRepo>().GetLastResetTimestamp(), now, trusted, step);
        NotePaid(tower, Get<TreasureTowerDataRepo>().GetData().lastRefreshTime, now, trusted, step);
        NotePaid(cave, Get<CoinCaveDataRepo>().GetLastRefreshTimestamp(), now, trusted, step);
    }

    void PlayStart(const Start& start, const std::string& step) {
        SCOPED_TRACE(step);
        Restart(start, 0);
        // A calendar in 2100 is never believed, so it leaves the game's time where it was.
        const DateTime calendar = host.Clock().UtcNow();
        calendarWasAhead |= calendar > Real.AddSeconds(host.Clock().MonotonicSeconds() + 5) && calendar < Far;
        // A look every quarter of a second, so that a day begun on the time before a source's answer and the one that
        // the answer goes back into are seen apart.
        Observe(step);
        for (float run = 0; run < ServerRetrySeconds; run += 0.25f) {
            RunSeconds(0.25f);
            Observe(step);
        }
        if (!start.claim) return;
        ClaimEverything();
        Observe(step);
        raceSeen = Get<RushArenaService>().GetTicketCount();
        arenaSeen = Get<PvpArenaService>().GetTicketCount();
    }

    /// The timed features run in the windows that the schedule gives for the game's time: one that runs, in the window
    /// open now; where one is open and the feature doesn't run, it is locked, or waits for the player to collect a
    /// season that has ended.
    void ExpectTheScheduledSeasons() {
        const InterleavingTimedEventsScheduler schedule(Get<RemoteConfig>());
        const DateTime now = Get<ITimestampProvider>().GetUtcNow();
        std::vector<std::string_view> types{SeasonPassService::Type, ItemWheelLiveopsService::Type,
                                            TreasureHuntLiveopsService::Type, ZadireduLiveopsService::Type};
        for (const auto& stream : Get<LimitedTimeOfferFactory>().Instances()) types.push_back(stream->LiveOpsType());
        const LiveopsService& liveops = Get<LiveopsService>();
        for (const std::string_view type : types) {
            SCOPED_TRACE(type);
            const EventContext window = schedule.Resolve(type, now);
            const LiveOpState state = liveops.GetState(type);
            const LiveopsCycleState cycle = liveops.GetCycleState(type);
            if (state == LiveOpState::Active) {
                EXPECT_EQ(window.state, EventState::Active) << "runs outside the schedule's windows";
                EXPECT_EQ(cycle.liveopsId, window.eventId);
                EXPECT_EQ(cycle.eventStartTimestamp, window.cycleStart);
                EXPECT_EQ(cycle.eventEndTimestamp, window.eventEnd);
            } else if (window.state == EventState::Active)
                EXPECT_TRUE(state == LiveOpState::Locked ||
                            (state == LiveOpState::PendingComplete && cycle.eventEndTimestamp <= now.ToUnixSeconds()))
                    << "doesn't run in the window " << window.eventId << ", but is " << EnumName(state)
                    << " with the cycle " << cycle.liveopsId;
        }
    }

    /// Long enough for the race and the arena to ask their server again after it refused.
    static constexpr float ServerRetrySeconds = 20;

    BuildDay build{Real.AddDays(-GetParam().buildDaysBack)};
    bool calendarWasAhead = false;
    int raceSeen = 0, arenaSeen = 0;
    std::map<std::string, std::string> racePaid, arenaPaid, seasonsBegun;
    Ledger login{"the login calendar"}, dailyQuests{"the daily quests"}, weeklyQuests{"the weekly quests", GameWeekOf},
        tower{"the tower's tickets"}, cave{"the cave's tickets"};
    std::size_t logRead = 0;
};

TEST_P(GameWalks, PayEachDayAndSeasonOnceAndTheTrueDayAtTheEnd) {
    const GameWalk& walk = GetParam();
    std::string steps = Describe(walk);
    if (walk.firstCalendar) calendarWasAhead = *walk.firstCalendar > Real.AddSeconds(5) && *walk.firstCalendar < Far;
    // A new player's tickets before any day gave them, as while a source's first answers wait to be agreed with.
    if (Get<RushArenaDataRepo>().GetLastDailyInstanceId().empty()) raceSeen = Get<RushArenaService>().GetTicketCount();
    if (Get<PvpArenaDataRepo>().GetLastDailyInstanceId().empty()) arenaSeen = Get<PvpArenaService>().GetTicketCount();
    Observe("the first run");
    ClaimEverything();
    Observe("the first run");
    raceSeen = arenaSeen = 0;
    for (const Start& start : walk.starts) {
        steps += "\n  " + Describe(start);
        PlayStart(start, steps);
    }
    // Put right: the source true until agreed with, then the true next day.
    PlayStart({.elapsedHours = 0.1, .claim = true}, steps + "\n  put right");
    for (float run = 0; timeServer && run < static_cast<float>(HeldClock::SecondsToAgreeBehind) + 15; run += 0.25f) {
        RunSeconds(0.25f);
        Observe(steps + "\n  put right");
    }
    // Past the build's range a calendar is taken as far as the range at one reboot, and believed at the next.
    if (!timeServer && Real.AddSeconds(host.Clock().MonotonicSeconds()).AddDays(2) >
                           build.Date().AddDays(HeldClock::MostDaysPastBuild))
        PlayStart({.elapsedHours = 24, .reboot = true, .claim = true}, steps + "\n  the true next day");
    PlayStart({.elapsedHours = 24, .reboot = true}, steps + "\n  the true next day");
    SCOPED_TRACE(steps);
    const Claims day = Look();
    const DateTime now = Get<ITimestampProvider>().GetUtcNow();
    // The true day gives the race's and the arena's tickets, unless it gave them early, on a time ahead; so each day's
    // and week's features.
    EXPECT_TRUE(day.raceTickets > 0 || racePaid.contains(Get<RushArenaDataRepo>().GetLastDailyInstanceId()));
    EXPECT_TRUE(day.arenaTickets > 0 || arenaPaid.contains(Get<PvpArenaDataRepo>().GetLastDailyInstanceId()));
    EXPECT_TRUE(day.loginCalendar || login.paid.contains(GameDayOf(now).from));
    for (const Ledger* ledger : {&dailyQuests, &weeklyQuests, &tower, &cave})
        EXPECT_TRUE(ledger->paid.contains(ledger->periodOf(now).from)) << ledger->feature << " didn't pay";
    // Without a source, a calendar believed ahead at a reboot may leave the game's time ahead, though never behind;
    // else it is the true time.
    const double off = (now - Real.AddSeconds(host.Clock().MonotonicSeconds())).TotalSeconds();
    if (timeServer || !calendarWasAhead) EXPECT_NEAR(off, 0, 5);
    EXPECT_GT(off, -5);
    ExpectTheScheduledSeasons();
}

/// Walks kept as they are: the soak's finds, and a player away or a first start far behind without a source, which the
/// tests above play only with one.
const GameWalk FixedGameWalks[] = {
    // Found by the soak: a race and an arena day began on a source's answer ahead, and the answer that put the time
    // back went into a day that had given its tickets already.
    {.name = "soak 4059042468",
     .timeServer = true,
     .starts = {{.elapsedHours = 0.1, .reboot = true, .claim = true, .aheadDays = 1},
                {.elapsedHours = 3, .calendarHours = 48, .claim = true, .aheadDays = 1},
                {.elapsedHours = 0.5, .calendarHours = 48, .claim = true},
                {.elapsedHours = 3, .calendarHours = 26, .claim = true},
                {.elapsedHours = 0.1, .calendarHours = 0, .claim = true},
                {.elapsedHours = 0.5, .reboot = true, .calendarHours = 26, .claim = true}}},
    {.name = "soak 4059042574",
     .timeServer = true,
     .starts = {{.elapsedHours = 24, .calendarHours = 26, .claim = true, .aheadDays = 1},
                {.elapsedHours = 24, .calendarHours = 0, .claim = true},
                {.elapsedHours = 24, .calendarHours = 26},
                {.elapsedHours = 0.5, .reboot = true, .calendarHours = Back, .claim = true, .aheadDays = 1},
                {.elapsedHours = 3,
                 .reboot = true,
                 .calendarHours = Back,
                 .claim = true,
                 .fault = TimeServerFault::Refused,
                 .aheadDays = 1}}},
    {.name = "soak 4059042661",
     .timeServer = true,
     .starts = {{.elapsedHours = 3, .calendarHours = 3, .claim = true},
                {.elapsedHours = 50, .calendarHours = 48, .aheadDays = 1},
                {.elapsedHours = 0.5, .calendarHours = 26},
                {.elapsedHours = 24, .calendarHours = 48, .claim = true}}},
    // Found by the soak: a season begun on a source's answer a day ahead, another on one 300 days ahead; the true
    // answers took the time back, and when the first season's window came it began that season again.
    {.name = "soak 804868746",
     .timeServer = true,
     .buildDaysBack = 200,
     .starts = {{.elapsedHours = 4370, .reboot = true, .calendar = Far, .aheadDays = 1},
                {.elapsedHours = 0.1, .calendarHours = -9600, .claim = true},
                {.elapsedHours = 13466, .calendarHours = 3, .fault = TimeServerFault::Refused},
                {.elapsedHours = 98, .calendar = Far, .claim = true, .aheadDays = 300}}},
    {.name = "soak 804868866",
     .timeServer = true,
     .starts =
         {{.elapsedHours = 0.5, .reboot = true, .calendarHours = -30, .claim = true},
          {.elapsedHours = 456.1, .calendarHours = 26, .claim = true, .aheadDays = 1},
          {.elapsedHours = 12, .calendarHours = 26, .aheadDays = 300},
          {.elapsedHours = 3, .reboot = true, .calendarHours = -30, .claim = true, .fault = TimeServerFault::Refused}}},
    // A first start on the true day, and a reboot a year and a day or 400 days later, without a source.
    {.name = "a year and a day away",
     .honest = true,
     .firstCalendar = Real,
     .starts = {{.elapsedHours = 366 * 24, .reboot = true, .claim = true}}},
    {.name = "400 days away",
     .honest = true,
     .firstCalendar = Real,
     .starts = {{.elapsedHours = 400 * 24, .reboot = true, .claim = true}}},
    // On a build fourteen months old, a first start on a flat clock battery's 1970, before the build or 400 days
    // behind, without a source: the calendar put right at the next start.
    {.name = "a first start in 1970",
     .buildDaysBack = 425,
     .firstCalendar = DateTime(1970, 1, 1, 0, 10),
     .starts = {{.elapsedHours = 0.1, .claim = true}}},
    {.name = "a first start before the build",
     .buildDaysBack = 425,
     .firstCalendar = Real.AddDays(-435),
     .starts = {{.elapsedHours = 0.1, .reboot = true, .claim = true}}},
    {.name = "a first start 400 days behind",
     .buildDaysBack = 425,
     .firstCalendar = Real.AddDays(-400),
     .starts = {{.elapsedHours = 0.1, .claim = true}}},
    // A first start in 2100, played on into its next game day, without a source; installed two and a half years after
    // the build and back 400 days later with one; installed on the build's day and back three years and 40 days later
    // without one.
    {.name = "a first start in 2100",
     .firstCalendar = Far,
     .starts = {{.elapsedHours = 17, .calendar = Far, .claim = true},
                {.elapsedHours = 0.2, .reboot = true, .claim = true}}},
    {.name = "back 400 days after an install 2.5 years after the build",
     .timeServer = true,
     .honest = true,
     .buildDaysBack = 913,
     .starts = {{.elapsedHours = 400 * 24, .reboot = true, .claim = true}}},
    {.name = "back three years and 40 days after an install on the build's day",
     .honest = true,
     .firstCalendar = Real,
     .starts = {{.elapsedHours = 1135 * 24, .reboot = true, .claim = true}}},
};

/// VEILGATE_GAME_WALK plays one seed again.
std::vector<GameWalk> GameWalksToPlay() {
    if (const char* again = std::getenv("VEILGATE_GAME_WALK")) return {DrawGameWalk(std::strtoull(again, nullptr, 10))};
    std::vector<GameWalk> walks;
    const std::uint64_t first = std::getenv("VEILGATE_SOAK") ? std::random_device()() : 1;
    // The soak plays one whole-game walk for every 50 small ones (VEILGATE_SOAK_WALKS, or 20,000).
    const char* soakWalks = std::getenv("VEILGATE_SOAK_WALKS");
    const int count = !std::getenv("VEILGATE_SOAK") ? 12
                      : soakWalks                   ? static_cast<int>(std::strtoull(soakWalks, nullptr, 10) / 50)
                                                    : 400;
    for (int seed = 0; seed < count; ++seed) walks.push_back(DrawGameWalk(first + static_cast<std::uint64_t>(seed)));
    if (!std::getenv("VEILGATE_SOAK")) walks.insert(walks.end(), std::begin(FixedGameWalks), std::end(FixedGameWalks));
    return walks;
}

std::string WalkName(const testing::TestParamInfo<GameWalk>& info) {
    std::string name = info.param.name;
    std::ranges::replace_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, GameWalks, testing::ValuesIn(GameWalksToPlay()), WalkName);

std::string NameOf(const testing::TestParamInfo<CalendarMove>& info) {
    std::string name(info.param.name);
    std::ranges::replace_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, CalendarMovesTable, testing::ValuesIn(Moves), NameOf);
INSTANTIATE_TEST_SUITE_P(, TimeServerMovesTable, testing::ValuesIn(ServerMoves), NameOf);

} // namespace
} // namespace vg
