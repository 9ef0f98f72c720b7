#include "backend/server/PvpArenaServer.h"

#include "backend/server/IArenaReferee.h"
#include "backend/server/IGameServer.h"
#include "backend/server/LocalGameServer.h"
#include "base/files/DataFolder.h"
#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "base/records/Records.h"
#include "base/text/GuidSource.h"
#include "base/time/IDeviceClock.h"
#include "data/pvp/PvpDataRepo.h"

#include <algorithm>
#include <filesystem>

namespace vg {

/// A bot of a bracket. Its side is the player's own defence, made stronger or weaker by `strength`, so that every
/// rival is near the player's power and made of ids that the game knows.
struct ArenaBotRecord {
    std::string id;
    std::string name;
    std::string avatarKey;
    int score = 0;
    float strength = 1;
    std::vector<std::string> lineup;
};
BOOST_DESCRIBE_STRUCT(ArenaBotRecord, (), (id, name, avatarKey, score, strength, lineup))

struct ArenaRunRecord {
    ArenaFightAttackRow row;
    int defLoss = 0;
    int defWin = 0;
    /// The fight as the start issued it, seed and both sides, kept while the run is open: a win is judged on this,
    /// never on what the client sends back.
    std::optional<ArenaAttackStartResponse> issued;
};
BOOST_DESCRIBE_STRUCT(ArenaRunRecord, (), (row, defLoss, defWin, issued))

/// A player's seat for one week.
struct ArenaSeatRecord {
    std::int64_t weekTs = 0;
    int league = 1;
    std::string bracket;
    std::int64_t seatedAt = 0;
    int score = PvpArenaServer::StartScore;
    int refreshes = 0;
    int decayedBy = 0;
    bool seatReported = false; ///< `newly_seated` has been answered once.
    int daysSettled = 0;
    std::int64_t driftedUntil = 0;
    std::vector<std::string> candidates;
    std::vector<ArenaBotRecord> bots;
    std::vector<ArenaRunRecord> runs;
    std::vector<ArenaFightDefenseRow> defenses;
};
BOOST_DESCRIBE_STRUCT(ArenaSeatRecord, (),
                      (weekTs, league, bracket, seatedAt, score, refreshes, decayedBy, seatReported, daysSettled,
                       driftedUntil, candidates, bots, runs, defenses))

struct ArenaPlayerRecord {
    std::string userId;
    int league = 1;
    std::int64_t lastSeatWeek = 0;
    std::optional<ArenaSeatRecord> seat;
    ArenaLastWeek lastWeek;
};
BOOST_DESCRIBE_STRUCT(ArenaPlayerRecord, (), (userId, league, lastSeatWeek, seat, lastWeek))

namespace {

/// Monday 1970-01-05, the first week's start.
constexpr std::int64_t FirstMonday = 4 * 86400;
constexpr int MaxDriftHours = 24 * 14;

constexpr std::string_view LeagueNames[] = {"Bronze", "Silver", "Gold", "Diamond", "Master"};

constexpr std::string_view BotNames[] = {
    "Ashwing",    "Brinecrest", "Cinderlyn",   "Dusktalon",   "Emberhook",  "Frostmere",  "Gloomrider",  "Hollowfang",
    "Ironwhisk",  "Jadeveil",   "Kestrelmoon", "Lumenforge",  "Mirewalker", "Nightbloom", "Oakenshade",  "Pyrelance",
    "Quillstorm", "Ravenmark",  "Shardvane",   "Thornback",   "Umberlight", "Vexmoor",    "Wispglade",   "Yarrowhex",
    "Zephyrkin",  "Ambercoil",  "Boltwright",  "Coppervale",  "Driftlock",  "Echoquill",  "Flintmarrow", "Gravelpeak",
    "Hazelspark", "Inkthistle", "Junebrand",   "Kindlemoss",  "Larkspire",  "Mossbanner", "Nettlewick",  "Onyxreach",
    "Pebblestar", "Quartzfall", "Rustmantle",  "Saltbriar",   "Tinderhelm", "Underbrook", "Veilrunner",  "Willowgrit",
    "Yewcaller",  "Zincharrow", "Blightbane",  "Cobaltfinch", "Dawnhollow", "Fernshadow", "Grimlantern", "Hollystrike",
    "Ivoryspur",  "Lanternjaw", "Marrowgleam", "Sablethorn"};
static_assert(std::size(BotNames) == 60);

constexpr int AvatarCount = 12;

[[noreturn]] void Refused(GameServerError::Code code, std::string_view message) {
    throw GameServerError(code == GameServerError::NotFound ? 404 : 400, code, message);
}

template <class T> T Read(std::string_view request, std::string_view call) {
    try {
        return FromJsonText<T>(request.empty() ? std::string_view("{}") : request, call);
    } catch (const std::exception& error) {
        throw GameServerError(400, GameServerError::InvalidArgument, error.what());
    }
}

std::int64_t Millis(std::int64_t seconds) { return seconds * 1000; }

/// A number that stands for a name, the same on every run.
std::uint64_t Hashed(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char letter : text) hash = (hash ^ letter) * 1099511628211ull;
    return hash;
}

} // namespace

