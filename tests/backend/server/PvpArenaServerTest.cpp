#include "backend/server/PvpArenaServer.h"

#include "backend/server/IArenaReferee.h"
#include "backend/server/IGameServer.h"
#include "base/files/DataFolder.h"
#include "base/records/Records.h"
#include "base/text/GuidSource.h"
#include "base/time/ManualClock.h"
#include "config/remote/ArenaSettings.h"
#include "data/pvp/PvpDataRepo.h"
#include "tests/backend/support/DamagedNumbers.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"
#include "tests/core/support/PaidAheadWalk.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <limits>
#include <memory>
#include <random>
#include <set>

namespace vg {
namespace {

struct Mail {
    std::string userId;
    int code = 0;
    ArenaRankingMailContent content;
};

/// Judges each fight as a test says, and keeps what it was shown.
struct ScriptedReferee final : IArenaReferee {
    bool AttackerWins(const ArenaAttackStartResponse& issued) override {
        judged.push_back(issued);
        return attackerWins;
    }
    std::string FindImpossible(const PvpSnapshotSideDto&, std::span<const std::string>) override { return impossible; }
    std::string FindUnlikeSave(const SavedObject&) override { return {}; }
    std::optional<Powers> PowersOf(const SavedObject&) override { return std::nullopt; }
    std::vector<std::string> HeroesLike(const std::string& heroId) override {
        for (const auto& tier : tiers)
            if (std::ranges::find(tier, heroId) != tier.end()) return tier;
        return {};
    }
    /// A figure that follows the side's stats and heroes.
    std::int64_t RateLineup(const PvpSnapshotSideDto& side, std::span<const std::string> lineup) override {
        std::int64_t power = static_cast<std::int64_t>(side.loadout.baseDamage * 10) + std::ssize(lineup);
        for (const PvpSnapshotHeroDto& hero : side.heroes) power += 100 * hero.level;
        return power;
    }

    bool attackerWins = true;
    std::string impossible;
    std::vector<std::vector<std::string>> tiers{{"hero_joe", "hero_bolt", "hero_ash"}, {"hero_mia", "hero_amber"}};
    std::vector<ArenaAttackStartResponse> judged;
};

struct ArenaServerTest : testing::Test {
    TempFolder temp;
    DataFolder folder{temp.Path()};
    // A Monday noon, so that a week starts 12 hours before.
    ManualClock clock{DateTime(2026, 1, 5, 12)};
    GuidSource guids{7};
    std::string defence;
    std::vector<Mail> mails;
    ScriptedReferee referee;
    // Six tickets a day at most: three of the day's own, two bought and the advert's.
    PvpArenaConfig settings{.ticketsPerDay = 3, .maxTicketPurchasesPerDay = 2};
    std::unique_ptr<PvpArenaServer> server = Make();

    /// The server, whose ranking mails go to `mails` unless `sendMail` takes them.
    std::unique_ptr<PvpArenaServer> Make(decltype(PvpArenaServer::Accounts::sendMail) sendMail = {}) {
        if (!sendMail)
            sendMail = [this](std::string_view userId, int code, std::string content) {
                mails.push_back({std::string(userId), code, FromJsonText<ArenaRankingMailContent>(content, "")});
            };
        PvpData data;
        data.lineupPower = 5000;
        data.lineupHeroIds = {"hero_joe", "hero_bolt"};
        data.snapshotSide.loadout.baseDamage = 100;
        data.snapshotSide.loadout.baseHp = 1000;
        data.snapshotSide.selectedHeroId = "hero_joe";
        data.snapshotSide.heroes = {{"hero_joe", 3, 1}, {"hero_bolt", 2, 1}, {"hero_mia", 1, 0}};
        defence = ToJsonText(data);
        return std::make_unique<PvpArenaServer>(
            PvpArenaServer::Deps{folder, clock, guids, Lazy<IArenaReferee>(&referee), settings},
            PvpArenaServer::Accounts{
                .savedObject = [this](std::string_view, std::string_view key) { return key == "pvp" ? defence : ""; },
                .username = [](std::string_view) { return std::string("Me"); },
                .sendMail = std::move(sendMail)});
    }

