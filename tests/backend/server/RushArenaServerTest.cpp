#include "backend/server/RushArenaServer.h"

#include "backend/server/IGameServer.h"
#include "backend/server/ServerMailbox.h"
#include "base/records/Records.h"
#include "base/text/GuidSource.h"
#include "base/time/ManualClock.h"
#include "config/remote/ArenaSettings.h"
#include "config/tables/WaveConfig.h"
#include "tests/backend/support/DamagedNumbers.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"
#include "tests/core/support/PaidAheadWalk.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <random>

namespace vg {
namespace {

using testing::HasSubstr;
using testing::Not;

struct RushArenaServerTest : testing::Test {
    TempFolder temp;
    // A Tuesday noon: the second day of an event.
    ManualClock clock{DateTime(2026, 1, 6, 12)};
    GuidSource guids{3};
    ServerMailbox mailbox{temp.Path() + "/mail.json", clock, guids};
    // One group of 60 enemies a second that ends at 2,000 kills: no run kills more than 2,093.
    RushArenaConfig race{.waveConfigs = {{.waveGroup = 1,
                                          .numberOfEnemiesToKill = 2000,
                                          .minEnemies = 30,
                                          .maxEnemies = 60,
                                          .maxDuration = 240,
                                          .spawnInterval = 0.5f,
                                          .spawnAmount = {2, 5}}}};
    /// The combat power in each player's saved defence; none is unknown.
    std::map<std::string, std::int64_t> powers;
    RushArenaServer server{{clock, guids, mailbox, [](const std::string& id) { return "name of " + id; }, race,
                            [this](const std::string& id) { return powers.contains(id) ? powers.at(id) : 0; }},
                           temp.Path() + "/rush_arena.json"};