PvpArenaServer::PvpArenaServer(Deps deps, Accounts accounts)
    : _deps(deps), _accounts(std::move(accounts)), _file(deps.folder.PathOf("server/arena.json")) {
    RunLogged("CLOUD_SERVER", [this] {
        _file.Read([this](std::string_view text) { _players = FromJsonText<decltype(_players)>(text, _file.Path()); });
    });
}

PvpArenaServer::~PvpArenaServer() = default;

void PvpArenaServer::AddProceduresTo(LocalGameServer& server) {
    using enum LocalGameServer::Sealing;
    const auto plain = [&](std::string name, std::string (PvpArenaServer::*call)(const std::string&)) {
        server.AddProcedure(std::move(name), Plain, [this, call](const std::string& userId, std::string_view) {
            return (this->*call)(userId);
        });
    };
    const auto taking = [&](std::string name, LocalGameServer::Sealing sealing,
                            std::string (PvpArenaServer::*call)(const std::string&, std::string_view)) {
        server.AddProcedure(std::move(name), sealing,
                            [this, call](const std::string& userId, std::string_view request) {
                                return (this->*call)(userId, request);
                            });
    };
    plain("arena_state", &PvpArenaServer::State);
    plain("arena_enter", &PvpArenaServer::Enter);
    plain("arena_standings", &PvpArenaServer::Standings);
    plain("arena_challenge_refresh", &PvpArenaServer::RefreshChallenges);
    plain("arena_history", &PvpArenaServer::History);
    taking("arena_attack_start", PvpArena, &PvpArenaServer::AttackStart);
    taking("arena_attack_complete", PvpArena, &PvpArenaServer::AttackComplete);
    taking("arena_profile_detail", Plain, &PvpArenaServer::ProfileDetail);
    taking("arena_fight_history", Plain, &PvpArenaServer::FightHistory);
}

std::int64_t PvpArenaServer::WeekStartOf(std::int64_t unixSeconds) {
    const std::int64_t since = unixSeconds - FirstMonday;
    const std::int64_t weeks = since >= 0 ? since / WeekSeconds : (since - WeekSeconds + 1) / WeekSeconds;
    return FirstMonday + weeks * WeekSeconds;
}

std::string_view PvpArenaServer::LeagueName(int league) { return LeagueNames[std::clamp(league, 1, LeagueCount) - 1]; }

std::int64_t PvpArenaServer::Now() const { return _deps.clock.UtcNow().ToUnixSeconds(); }

ArenaPhasedResponse PvpArenaServer::Calendar() const {
    const std::int64_t now = Now();
    ArenaPhasedResponse calendar;
    calendar.week_ts = WeekStartOf(now);
    calendar.week_ends_ts = calendar.week_ts + WeekSeconds;
    calendar.day_index = static_cast<int>((now - calendar.week_ts) / DaySeconds);
    calendar.day_ends_ts = calendar.week_ts + (calendar.day_index + 1) * DaySeconds;
    const std::int64_t pauseStarts = calendar.week_ends_ts - PausedSeconds;
    const bool open = now < pauseStarts;
    calendar.phase = open ? "open" : "paused";
    calendar.phase_ends_ts = open ? pauseStarts : calendar.week_ends_ts;
    calendar.next_phase = open ? "paused" : "open";
    calendar.server_ts = now;
    return calendar;
}

ArenaPlayerRecord& PvpArenaServer::PlayerOf(const std::string& userId) {
    auto found = std::ranges::find(_players, userId, &ArenaPlayerRecord::userId);
    if (found == _players.end()) {
        _players.push_back({.userId = userId});
        found = std::prev(_players.end());
    }
    CatchUp(*found);
    return *found;
}