    template <class T> T Enter() { return FromJsonText<T>(server->Enter("me"), "enter"); }

    ArenaAttackStartResponse Start(const std::string& defender) {
        return FromJsonText<ArenaAttackStartResponse>(
            server->AttackStart("me", ToJsonText(ArenaAttackStartRequestDto{defender, "1"})), "start");
    }
    std::string Complete(const std::string& runId, std::string outcome) {
        return server->AttackComplete("me", ToJsonText(ArenaAttackCompleteRequestDto{runId, std::move(outcome)}));
    }
    int CodeOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const GameServerError& refusal) {
            return refusal.code;
        }
        return 0;
    }
};

TEST_F(ArenaServerTest, TheFirstEntryOfAWeekSeatsInARankedBracketOfBots) {
    const auto state = FromJsonText<ArenaStateResponse>(server->State("me"), "state");
    EXPECT_FALSE(state.seated);
    EXPECT_EQ(state.week_ts, DateTime(2026, 1, 5).ToUnixSeconds());
    EXPECT_EQ(state.week_ends_ts, state.week_ts + 7 * 86400);
    EXPECT_EQ(state.day_index, 0);
    EXPECT_EQ(state.phase, "open");
    EXPECT_GT(state.server_ts, 0);

    const auto first = Enter<ArenaEnterResponse>();
    EXPECT_TRUE(first.newly_seated);
    EXPECT_EQ(first.league, 1);
    EXPECT_EQ(first.league_name, "Bronze");
    ASSERT_EQ(first.standings.size(), ArenaLeague::BracketSize);
    for (std::size_t index = 0; index < first.standings.size(); ++index) {
        EXPECT_EQ(first.standings[index].rank, static_cast<int>(index) + 1);
        if (index > 0) EXPECT_GE(first.standings[index - 1].score, first.standings[index].score);
    }
    EXPECT_EQ(std::ranges::count(first.standings, std::string("me"), &ArenaStandingRow::owner_id), 1);
    ASSERT_EQ(first.candidates.size(), ArenaLeague::CandidateCount);
    for (const ArenaCandidateRow& candidate : first.candidates) {
        EXPECT_TRUE(candidate.bot);
        EXPECT_GT(candidate.win_points, 0);
        EXPECT_LT(candidate.loss_points, 0);
        EXPECT_THAT(candidate.avatar_key, testing::MatchesRegex("avatar_[0-9][0-9]"));
    }
    EXPECT_FALSE(Enter<ArenaEnterResponse>().newly_seated);
    // The same rivals stay until they are redrawn.
    EXPECT_EQ(Enter<ArenaEnterResponse>().candidates[0].owner_id, first.candidates[0].owner_id);
}

TEST_F(ArenaServerTest, AnAttackBooksItsLossAtOnceAndSettlesOnce) {
    const auto entered = Enter<ArenaEnterResponse>();
    EXPECT_EQ(CodeOf([&] { Start("someone else"); }), GameServerError::InvalidArgument);

    const ArenaCandidateRow& rival = entered.candidates[0];
    const int before = std::ranges::find(entered.standings, std::string("me"), &ArenaStandingRow::owner_id)->score;
    const ArenaAttackStartResponse run = Start(rival.owner_id);
    EXPECT_EQ(run.applied_delta, rival.loss_points);
    EXPECT_EQ(run.my_score, before + rival.loss_points);
    EXPECT_FALSE(run.attacker.side.heroes.empty());

    const auto done = FromJsonText<ArenaAttackCompleteResponse>(Complete(run.run_id, "win"), "complete");
    EXPECT_EQ(done.score_delta, run.win_points);
    EXPECT_EQ(done.my_score, before + run.win_points);
    EXPECT_EQ(CodeOf([&] { Complete(run.run_id, "win"); }), GameServerError::FailedPrecondition);
    EXPECT_EQ(CodeOf([&] { Complete("no such run", "win"); }), GameServerError::NotFound);

    const auto history = FromJsonText<ArenaFightHistoryResponse>(server->FightHistory("me", "{}"), "history");
    ASSERT_EQ(history.attacks.size(), 1u);
    EXPECT_EQ(history.attacks[0].status, "consumed");
}