    RushArenaState State() const { return FromJsonText<RushArenaState>(server.GetState("{}"), "state"); }
    std::string Start(const std::string& user) {
        return FromJsonText<RushArenaStartRunResult>(server.StartRun(user), "start").run_id;
    }
    /// A run started and played for the race's four minutes.
    std::string Played(const std::string& user) {
        std::string run = Start(user);
        clock.Advance(TimeSpan::FromMinutes(4));
        return run;
    }
    RushArenaSubmitResult Submit(const std::string& user, int score, const std::string& runId) {
        return FromJsonText<RushArenaSubmitResult>(
            server.Submit(user, ToJsonText(RushArenaSubmitRequestDto{score, runId})), "submit");
    }
    std::vector<RushArenaRecord> Board(const std::string& id) const {
        return FromJsonText<RushArenaListRecordsResult>(server.List("me", ToJsonText(RushArenaListRequestDto{id})),
                                                        "list")
            .records;
    }
    static bool Refused(const std::function<void()>& call) {
        try {
            call();
        } catch (const GameServerError&) {
            return true;
        }
        return false;
    }
};

TEST_F(RushArenaServerTest, EachDayIsAWindowOfItsOwnAndTheSeventhIsAPause) {
    const RushArenaState tuesday = State();
    ASSERT_TRUE(tuesday.daily_window && tuesday.event_window);
    EXPECT_TRUE(tuesday.active);
    EXPECT_THAT(tuesday.daily_window->id, HasSubstr("daily"));
    EXPECT_THAT(tuesday.event_window->id, Not(HasSubstr("daily")));
    EXPECT_EQ(tuesday.daily_window->start_at_ms, DateTime(2026, 1, 6).ToUnixMilliseconds());
    EXPECT_EQ(tuesday.event_window->start_at_ms, DateTime(2026, 1, 5).ToUnixMilliseconds());
    EXPECT_EQ(tuesday.event_window->end_at_ms, DateTime(2026, 1, 11).ToUnixMilliseconds());

    clock.Advance(TimeSpan::FromDays(1));
    const RushArenaState wednesday = State();
    EXPECT_NE(wednesday.daily_window->instance_id, tuesday.daily_window->instance_id);
    EXPECT_EQ(wednesday.event_window->instance_id, tuesday.event_window->instance_id);

    clock.Advance(TimeSpan::FromDays(4)); // Sunday
    const RushArenaState sunday = State();
    EXPECT_FALSE(sunday.active);
    EXPECT_EQ(sunday.event_window->start_at_ms, DateTime(2026, 1, 12).ToUnixMilliseconds());
    EXPECT_TRUE(Refused([&] { Start("me"); }));
}

TEST_F(RushArenaServerTest, ARunIsScoredOnceAndOnlyByItsOwner) {
    const std::string run = Played("me");
    EXPECT_TRUE(Refused([&] { Submit("someone else", 10, run); }));
    EXPECT_TRUE(Refused([&] { Submit("me", 10, "no such run"); }));
    const RushArenaSubmitResult result = Submit("me", 900, run);
    EXPECT_TRUE(result.submitted);
    EXPECT_THAT(result.daily_id, HasSubstr("daily"));
    EXPECT_TRUE(Refused([&] { Submit("me", 950, run); }));
    // The same score again is a retry of an answer that was lost, and is answered again without counting twice.
    EXPECT_TRUE(Submit("me", 900, run).submitted);

    const auto board = Board(State().daily_window->id);
    const auto own = std::ranges::find(board, std::string("me"), &RushArenaRecord::owner_id);
    ASSERT_NE(own, board.end());
    EXPECT_EQ(own->score, 900);
    EXPECT_EQ(own->username, "name of me");
    // Ranked, highest first, with rivals enough to race against.
    EXPECT_GE(board.size(), 31u);
    EXPECT_LE(board.size(), 51u);
    EXPECT_TRUE(std::ranges::is_sorted(board, std::greater{}, &RushArenaRecord::score));
    for (std::size_t index = 0; index < board.size(); ++index) EXPECT_EQ(board[index].rank, index + 1);
}

// Every number of the race's file may be damaged. As the file is read each is held to what the race's rules reach, so
// that whatever it holds the calls count without overflowing, every board's scores are kills that a run can make, a
// board that ends sends one mail to each who scored on it, and the file written then reads whole.
TEST_F(RushArenaServerTest, DamagedNumbersOfTheFileAreHeldToWhatTheRulesReach) {
    Submit("me", 900, Played("me"));
    clock.Advance(TimeSpan::FromDays(1));
    Start("me");
    const std::string file = temp.Path() + "/rush_arena.json";
    const std::string whole = temp.Read("rush_arena.json");
    const DateTime made = clock.UtcNow();
    const auto numbers = std::ranges::count(whole, ':');
    EXPECT_LE(server.TypicalScore(std::numeric_limits<std::int64_t>::max()), RushArenaServer::MostTypicalScore);
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        DamagedNumbers damage(seed, 4.0 / static_cast<double>(numbers));
        temp.Write("rush_arena.json", damage.Damage(Json::Parse(whole, file)).Dump());
        SCOPED_TRACE(fmt::format("seed {}: {}", seed, fmt::join(damage.changed, ", ")));
        std::mt19937_64 dice(seed);
        // Mostly while the boards of the file still run, now and then weeks after.
        clock.SetUtcNow(made.AddHours(std::uniform_int_distribution<int>(-6, dice() % 4 ? 6 : 40 * 24)(dice)));
        const auto make = [&] {
            return std::make_unique<RushArenaServer>(
                RushArenaServer::Deps{clock, guids, mailbox, [](const std::string& id) { return id; }, race,
                                      [](const std::string&) { return std::int64_t{0}; }},
                file);
        };
        auto damaged = make();
        const std::size_t mailBefore = mailbox.List("me", 1'000'000).size();
        damaged->SettleEnded();
        // A board settles once, each with a mail for the player: at most the boards that they raced on.
        EXPECT_LE(mailbox.List("me", 1'000'000).size() - mailBefore, 4u);
        try {
            const auto run = FromJsonText<RushArenaStartRunResult>(damaged->StartRun("me"), "start").run_id;
            clock.Advance(TimeSpan::FromMinutes(4));
            damaged->Submit("me", ToJsonText(RushArenaSubmitRequestDto{800, run}));
        } catch (const GameServerError&) {
        }
        const RushArenaState state = FromJsonText<RushArenaState>(damaged->GetState("{}"), "state");
        for (const std::string& board : {state.daily_window->id, state.event_window->id})
            for (const RushArenaRecord& row :
                 FromJsonText<RushArenaListRecordsResult>(
                     damaged->List("me", ToJsonText(RushArenaListRequestDto{board})), "list")
                     .records)
                EXPECT_TRUE(row.score >= 0 && row.score <= ValueRanges::Amounts) << row.owner_id << " " << row.score;
        LogCapture again;
        make();
        EXPECT_THAT(again.warnings, testing::IsEmpty());
    }
}

// Runs are counted against the day's entries as they are scored, so a run left open can't be scored beside the next.
TEST_F(RushArenaServerTest, ANewRunEndsThePlayersLastOne) {
    const std::string first = Start("me");
    const std::string second = Played("me");
    EXPECT_TRUE(Refused([&] { Submit("me", 900, first); }));
    EXPECT_TRUE(Submit("me", 900, second).submitted);
}

// A run can have killed no more than its waves can have sent by then: the groups play one after another, each until
// its target of kills or its time, and a group can't send faster than its streams' pace, nor much past its target.
TEST(RushArenaKillsTest, ARunKillsNoMoreThanTheGroupsItCanHaveReachedCanHaveSent) {
    // Two streams of 3 and 2 a batch, 7 a second, until 40 kills; then a stream of 10 a batch, 5 a second, until 60
    // kills; then a boss. 10 come at once, the second group can start 4.3 s in, the boss 13.7 s in.
    const std::vector<WaveConfig> waves = {
        {.waveGroup = 1,
         .numberOfEnemiesToKill = 40,
         .maxEnemies = 20,
         .maxDuration = 30,
         .spawnInterval = 1,
         .spawnAmount = {2, 3}},
        {.waveGroup = 1, .maxEnemies = 10, .spawnInterval = 0.5f, .spawnAmount = {1, 2}},
        {.waveGroup = 2,
         .numberOfEnemiesToKill = 60,
         .minEnemies = 10,
         .maxEnemies = 30,
         .maxDuration = 30,
         .spawnInterval = 2,
         .spawnAmount = {2, 4}},
        {.waveGroup = 3, .name = "Boss", .numberOfEnemiesToKill = 1, .maxDuration = 60},
    };
    struct Case {
        std::int64_t ms;
        std::int64_t most;
    };
    // At 10 s: both groups' first batches, and 10 s at the first group's pace; from a minute on: each group to its
    // most (70 and 90 at their paces) and the boss.
    for (const auto [ms, most] :
         {Case{0, 10}, Case{4000, 38}, Case{10'000, 93}, Case{60'000, 184}, Case{240'000, 184}, Case{-5, 10}}) {
        EXPECT_EQ(RushArenaServer::MostKills(waves, ms), most) << ms << " ms";
    }
}

// A score counts up to what the waves could send in the run's time, and only within the run's lifetime. A run whose
// score is refused is over, so that a smaller number can't be tried on it.
TEST_F(RushArenaServerTest, AScoreBeyondWhatItsRunCouldReachOrPastItsLifetimeIsRefused) {
    EXPECT_EQ(RushArenaServer::MostKills(race.waveConfigs, 0), 33);
    EXPECT_EQ(RushArenaServer::MostKills(race.waveConfigs, 10'000), 633);
    EXPECT_EQ(RushArenaServer::MostKills(race.waveConfigs, 240'000), 2093);
    const std::int64_t lifetime = RushArenaServer::RunLifetimeMs;
    struct Case {
        std::int64_t playedMs;
        int score;
        bool taken;
    };
    for (const auto [playedMs, score, taken] :
         {Case{0, 33, true}, Case{0, 34, false}, Case{10'000, 634, false}, Case{240'000, 2093, true},
          Case{240'000, 2094, false}, Case{lifetime, 1000, true}, Case{lifetime + 1000, 1, false},
          Case{240'000, 2'000'000'000, false}}) {
        SCOPED_TRACE(testing::Message() << score << " after " << playedMs << " ms");
        const std::string run = Start("me");
        clock.Advance(TimeSpan::FromMilliseconds(playedMs));
        EXPECT_EQ(Refused([&] { Submit("me", score, run); }), !taken);
        EXPECT_EQ(Refused([&] { Submit("me", 0, run); }), true) << "a run takes one score";
    }
    const auto board = Board(State().daily_window->id);
    EXPECT_EQ(std::ranges::find(board, std::string("me"), &RushArenaRecord::owner_id)->score, 2093);
}

// The rivals race as well as the player: steady players of chapters 7 to 26 kill 740 to 1,130 in the race's four
// minutes, about 1,050 in the middle, whatever their power, and land mid-board; a run far better climbs near the top,
// and a poor one sits near the bottom. The board that a player sees before the first run is the one the run lands on,
// on the day's board and on the event's.
TEST_F(RushArenaServerTest, RivalsRaceAroundWhatAPlayerOfTheSamePowerScores) {
    struct Case {
        std::string_view what;
        std::int64_t power;
        int score;
        double lowestPlace; ///< Of the board, from 0 at the top to 1 at the bottom.
        double highestPlace;
    };
    const Case cases[] = {
        {"a chapter-12 player's steady first run", 2800, 1047, 0.2, 0.7},
        {"a chapter-7 player's steady first run", 1340, 1030, 0.2, 0.7},
        {"a chapter-26 player's steady first run", 13000, 1115, 0.2, 0.7},
        {"a good run", 4300, 1250, 0, 0.3},
        {"a run half again as good", 4300, 1600, 0, 0.05},
        {"a poor run", 4300, 600, 0.85, 1},
    };
    for (int day = 0; const auto& [what, power, score, lowest, highest] : cases) {
        SCOPED_TRACE(what);
        const std::string player = fmt::format("player {}", day);
        powers[player] = power;
        // Each in an event of its own, on the afternoon of its fourth day, when most rivals have raced.
        const DateTime afternoon = DateTime(2026, 1, 8).AddDays(7 * day++).AddHours(15);
        clock.SetUtcNow(afternoon);
        const std::string dailyId = State().daily_window->id;
        const auto before = FromJsonText<RushArenaListRecordsResult>(
                                server.List(player, ToJsonText(RushArenaListRequestDto{dailyId})), "list")
                                .records;
        Submit(player, score, Played(player));
        clock.SetUtcNow(afternoon);
        for (const std::string& boardId : {dailyId, State().event_window->id}) {
            const auto board = FromJsonText<RushArenaListRecordsResult>(
                                   server.List(player, ToJsonText(RushArenaListRequestDto{boardId})), "list")
                                   .records;
            const auto own = std::ranges::find(board, player, &RushArenaRecord::owner_id);
            ASSERT_NE(own, board.end());
            const double place = static_cast<double>(own->rank - 1) / static_cast<double>(board.size() - 1);
            EXPECT_GE(place, lowest) << boardId << ": #" << own->rank << " of " << board.size();
            EXPECT_LE(place, highest) << boardId << ": #" << own->rank << " of " << board.size();
        }
        // The rivals met before the run are the rivals raced.
        std::vector<int> rivalsBefore, rivalsAfter;
        for (const auto& row : before) rivalsBefore.push_back(row.score);
        for (const auto& row : Board(dailyId))
            if (row.owner_id != player) rivalsAfter.push_back(row.score);
        EXPECT_EQ(rivalsBefore, rivalsAfter);
    }
}

TEST_F(RushArenaServerTest, RivalsScoreThroughTheWindowAndTheirProfilesAreTheSameAtEveryAsking) {
    const std::string dailyId = State().daily_window->id;
    const auto noon = Board(dailyId);
    clock.Advance(TimeSpan::FromHours(6));
    const auto evening = Board(dailyId);
    int noonTotal = 0, eveningTotal = 0;
    for (const auto& row : noon) noonTotal += row.score;
    for (const auto& row : evening) eveningTotal += row.score;
    EXPECT_GT(eveningTotal, noonTotal);

    const auto first = server.RivalProfile(evening.front().owner_id);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->found);
    EXPECT_FALSE(first->side.heroes.empty());
    EXPECT_EQ(first->side.loadout.equipment.size(), 6u);
    EXPECT_EQ(ToJsonText(*first), ToJsonText(*server.RivalProfile(evening.front().owner_id)));
    EXPECT_FALSE(server.RivalProfile("me"));
}

TEST_F(RushArenaServerTest, AWindowThatEndsSendsEachPlayerWhoScoredOneMailOfTheirRank) {
    Submit("me", 2000, Played("me"));
    const RushArenaState played = State();
    server.SettleEnded();
    EXPECT_TRUE(mailbox.List("me", 100).empty());

    clock.Advance(TimeSpan::FromHours(13));
    server.SettleEnded();
    server.SettleEnded();
    const auto mail = mailbox.List("me", 100);
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].code, RushArenaServer::MailCode);
    const auto content = FromJsonText<RushArenaMailContent>(mail[0].content, "mail");
    EXPECT_EQ(content.rank, 1);
    EXPECT_EQ(content.score, 2000);
    EXPECT_EQ(content.leaderboard_id, played.daily_window->id);
    EXPECT_EQ(content.instance_id, played.daily_window->instance_id);
    EXPECT_TRUE(mailbox.List("rival", 100).empty());

    // The event's board settles at its own end, a week on.
    clock.Advance(TimeSpan::FromDays(5));
    server.SettleEnded();
    EXPECT_EQ(mailbox.List("me", 100).size(), 2u);
}

// A daily window scored on a time ahead, which the game's time then goes back from: the window scored ahead gives no
// entry of its own when it comes, and the windows between give theirs.
TEST_F(RushArenaServerTest, AWindowScoredAheadGivesNoEntryWhenItComesAndTheWindowsBetweenGiveTheirs) {
    // Bounded by a save that holds no race and no gems: each window gives its own ticket.
    RushArenaServer bounded{{clock, guids, mailbox, [](const std::string&) { return std::string(); }, race,
                             [](const std::string&) { return std::int64_t{0}; },
                             [](std::string_view, std::string_view) { return std::string(); }},
                            temp.Path() + "/bounded.json"};
    const DateTime tuesday = clock.UtcNow();
    const auto raceAt = [&](DateTime utcNow) {
        clock.SetUtcNow(utcNow);
        int runs = 0;
        while (!Refused([&] {
            const std::string run = FromJsonText<RushArenaStartRunResult>(bounded.StartRun("me"), "start").run_id;
            clock.Advance(TimeSpan::FromMinutes(4));
            bounded.Submit("me", ToJsonText(RushArenaSubmitRequestDto{10, run}));
        }))
            ++runs;
        return runs;
    };
    ExpectADayPaidAheadToPayOnce(raceAt, tuesday, 1);
}

TEST(ServerMailboxTest, ListsOnePageAndDeletesOnlyWhatItHolds) {
    TempFolder temp;
    ManualClock clock;
    GuidSource guids{1};
    ServerMailbox mailbox{temp.Path() + "/mail.json", clock, guids};
    for (int index = 0; index < 150; ++index) mailbox.Send("me", "subject", "{}", 1001);
    const auto page = mailbox.List("me", 100);
    ASSERT_EQ(page.size(), 100u);
    mailbox.Delete("me", {page[0].id, page[1].id, "gone already"});
    EXPECT_EQ(mailbox.List("me", 200).size(), 148u);
    mailbox.Delete("someone else", {page[2].id});
    EXPECT_EQ(mailbox.List("me", 200).size(), 148u);
    // Kept across a restart.
    ServerMailbox again{temp.Path() + "/mail.json", clock, guids};
    EXPECT_EQ(again.List("me", 200).size(), 148u);
}

} // namespace
} // namespace vg