void PvpArenaServer::CatchUp(ArenaPlayerRecord& player) {
    if (!player.seat) return;
    ArenaSeatRecord& seat = *player.seat;
    const std::int64_t now = Now();
    const std::int64_t weekEnds = seat.weekTs + WeekSeconds;
    const std::int64_t until = std::min(now, weekEnds);
    Drift(seat, until);
    ExpireRuns(seat, until);
    SettleDays(player, static_cast<int>(std::min<std::int64_t>((until - seat.weekTs) / DaySeconds, 7)));
    if (now >= weekEnds) SettleWeek(player);
}

void PvpArenaServer::Drift(ArenaSeatRecord& seat, std::int64_t until) {
    const std::int64_t from = std::max(seat.driftedUntil, until - MaxDriftHours * 3600);
    for (std::int64_t hour = from / 3600 + 1; hour * 3600 <= until; ++hour) {
        Random random(Hashed(seat.bracket), static_cast<std::uint64_t>(hour));
        for (ArenaBotRecord& bot : seat.bots)
            if (random.Chance(0.3f)) bot.score += random.Range(4, 26);
        // Now and then a bot tries the player's defence.
        if (!seat.bots.empty() && random.Chance(0.12f)) {
            const ArenaBotRecord& attacker = random.Pick(seat.bots);
            const bool held = random.Value() < 1.1f - attacker.strength * 0.5f;
            const int delta = held ? random.Range(4, 10) : -random.Range(6, 14);
            seat.score = std::max(0, seat.score + delta);
            seat.defenses.push_back(
                {attacker.id, attacker.name, attacker.avatarKey, held ? "loss" : "win", delta, Millis(hour * 3600)});
        }
    }
    seat.driftedUntil = std::max(seat.driftedUntil, until);
}

void PvpArenaServer::ExpireRuns(ArenaSeatRecord& seat, std::int64_t now) {
    for (ArenaRunRecord& run : seat.runs)
        if (run.row.status == "open" && Millis(now) >= run.row.started_at_ms + Millis(RunExpirySeconds)) {
            run.row.status = "consumed";
            run.row.outcome = "loss";
            run.row.consumed_at_ms = Millis(now);
            run.issued.reset();
        }
}

void PvpArenaServer::SettleDays(ArenaPlayerRecord& player, int daysEnded) {
    ArenaSeatRecord& seat = *player.seat;
    for (; seat.daysSettled < daysEnded; ++seat.daysSettled) {
        const ArenaRankingMailContent content{seat.weekTs,    seat.daysSettled, seat.league,
                                              RankOf(player), seat.score,       ""};
        if (_accounts.sendMail) _accounts.sendMail(player.userId, DailyMailCode, ToJsonText(content));
    }
}

void PvpArenaServer::SettleWeek(ArenaPlayerRecord& player) {
    ArenaSeatRecord& seat = *player.seat;
    for (ArenaRunRecord& run : seat.runs)
        if (run.row.status == "open") {
            run.row.status = "consumed";
            run.issued.reset();
        }
    const int rank = RankOf(player);
    std::string outcome = "stayed";
    if (rank <= PromoteCount && seat.league < LeagueCount) {
        outcome = "promoted";
        player.league = seat.league + 1;
    } else if (rank > BracketSize - DemoteCount && seat.league > 1) {
        outcome = "demoted";
        player.league = seat.league - 1;
    } else {
        player.league = seat.league;
    }
    player.lastWeek = {seat.weekTs, seat.league, rank, seat.score, outcome};
    player.lastSeatWeek = seat.weekTs;
    if (_accounts.sendMail)
        _accounts.sendMail(player.userId, WeeklyMailCode,
                           ToJsonText(ArenaRankingMailContent{seat.weekTs, 6, seat.league, rank, seat.score, outcome}));
    player.seat.reset();
}