TEST_F(ArenaServerTest, ABotFieldsHeroesOfItsOwnOfTheTiersAndLevelsOfThePlayersInTheSamePlaces) {
    const auto entered = Enter<ArenaEnterResponse>();
    std::set<std::string> leaders;
    for (const ArenaStandingRow& row : entered.standings) {
        if (!row.bot) continue;
        const auto profile = FromJsonText<ArenaProfileDetailResponse>(
            server->ProfileDetail("me", ToJsonText(ArenaProfileDetailRequestDto{row.owner_id})), "profile");
        // As many as the player's lineup of Joe and Bolt holds, not the three heroes that the player owns.
        ASSERT_EQ(profile.lineup.size(), 2u) << row.owner_id;
        ASSERT_EQ(profile.side.heroes.size(), 2u);
        EXPECT_NE(profile.lineup[0], "hero_joe");
        EXPECT_NE(profile.lineup[0], profile.lineup[1]);
        EXPECT_EQ(profile.side.selectedHeroId, profile.lineup[0]);
        for (std::size_t slot = 0; slot < 2; ++slot) {
            EXPECT_THAT(referee.tiers[0], testing::Contains(profile.lineup[slot]));
            EXPECT_EQ(profile.side.heroes[slot].id, profile.lineup[slot]);
            EXPECT_EQ(profile.side.heroes[slot].level, slot == 0 ? 3 : 2);
        }
        leaders.insert(profile.lineup[0]);
    }
    EXPECT_EQ(leaders, (std::set<std::string>{"hero_bolt", "hero_ash"}));

    const ArenaAttackStartResponse run = Start(entered.candidates[0].owner_id);
    ASSERT_EQ(run.defender.lineup.size(), 2u);
    EXPECT_EQ(run.defender.side.heroes[1].id, run.defender.lineup[1]);
    EXPECT_EQ(run.defender.side.selectedHeroId, run.defender.lineup[0]);
    EXPECT_EQ(run.attacker.side.selectedHeroId, "hero_joe");
}

TEST_F(ArenaServerTest, ABotReadsTheSamePowerOnTheBoardInItsProfileAndInTheFightThatItFields) {
    const auto entered = Enter<ArenaEnterResponse>();
    const ArenaCandidateRow& rival = entered.candidates[0];
    const auto row = std::ranges::find(entered.standings, rival.owner_id, &ArenaStandingRow::owner_id);
    const auto profile = FromJsonText<ArenaProfileDetailResponse>(
        server->ProfileDetail("me", ToJsonText(ArenaProfileDetailRequestDto{rival.owner_id})), "profile");
    const ArenaAttackStartResponse run = Start(rival.owner_id);
    const std::int64_t fielded = referee.RateLineup(run.defender.side, run.defender.lineup);
    EXPECT_EQ(rival.power, fielded);
    EXPECT_EQ(row->power, fielded);
    EXPECT_EQ(profile.lineup_power, fielded);
    EXPECT_EQ(run.defender.power, fielded);
    // The player's own row is the power that their defence was uploaded with.
    EXPECT_EQ(std::ranges::find(entered.standings, std::string("me"), &ArenaStandingRow::owner_id)->power, 5000);
}

TEST_F(ArenaServerTest, ADefenceThatNoGameCouldMakeStartsNoAttackAndBooksNothing) {
    const auto entered = Enter<ArenaEnterResponse>();
    const int before = std::ranges::find(entered.standings, std::string("me"), &ArenaStandingRow::owner_id)->score;
    referee.impossible = "hero 'hero_joe' twice in the lineup";
    EXPECT_EQ(CodeOf([&] { Start(entered.candidates[0].owner_id); }), GameServerError::InvalidArgument);
    const auto standings = FromJsonText<ArenaStandingsResponse>(server->Standings("me"), "standings");
    EXPECT_EQ(std::ranges::find(standings.standings, std::string("me"), &ArenaStandingRow::owner_id)->score, before);

    referee.impossible.clear();
    EXPECT_EQ(Start(entered.candidates[0].owner_id).my_score, before + entered.candidates[0].loss_points);
}

TEST_F(ArenaServerTest, ARunLeftOpenIsALossWhenTheNextStarts) {
    const auto entered = Enter<ArenaEnterResponse>();
    const ArenaAttackStartResponse first = Start(entered.candidates[0].owner_id);
    const auto standings = FromJsonText<ArenaStandingsResponse>(server->Standings("me"), "standings");
    // Nothing shows of a run that is not settled.
    EXPECT_TRUE(FromJsonText<ArenaFightHistoryResponse>(server->FightHistory("me", "{}"), "").attacks.empty());
    const ArenaAttackStartResponse second = Start(standings.candidates[0].owner_id);
    EXPECT_EQ(second.my_score, first.my_score + second.loss_points);
    EXPECT_EQ(CodeOf([&] { Complete(first.run_id, "win"); }), GameServerError::FailedPrecondition);
}

// The referee judges the fight that the start issued, kept by the server through a restart, whatever the player
// uploads meanwhile. A win it doesn't see is refused and the run booked as the loss that its start booked; a loss is
// taken as it is told, with no replay.
TEST_F(ArenaServerTest, AWinCountsOnlyWhenTheFightThatTheStartIssuedGivesIt) {
    const auto entered = Enter<ArenaEnterResponse>();
    const ArenaAttackStartResponse run = Start(entered.candidates[0].owner_id);
    const std::string issuedDefence = defence;
    server = Make();
    PvpData stronger = FromJsonText<PvpData>(defence, "defence");
    stronger.snapshotSide.loadout.baseDamage = 1e6f;
    defence = ToJsonText(stronger);

    referee.attackerWins = false;
    EXPECT_EQ(CodeOf([&] { Complete(run.run_id, "win"); }), GameServerError::FailedPrecondition);
    ASSERT_EQ(referee.judged.size(), 1u);
    const ArenaAttackStartResponse& judged = referee.judged[0];
    EXPECT_EQ(judged.seed, run.seed);
    EXPECT_EQ(ToJsonText(judged.attacker), ToJsonText(run.attacker));
    EXPECT_EQ(ToJsonText(judged.attacker.side), ToJsonText(FromJsonText<PvpData>(issuedDefence, "").snapshotSide));
    EXPECT_EQ(ToJsonText(judged.defender), ToJsonText(run.defender));

    const auto standings = FromJsonText<ArenaStandingsResponse>(server->Standings("me"), "standings");
    EXPECT_EQ(std::ranges::find(standings.standings, std::string("me"), &ArenaStandingRow::owner_id)->score,
              run.my_score);
    EXPECT_EQ(std::ranges::find(standings.standings, run.defender.owner_id, &ArenaStandingRow::owner_id)->score,
              run.defender.score + run.defender.def_win);
    const auto history = FromJsonText<ArenaFightHistoryResponse>(server->FightHistory("me", "{}"), "history");
    ASSERT_EQ(history.attacks.size(), 1u);
    EXPECT_EQ(history.attacks[0].outcome, "loss");
    EXPECT_EQ(history.attacks[0].score_delta, run.loss_points);
    EXPECT_EQ(CodeOf([&] { Complete(run.run_id, "win"); }), GameServerError::FailedPrecondition);

    referee.attackerWins = true;
    const ArenaAttackStartResponse lost = Start(standings.candidates[0].owner_id);
    const auto done = FromJsonText<ArenaAttackCompleteResponse>(Complete(lost.run_id, "loss"), "complete");
    EXPECT_EQ(done.outcome, "loss");
    EXPECT_EQ(done.score_delta, lost.loss_points);
    EXPECT_EQ(referee.judged.size(), 1u);
}