void PvpArenaServer::Seat(ArenaPlayerRecord& player) {
    const ArenaPhasedResponse calendar = Calendar();
    ArenaSeatRecord seat;
    seat.weekTs = calendar.week_ts;
    // A week or more away costs a league for each week missed after the first.
    if (player.lastSeatWeek > 0) {
        const auto missed = static_cast<int>((calendar.week_ts - player.lastSeatWeek) / WeekSeconds) - 1;
        seat.decayedBy = std::clamp(missed - 1, 0, player.league - 1);
        player.league -= seat.decayedBy;
    }
    seat.league = player.league;
    seat.bracket = fmt::format("{}-{}-{}", LeagueName(seat.league), calendar.week_ts, ShortHash(player.userId));
    seat.seatedAt = calendar.server_ts;
    seat.driftedUntil = calendar.server_ts;
    // The days of the week that ended before the player sat down were never theirs to be ranked on.
    seat.daysSettled =
        static_cast<int>(std::clamp<std::int64_t>((calendar.server_ts - calendar.week_ts) / DaySeconds, 0, 7));
    Random random(Hashed(seat.bracket));
    std::vector<int> names(std::size(BotNames));
    for (int index = 0; index < static_cast<int>(names.size()); ++index) names[index] = index;
    random.Shuffle(names);
    PvpSnapshotSideDto side;
    std::vector<std::string> lineup;
    std::int64_t power = 0;
    ReadDefence(player.userId, side, lineup, power);
    std::vector<std::string> heroIds;
    for (const PvpSnapshotHeroDto& hero : side.heroes) heroIds.push_back(hero.id);
    for (int index = 0; index < BracketSize - 1; ++index) {
        ArenaBotRecord bot;
        bot.id = fmt::format("bot-{}-{:02}", ShortHash(seat.bracket), index);
        bot.name = BotNames[names[index]];
        bot.avatarKey = fmt::format("avatar_{:02}", random.Range(1, AvatarCount + 1));
        bot.score = StartScore + random.Range(-60, 61);
        bot.strength = 0.75f + 0.5f * random.Value();
        random.Shuffle(heroIds);
        bot.lineup.assign(heroIds.begin(), heroIds.begin() + std::min<std::ptrdiff_t>(3, std::ssize(heroIds)));
        seat.bots.push_back(std::move(bot));
    }
    player.seat = std::move(seat);
    DrawCandidates(*player.seat);
}

void PvpArenaServer::DrawCandidates(ArenaSeatRecord& seat) {
    // One rival above the player, one near and one below, drawn anew each time.
    std::vector<const ArenaBotRecord*> above;
    std::vector<const ArenaBotRecord*> below;
    for (const ArenaBotRecord& bot : seat.bots) (bot.score >= seat.score ? above : below).push_back(&bot);
    Random random(Hashed(seat.bracket) ^ Hashed(std::to_string(seat.refreshes)),
                  static_cast<std::uint64_t>(seat.runs.size()));
    random.Shuffle(above);
    random.Shuffle(below);
    seat.candidates.clear();
    for (int round = 0; static_cast<int>(seat.candidates.size()) < CandidateCount; ++round) {
        auto& pool = round % 2 == 0 ? (above.empty() ? below : above) : (below.empty() ? above : below);
        if (pool.empty()) break;
        seat.candidates.push_back(pool.back()->id);
        pool.pop_back();
    }
}

std::vector<ArenaStandingRow> PvpArenaServer::Table(const ArenaPlayerRecord& player) const {
    const ArenaSeatRecord& seat = *player.seat;
    PvpSnapshotSideDto side;
    std::vector<std::string> lineup;
    std::int64_t power = 0;
    ReadDefence(player.userId, side, lineup, power);
    std::vector<ArenaStandingRow> rows;
    rows.push_back(
        {0, player.userId, _accounts.username ? _accounts.username(player.userId) : "", seat.score, power, false, ""});
    for (const ArenaBotRecord& bot : seat.bots)
        rows.push_back(
            {0, bot.id, bot.name, bot.score,
             static_cast<std::int64_t>(static_cast<float>(std::max<std::int64_t>(power, 1000)) * bot.strength), true,
             bot.avatarKey});
    // The player ranks above a bot of the same score.
    std::ranges::stable_sort(rows, std::greater<>{}, &ArenaStandingRow::score);
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) rows[index].rank = index + 1;
    return rows;
}

int PvpArenaServer::RankOf(const ArenaPlayerRecord& player) const {
    const auto rows = Table(player);
    return std::ranges::find(rows, player.userId, &ArenaStandingRow::owner_id)->rank;
}