TEST_F(ArenaServerTest, DaysAndWeeksThatPassedAreSettledWithTheirMails) {
    Enter<ArenaEnterResponse>();
    clock.Advance(2 * 86400);
    server->State("me");
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[1].code, ArenaLeague::DailyMailCode);
    EXPECT_EQ(mails[1].content.day_index, 1);

    // The game stays closed over the week's end; the week is settled when it asks again.
    clock.Advance(6 * 86400);
    const auto state = FromJsonText<ArenaStateResponse>(server->State("me"), "state");
    ASSERT_EQ(mails.size(), 8u);
    EXPECT_EQ(mails.back().code, ArenaLeague::WeeklyMailCode);
    EXPECT_FALSE(state.seated);
    EXPECT_EQ(state.last_week.week_ts, DateTime(2026, 1, 5).ToUnixSeconds());
    EXPECT_EQ(state.last_week.outcome, mails.back().content.outcome);

    const auto next = Enter<ArenaEnterResponse>();
    EXPECT_TRUE(next.newly_seated);
    EXPECT_EQ(next.week_ts, DateTime(2026, 1, 12).ToUnixSeconds());
    EXPECT_EQ(next.last_week.rank, mails.back().content.rank);
}

// A seat taken in a week that the game's clock has since let go of (a first start dated decades ahead) gives way to
// the running week, whose days are settled again.
TEST_F(ArenaServerTest, ASeatInAWeekThatHasntBegunGivesWayToTheRunningOne) {
    const DateTime monday = clock.UtcNow();
    clock.SetUtcNow(DateTime(2100, 1, 1, 12));
    Enter<ArenaEnterResponse>();
    clock.SetUtcNow(monday);
    EXPECT_FALSE(FromJsonText<ArenaStateResponse>(server->State("me"), "state").seated);
    const auto seated = Enter<ArenaEnterResponse>();
    EXPECT_TRUE(seated.newly_seated);
    EXPECT_EQ(seated.week_ts, DateTime(2026, 1, 5).ToUnixSeconds());

    clock.Advance(86400);
    server->State("me");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].code, ArenaLeague::DailyMailCode);
    EXPECT_EQ(mails[0].content.week_ts, seated.week_ts);
}

TEST_F(ArenaServerTest, APlayerSeatedMidweekIsRankedOnlyOnTheDaysSinceAndOnceADay) {
    clock.Advance(2 * 86400 + 3600);
    Enter<ArenaEnterResponse>();
    server->State("me");
    EXPECT_TRUE(mails.empty());

    clock.Advance(86400);
    server->State("me");
    Enter<ArenaEnterResponse>();
    server = Make();
    server->State("me");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].code, ArenaLeague::DailyMailCode);
    EXPECT_EQ(mails[0].content.day_index, 2);
}

TEST_F(ArenaServerTest, TheLastHourOfAWeekClosesAttacksAndTheStateOutlivesARestart) {
    const auto entered = Enter<ArenaEnterResponse>();
    server = Make();
    EXPECT_FALSE(Enter<ArenaEnterResponse>().newly_seated);
    clock.SetUtcNow(DateTime(2026, 1, 11, 23, 30));
    EXPECT_EQ(FromJsonText<ArenaStateResponse>(server->State("me"), "").phase, "paused");
    EXPECT_EQ(CodeOf([&] { Start(entered.candidates[0].owner_id); }), GameServerError::FailedPrecondition);
}

// The server's file, edited by hand, is read as a save is: a bot's lineup longer than a bot fields keeps its first
// heroes, with a warning, and the file as it was read is kept aside. The rest of the file stands, written at once, so
// that the next start reads it whole.
TEST_F(ArenaServerTest, AForgedBotLineupIsCutToWhatABotFieldsAndTheRestOfTheFileStands) {
    using testing::HasSubstr;
    Enter<ArenaEnterResponse>();
    const std::string file = "server/arena.json";
    auto players = FromJsonText<std::vector<ArenaPlayerRecord>>(temp.Read(file), file);
    ArenaBotRecord& bot = players[0].seat->bots[0];
    bot.lineup.clear();
    for (int index = 0; index < 100'000; ++index) bot.lineup.push_back(index % 2 ? "hero_joe" : "hero_bolt");
    const std::string forged = ToJsonText(players);
    temp.Write(file, forged);

    std::vector<std::string> warnings;
    {
        LogCapture log;
        server = Make();
        warnings = log.warnings;
    }
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr(
                              "arena.json] Brought into its range: [0].seat.bots[0].lineup: 100000 items are not from "
                              "0 to 3")));
    // Compared whole, as the text is too long to print.
    EXPECT_TRUE(temp.Read(file + ".out-of-range") == forged);
    bot.lineup.resize(ArenaBotLineupSize);
    EXPECT_TRUE(temp.Read(file) == ToJsonText(players));
    const auto profile = FromJsonText<ArenaProfileDetailResponse>(
        server->ProfileDetail("me", ToJsonText(ArenaProfileDetailRequestDto{bot.id})), "profile");
    EXPECT_EQ(profile.lineup, bot.lineup);

    LogCapture again;
    server = Make();
    EXPECT_THAT(again.warnings, testing::IsEmpty());
}