ArenaCandidateRow PvpArenaServer::Stakes(const ArenaPlayerRecord& player, const ArenaStandingRow& rival) const {
    const int gap = rival.score - player.seat->score;
    ArenaCandidateRow row;
    static_cast<ArenaStandingRow&>(row) = rival;
    row.win_points = std::clamp(20 + gap / 10, 10, 40);
    row.loss_points = -std::clamp(12 - gap / 20, 5, 20);
    row.def_loss = -std::max(row.win_points / 2, 1);
    row.def_win = std::max(-row.loss_points / 2, 1);
    return row;
}

std::vector<ArenaCandidateRow> PvpArenaServer::Candidates(const ArenaPlayerRecord& player) const {
    const auto rows = Table(player);
    std::vector<ArenaCandidateRow> candidates;
    constexpr std::string_view Slots[] = {"high", "mid", "low"};
    for (const std::string& id : player.seat->candidates)
        if (const auto row = std::ranges::find(rows, id, &ArenaStandingRow::owner_id); row != rows.end()) {
            candidates.push_back(Stakes(player, *row));
            candidates.back().slot = Slots[std::min<std::size_t>(candidates.size() - 1, 2)];
        }
    std::ranges::sort(candidates, std::greater<>{}, &ArenaCandidateRow::score);
    return candidates;
}

ArenaStandingsResponse PvpArenaServer::StandingsOf(ArenaPlayerRecord& player) const {
    ArenaStandingsResponse answer;
    static_cast<ArenaPhasedResponse&>(answer) = Calendar();
    answer.attacks_close_ts = answer.week_ends_ts - PausedSeconds;
    answer.promote_count = PromoteCount;
    answer.demote_count = DemoteCount;
    if (!player.seat) return answer;
    answer.bracket = player.seat->bracket;
    answer.league = player.seat->league;
    answer.standings = Table(player);
    answer.refreshes = player.seat->refreshes;
    answer.candidates = Candidates(player);
    return answer;
}

bool PvpArenaServer::ReadDefence(std::string_view userId, PvpSnapshotSideDto& side, std::vector<std::string>& lineup,
                                 std::int64_t& power) const {
    const std::string saved = _accounts.savedObject ? _accounts.savedObject(userId, "pvp") : "";
    if (saved.empty()) return false;
    try {
        const auto data = FromJsonText<PvpData>(saved, "pvp");
        side = data.snapshotSide;
        lineup = data.lineupHeroIds;
        power = data.lineupPower;
        return !side.heroes.empty();
    } catch (const std::exception& error) {
        GameLogger::LogWarning("CLOUD_SERVER", "[PvpArenaServer] The saved defence can't be read: {0}", error.what());
        return false;
    }
}

std::string PvpArenaServer::State(const std::string& userId) {
    ArenaPlayerRecord& player = PlayerOf(userId);
    ArenaStateResponse answer;
    static_cast<ArenaPhasedResponse&>(answer) = Calendar();
    answer.seated = player.seat.has_value();
    answer.league = player.seat ? player.seat->league : player.league;
    answer.league_name = LeagueName(answer.league);
    answer.last_week = player.lastWeek;
    if (player.seat) {
        answer.bracket = player.seat->bracket;
        answer.my_rank = RankOf(player);
        answer.my_score = player.seat->score;
    }
    Store();
    return ToJsonText(answer);
}

std::string PvpArenaServer::Enter(const std::string& userId) {
    ArenaPlayerRecord& player = PlayerOf(userId);
    if (!player.seat) Seat(player);
    ArenaSeatRecord& seat = *player.seat;
    const ArenaStandingsResponse standings = StandingsOf(player);
    ArenaEnterResponse answer;
    static_cast<ArenaPhasedResponse&>(answer) = standings;
    answer.attacks_close_ts = standings.attacks_close_ts;
    answer.league = seat.league;
    answer.league_name = LeagueName(seat.league);
    answer.promote_count = PromoteCount;
    answer.demote_count = DemoteCount;
    answer.bracket = seat.bracket;
    answer.seated_at = seat.seatedAt;
    answer.newly_seated = !seat.seatReported;
    answer.decayed_by = seat.decayedBy;
    answer.standings = standings.standings;
    answer.refreshes = seat.refreshes;
    answer.candidates = standings.candidates;
    answer.scoring.start = StartScore;
    answer.last_week = player.lastWeek;
    seat.seatReported = true;
    Store();
    return ToJsonText(answer);
}