// Rivals that the seat can't field are drawn anew as the file is read, so that the player has someone to challenge
// before next week's seat.
TEST_F(ArenaServerTest, RivalsThatAreNotTheSeatsBotsAreDrawnAnewAsTheFileIsRead) {
    Enter<ArenaEnterResponse>();
    const std::string file = "server/arena.json";
    const auto seated = FromJsonText<std::vector<ArenaPlayerRecord>>(temp.Read(file), file);
    const std::string bot = seated[0].seat->bots[0].id;
    for (const std::vector<std::string>& forged :
         {std::vector<std::string>{"nobody", "bot-gone-01", "bot-gone-02"}, {}, {bot, bot, bot}}) {
        SCOPED_TRACE(fmt::format("{}", forged));
        auto players = seated;
        players[0].seat->candidates = forged;
        temp.Write(file, ToJsonText(players));
        {
            LogCapture log;
            server = Make();
            EXPECT_THAT(log.warnings, testing::ElementsAre(
                                          testing::HasSubstr("[0].seat.candidates: not 3 distinct bots of the seat")));
        }
        const auto entered = Enter<ArenaEnterResponse>();
        std::set<std::string> rivals;
        for (const ArenaCandidateRow& rival : entered.candidates) {
            EXPECT_TRUE(rival.bot) << rival.owner_id;
            rivals.insert(rival.owner_id);
        }
        EXPECT_EQ(rivals.size(), 3u);
        EXPECT_EQ(CodeOf([&] { Start(entered.candidates[0].owner_id); }), 0);

        LogCapture again;
        server = Make();
        EXPECT_THAT(again.warnings, testing::IsEmpty());
    }
}

// Scores and points at the ends of an int, written into the server's file by hand, are held as it is read to the
// range of a match record's ratings and their changes, so that the fights booked over them count without overflowing:
// the forged run's win, and a loss to each rival, which gives the rival its points.
TEST_F(ArenaServerTest, ForgedScoresAndPointsAreHeldToAMatchRecordsRangeAndFightsBookOverThem) {
    using testing::Contains;
    using testing::HasSubstr;
    const std::string runId = Start(Enter<ArenaEnterResponse>().candidates.front().owner_id).run_id;
    const std::string file = "server/arena.json";
    auto players = FromJsonText<std::vector<ArenaPlayerRecord>>(temp.Read(file), file);
    constexpr int Low = std::numeric_limits<int>::min();
    constexpr int High = std::numeric_limits<int>::max();
    ArenaSeatRecord& seat = *players[0].seat;
    seat.score = High;
    for (std::size_t index = 0; index < seat.bots.size(); ++index) seat.bots[index].score = index % 2 ? Low : High;
    ArenaRunRecord& run = seat.runs.at(0);
    run.row.win_points = High;
    run.row.loss_points = Low;
    run.defLoss = Low;
    run.defWin = High;
    temp.Write(file, ToJsonText(players));
    {
        LogCapture log;
        server = Make();
        for (const std::string field :
             {"[0].seat.score: 2147483647", "[0].seat.bots[0].score: 2147483647", "[0].seat.bots[1].score: -2147483648",
              "[0].seat.runs[0].row.win_points", "[0].seat.runs[0].row.loss_points", "[0].seat.runs[0].defWin"})
            EXPECT_THAT(log.warnings, Contains(HasSubstr("Brought into its range: " + field))) << field;
    }

    referee.attackerWins = true;
    EXPECT_EQ(FromJsonText<ArenaAttackCompleteResponse>(Complete(runId, "win"), "complete").my_score, ArenaMaxScore);
    // Each completion draws the rivals anew.
    for (int attack = 0; attack < ArenaLeague::CandidateCount; ++attack) {
        const auto started = Start(Enter<ArenaEnterResponse>().candidates.at(0).owner_id);
        EXPECT_THAT(started.my_score, testing::AllOf(testing::Ge(0), testing::Le(ArenaMaxScore)));
        EXPECT_THAT(started.defender.score, testing::AllOf(testing::Ge(0), testing::Le(ArenaMaxScore)));
        Complete(started.run_id, "loss");
    }
    for (const ArenaStandingRow& row : Enter<ArenaEnterResponse>().standings)
        EXPECT_THAT(row.score, testing::AllOf(testing::Ge(0), testing::Le(ArenaMaxScore))) << row.owner_id;
    LogCapture again;
    server = Make();
    EXPECT_THAT(again.warnings, testing::IsEmpty());
}