std::string PvpArenaServer::Standings(const std::string& userId) {
    ArenaPlayerRecord& player = PlayerOf(userId);
    const std::string answer = ToJsonText(StandingsOf(player));
    Store();
    return answer;
}

std::string PvpArenaServer::RefreshChallenges(const std::string& userId) {
    ArenaPlayerRecord& player = PlayerOf(userId);
    if (!player.seat) Refused(GameServerError::FailedPrecondition, "Not seated this week");
    ++player.seat->refreshes;
    DrawCandidates(*player.seat);
    const std::string answer = ToJsonText(StandingsOf(player));
    Store();
    return answer;
}

std::string PvpArenaServer::AttackStart(const std::string& userId, std::string_view request) {
    const auto asked = Read<ArenaAttackStartRequestDto>(request, "arena_attack_start");
    ArenaPlayerRecord& player = PlayerOf(userId);
    if (!player.seat) Refused(GameServerError::FailedPrecondition, "Not seated this week");
    if (Calendar().phase != "open") Refused(GameServerError::FailedPrecondition, "Attacks are closed");
    ArenaSeatRecord& seat = *player.seat;
    if (std::ranges::find(seat.candidates, asked.defender) == seat.candidates.end())
        Refused(GameServerError::InvalidArgument, "The defender is not a candidate");
    ArenaAttackStartResponse answer;
    if (!ReadDefence(userId, answer.attacker.side, answer.attacker.lineup, answer.attacker.power))
        Refused(GameServerError::FailedPrecondition, "No defence uploaded");
    // Both sides of the fight are made from that defence, so one that no game could have made is refused before
    // anything is booked.
    if (const std::string impossible = _deps.referee->FindImpossible(answer.attacker.side, answer.attacker.lineup);
        !impossible.empty()) {
        GameLogger::LogWarning("CLOUD_SERVER", "[PvpArenaServer] The defence of {0} holds {1}: no attack", userId,
                               impossible);
        Refused(GameServerError::InvalidArgument, fmt::format("The defence holds {}", impossible));
    }
    // A run left open is a loss now: its points were booked at its start.
    for (ArenaRunRecord& run : seat.runs)
        if (run.row.status == "open") {
            run.row.status = "consumed";
            run.row.consumed_at_ms = Millis(Now());
            run.issued.reset();
        }
    const ArenaBotRecord& bot = *std::ranges::find(seat.bots, asked.defender, &ArenaBotRecord::id);
    const auto rows = Table(player);
    const ArenaCandidateRow stakes = Stakes(player, *std::ranges::find(rows, bot.id, &ArenaStandingRow::owner_id));

    answer.run_id = _deps.guids.NewGuid();
    answer.started_at_ms = Millis(Now());
    answer.seed = _deps.guids.NewSeed();
    answer.win_points = stakes.win_points;
    answer.loss_points = stakes.loss_points;
    answer.applied_delta = stakes.loss_points;
    seat.score = std::max(0, seat.score + stakes.loss_points);
    answer.my_score = seat.score;
    ArenaDefenderDto& defender = answer.defender;
    defender = {bot.id,          bot.name,       true,       stakes.power,        bot.score,
                stakes.def_loss, stakes.def_win, bot.lineup, answer.attacker.side};
    defender.side.loadout.baseDamage *= bot.strength;
    defender.side.loadout.baseHp *= bot.strength;
    if (!bot.lineup.empty()) defender.side.selectedHeroId = bot.lineup.front();
    ArenaFightAttackRow row{answer.run_id,
                            bot.id,
                            bot.name,
                            true,
                            bot.avatarKey,
                            "",
                            "open",
                            stakes.loss_points,
                            stakes.win_points,
                            stakes.loss_points,
                            answer.started_at_ms,
                            0};
    seat.runs.push_back({std::move(row), stakes.def_loss, stakes.def_win, answer});
    Store();
    return ToJsonText(answer);
}