/// Stops a call that sends more mail than a week's settling can.
struct EndlessSettling final : std::runtime_error {
    EndlessSettling() : std::runtime_error("more mail than a week's days and its end") {}
};

// Every number of the arena's file may be damaged. Whatever it holds, as the file is read each is held to what the
// league's rules can reach: a call then settles no more than a week's days and its end, counts without overflowing,
// and answers with leagues, days, ranks and scores that the rules give; and the file written then reads whole.
TEST_F(ArenaServerTest, DamagedNumbersOfTheFileAreHeldToWhatTheRulesReach) {
    // A file that holds what a league keeps: a week settled, a seat with its bots and rivals, a run finished, one open,
    // and the bots' tries of the defence.
    Enter<ArenaEnterResponse>();
    clock.Advance(TimeSpan::FromDays(8));
    Complete(Start(Enter<ArenaEnterResponse>().candidates.at(0).owner_id).run_id, "loss");
    clock.Advance(TimeSpan::FromHours(20));
    Start(Enter<ArenaEnterResponse>().candidates.at(0).owner_id);
    const std::string file = "server/arena.json";
    const std::string whole = temp.Read(file);
    const DateTime made = clock.UtcNow();
    const auto numbers = std::ranges::count(whole, ':');

    int mailsOfTheCall = 0;
    const auto make = [&] {
        return Make([&](std::string_view, int, std::string) {
            if (++mailsOfTheCall > 8) throw EndlessSettling();
        });
    };
    const auto answer = [&]<class T>(std::type_identity<T>, const std::function<std::string()>& call) {
        mailsOfTheCall = 0;
        try {
            return std::optional(FromJsonText<T>(call(), "answer"));
        } catch (const GameServerError&) {
            return std::optional<T>();
        }
    };
    const auto expectIn = [](std::int64_t value, std::int64_t low, std::int64_t high, std::string_view what) {
        EXPECT_TRUE(value >= low && value <= high) << what << " " << value << " is not from " << low << " to " << high;
    };
    int unreadable = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        DamagedNumbers damage(seed, 5.0 / static_cast<double>(numbers));
        temp.Write(file, damage.Damage(Json::Parse(whole, file)).Dump());
        SCOPED_TRACE(fmt::format("seed {}: {}", seed, fmt::join(damage.changed, ", ")));
        std::mt19937_64 dice(seed);
        // From two weeks before the file was written to three years after.
        clock.SetUtcNow(made.AddHours(std::uniform_int_distribution<int>(-14 * 24, 3 * 365 * 24)(dice)));
        {
            LogCapture log;
            server = make();
            unreadable += std::ranges::any_of(
                log.lines, [](const std::string& line) { return line.find("Failed to load") != line.npos; });
        }
        try {
            if (const auto state =
                    answer(std::type_identity<ArenaStateResponse>(), [&] { return server->State("me"); });
                state && state->seated) {
                expectIn(state->league, 1, ArenaLeague::LeagueCount, "the league");
                expectIn(state->my_rank, 1, ArenaLeague::BracketSize, "the rank");
                expectIn(state->day_index, 0, 6, "the day");
            }
            if (const auto entered =
                    answer(std::type_identity<ArenaEnterResponse>(), [&] { return server->Enter("me"); })) {
                expectIn(entered->league, 1, ArenaLeague::LeagueCount, "the league");
                expectIn(entered->decayed_by, 0, ArenaLeague::LeagueCount - 1, "the decay");
                expectIn(entered->refreshes, 0, ValueRanges::Holdings, "the redraws");
                expectIn(entered->last_week.league, 0, ArenaLeague::LeagueCount, "last week's league");
                expectIn(entered->last_week.rank, 0, ArenaLeague::BracketSize, "last week's rank");
                for (const ArenaStandingRow& row : entered->standings) {
                    expectIn(row.score, 0, ArenaMaxScore, "a score");
                    expectIn(row.rank, 1, ArenaLeague::BracketSize, "a rank");
                }
                for (const ArenaCandidateRow& rival : entered->candidates)
                    for (const int points : {rival.win_points, rival.loss_points, rival.def_loss, rival.def_win})
                        expectIn(points, -ArenaMaxPoints, ArenaMaxPoints, "a stake");
                answer(std::type_identity<ArenaStandingsResponse>(), [&] { return server->RefreshChallenges("me"); });
                answer(std::type_identity<ArenaFightHistoryResponse>(), [&] {
                    return server->FightHistory("me", ToJsonText(ArenaFightHistoryRequestDto{entered->week_ts}));
                });
                if (!entered->candidates.empty())
                    if (const auto started = answer(std::type_identity<ArenaAttackStartResponse>(), [&] {
                            return server->AttackStart(
                                "me", ToJsonText(ArenaAttackStartRequestDto{entered->candidates[0].owner_id, "1"}));
                        }))
                        answer(std::type_identity<ArenaAttackCompleteResponse>(),
                               [&] { return Complete(started->run_id, "win"); });
            }
            const auto history =
                answer(std::type_identity<ArenaHistoryResponse>(), [&] { return server->History("me"); });
            ASSERT_TRUE(history);
            expectIn(history->last_week.league, 0, ArenaLeague::LeagueCount, "last week's league");
        } catch (const EndlessSettling& endless) {
            ADD_FAILURE() << endless.what();
        }
        LogCapture again;
        server = make();
        EXPECT_THAT(again.warnings, testing::IsEmpty());
        temp.Write(file, whole);
    }
    // Most files are mended rather than set aside, so that the rules meet the damage.
    EXPECT_LT(unreadable, 120);
}