std::string PvpArenaServer::AttackComplete(const std::string& userId, std::string_view request) {
    const auto asked = Read<ArenaAttackCompleteRequestDto>(request, "arena_attack_complete");
    if (asked.outcome != "win" && asked.outcome != "loss")
        Refused(GameServerError::InvalidArgument, "The outcome is 'win' or 'loss'");
    ArenaPlayerRecord& player = PlayerOf(userId);
    // Only a run that this server issued to this user, this week, is known.
    if (!player.seat) Refused(GameServerError::NotFound, "No such run");
    ArenaSeatRecord& seat = *player.seat;
    const auto run =
        std::ranges::find(seat.runs, asked.run_id, [](const ArenaRunRecord& each) { return each.row.run_id; });
    if (run == seat.runs.end()) Refused(GameServerError::NotFound, "No such run");
    if (run->row.status != "open") Refused(GameServerError::FailedPrecondition, "The run is spent");
    // A loss, a forfeit among them, is taken as it is told. A win is the referee's to give: the fight plays again from
    // the seed and the sides that the start issued, so a client that claims more than its fight gave gains nothing.
    const bool claimedWin = asked.outcome == "win";
    const bool won = claimedWin && run->issued && _deps.referee->AttackerWins(*run->issued);
    run->row.status = "consumed";
    run->row.outcome = won ? "win" : "loss";
    run->row.consumed_at_ms = Millis(Now());
    run->issued.reset();
    const auto bot = std::ranges::find(seat.bots, run->row.defender_id, &ArenaBotRecord::id);
    if (won) {
        // The loss booked at the start gives way to the win.
        run->row.score_delta = run->row.win_points;
        seat.score = std::max(0, seat.score - run->row.loss_points + run->row.win_points);
        if (bot != seat.bots.end()) bot->score = std::max(0, bot->score + run->defLoss);
    } else if (bot != seat.bots.end()) {
        bot->score += run->defWin;
    }
    DrawCandidates(seat);
    const ArenaAttackCompleteResponse answer{run->row.outcome, run->row.score_delta, seat.score, RankOf(player)};
    Store();
    if (claimedWin && !won) {
        GameLogger::LogWarning("CLOUD_SERVER",
                               "[PvpArenaServer] Run {0} of {1} claimed a win that its fight doesn't give: booked as "
                               "a loss",
                               asked.run_id, userId);
        Refused(GameServerError::FailedPrecondition, "The fight that the run issued is not a win");
    }
    return ToJsonText(answer);
}

std::string PvpArenaServer::History(const std::string& userId) {
    const ArenaHistoryResponse answer{PlayerOf(userId).lastWeek};
    Store();
    return ToJsonText(answer);
}

std::string PvpArenaServer::ProfileDetail(const std::string& userId, std::string_view request) {
    const auto asked = Read<ArenaProfileDetailRequestDto>(request, "arena_profile_detail");
    ArenaPlayerRecord& player = PlayerOf(userId);
    ArenaProfileDetailResponse answer;
    PvpSnapshotSideDto side;
    std::vector<std::string> lineup;
    std::int64_t power = 0;
    const bool ownDefence = ReadDefence(userId, side, lineup, power);
    if (asked.user_id == userId) {
        answer = {ownDefence, 0, power, power, lineup, side};
    } else if (player.seat) {
        const auto& bots = player.seat->bots;
        if (const auto bot = std::ranges::find(bots, asked.user_id, &ArenaBotRecord::id); bot != bots.end()) {
            answer.found = true;
            answer.lineup_power =
                static_cast<std::int64_t>(static_cast<float>(std::max<std::int64_t>(power, 1000)) * bot->strength);
            answer.combat_power = answer.lineup_power;
            answer.exp = static_cast<std::int64_t>(bot->strength * 4000);
            answer.lineup = bot->lineup;
            answer.side = side;
            answer.side.loadout.baseDamage *= bot->strength;
            answer.side.loadout.baseHp *= bot->strength;
        }
    }
    Store();
    return ToJsonText(answer);
}

std::string PvpArenaServer::FightHistory(const std::string& userId, std::string_view request) {
    const auto asked = Read<ArenaFightHistoryRequestDto>(request, "arena_fight_history");
    ArenaPlayerRecord& player = PlayerOf(userId);
    ArenaFightHistoryResponse answer;
    answer.week_ts = asked.week_ts != 0 ? asked.week_ts : Calendar().week_ts;
    if (player.seat && player.seat->weekTs == answer.week_ts) {
        for (const ArenaRunRecord& run : player.seat->runs)
            if (run.row.status == "consumed") answer.attacks.push_back(run.row);
        answer.defenses = player.seat->defenses;
    }
    Store();
    return ToJsonText(answer);
}

void PvpArenaServer::Store() {
    std::filesystem::create_directory(_deps.folder.PathOf("server"));
    _file.Write(ToJsonText(_players));
}

} // namespace vg