TEST_F(ArenaServerTest, EachAttackTakesOneOfTheTicketsThatItsDayCanGive) {
    const std::string rival = Enter<ArenaEnterResponse>().candidates.front().owner_id;
    for (int attack = 0; attack < 6; ++attack) EXPECT_EQ(CodeOf([&] { Start(rival); }), 0) << attack;
    EXPECT_EQ(CodeOf([&] { Start(rival); }), GameServerError::FailedPrecondition);
    // A new arena day, at midnight on the server's clock, counts again.
    clock.Advance(TimeSpan::FromHours(12));
    EXPECT_EQ(CodeOf([&] { Start(rival); }), 0);
}

// An arena day attacked on a time ahead, which the game's time then goes back from: the day attacked ahead has no
// ticket left when it comes, and the days between have theirs.
TEST_F(ArenaServerTest, ADayAttackedAheadHasNoTicketLeftWhenItComesAndTheDaysBetweenHaveTheirs) {
    const std::string rival = Enter<ArenaEnterResponse>().candidates.front().owner_id;
    const DateTime monday = clock.UtcNow();
    const auto attackAt = [&](DateTime utcNow) {
        clock.SetUtcNow(utcNow);
        int attacks = 0;
        while (CodeOf([&] { Start(rival); }) == 0) ++attacks;
        return attacks;
    };
    ExpectADayPaidAheadToPayOnce(attackAt, monday, 6);
}

} // namespace
} // namespace vg
