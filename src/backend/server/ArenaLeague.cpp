/*
 * Runs a weekly league on the local machine, with each player alone in a bracket of generated
 * bots. Time moves only when a record is asked for: the lookup first replays the hours, run
 * expiries, days and week end that passed since the last call, and hands out the record
 * afterwards. Seats, bots, rivals and hourly score changes come from generators seeded with hashes
 * of stored names and counters, so the same state gives the same draws. Standings, ranks and
 * stakes are computed afresh from the seat and the player's saved defence. Changes stay in memory
 * until they are stored.
 */
#include "backend/server/ArenaLeague.h"

#include "backend/server/ServerFile.h"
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

namespace {

/// Monday 1970-01-05, the first week's start.
constexpr std::int64_t FirstMonday = 4 * 86400;
// Limits how far back one call replays. A seat whose `driftedUntil` is 0 would otherwise walk
// through every hour since 1970.
constexpr int MaxDriftHours = 24 * 14;

constexpr std::string_view LeagueNames[] = {"Bronze", "Silver", "Gold", "Diamond", "Master"};

// A bracket takes 29 different names from the front of a shuffled index list, so this list must
// never be shorter than that.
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

/// A number that stands for a name, the same on every run.
std::uint64_t Hashed(std::string_view text) {
    // This is 64-bit FNV-1a. `std::hash` promises no equal result between runs, while these values
    // seed brackets, lineups and the hourly drift; another hash would change the hours still to
    // come for seats already saved. Reading the letters as unsigned keeps bytes above 127 the same
    // on every platform.
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char letter : text) hash = (hash ^ letter) * 1099511628211ull;
    return hash;
}

/// The player's hero in that place of their lineup, or the last before it where the lineup is shorter; their first
/// hero without a lineup, and null when they have none.
const PvpSnapshotHeroDto* MirroredHero(const PvpSnapshotSideDto& mirror, std::span<const std::string> lineup,
                                       std::size_t slot) {
    // Walks back from the wanted place, also past ids that are missing from the side's heroes.
    // With a lineup of two and slot 4, `place` starts at 2, so the second hero is tried first and
    // then the first. Counting from one lets the unsigned loop end at 0.
    for (std::size_t place = std::min(slot + 1, lineup.size()); place > 0; --place)
        if (const auto hero = std::ranges::find(mirror.heroes, lineup[place - 1], &PvpSnapshotHeroDto::id);
            hero != mirror.heroes.end())
            return &*hero;
    return mirror.heroes.empty() ? nullptr : &mirror.heroes.front();
}

/// A bot's heroes, one for each place of the player's lineup that has a choice: one of the same tier as the player's
/// there, and another hero than theirs where the tier has one to spare. Each bot draws from a generator of its own, so
/// that its heroes change nothing of the bracket's other draws.
std::vector<std::string> DrawLineup(const std::string& botId, const std::vector<std::vector<std::string>>& choices,
                                    const PvpSnapshotSideDto& mirror, std::span<const std::string> mirrorLineup) {
    Random random(Hashed(botId));
    std::vector<std::string> drawn;
    for (std::size_t slot = 0; slot < choices.size(); ++slot) {
        const PvpSnapshotHeroDto* theirs = MirroredHero(mirror, mirrorLineup, slot);
        std::vector<std::string> free;
        for (const std::string& id : choices[slot])
            if (std::ranges::find(drawn, id) == drawn.end()) free.push_back(id);
        // The player's own hero is taken out only while another remains, so a tier with a single
        // free hero still fills the place with it.
        if (free.size() > 1 && theirs) std::erase(free, theirs->id);
        // When the earlier places used up the whole tier, nothing is drawn and the lineup comes
        // out shorter.
        if (free.empty()) continue;
        drawn.push_back(free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))]);
    }
    return drawn;
}

} // namespace

// Starts from a full copy of the player's side, so whatever isn't changed here matches theirs.
// Strength scales only base damage and base health: at 1.25 a base damage of 400 becomes 500.
PvpSnapshotSideDto BotSide(const ArenaBotRecord& bot, const PvpSnapshotSideDto& mirror,
                           std::span<const std::string> mirrorLineup) {
    PvpSnapshotSideDto side = mirror;
    side.loadout.baseDamage *= bot.strength;
    side.loadout.baseHp *= bot.strength;
    // A bot without a lineup keeps the player's heroes, and `BotPower` then rates it with the
    // player's lineup to match.
    if (bot.lineup.empty()) return side;
    side.heroes.clear();
    for (std::size_t slot = 0; slot < bot.lineup.size(); ++slot) {
        const PvpSnapshotHeroDto* model = MirroredHero(mirror, mirrorLineup, slot);
        // Level and star come from the player's hero in that place. A player without heroes gives
        // no model, and the bot's hero stands at level 1 with no stars.
        side.heroes.push_back({bot.lineup[slot], model ? model->level : 1, model ? model->star : 0});
    }
    side.selectedHeroId = bot.lineup.front();
    return side;
}

ArenaLeague::ArenaLeague(DataFolder& folder, IDeviceClock& clock, Accounts accounts, Rating rating)
    : _folder(folder),
      _clock(clock),
      _accounts(std::move(accounts)),
      _rating(std::move(rating)),
      _file(folder.PathOf("server/arena.json")) {
    // Runs over the records as they are read, before any call can use them. Ranges come first, and
    // then each seat whose rivals don't hold as a draw gets new ones. The redraw replaces only the
    // rivals; bots, scores and runs stay.
    const auto mend = [this](std::vector<ArenaPlayerRecord>& players, std::vector<std::string>& outOfRange) {
        BringIntoRange(players, ServerListRange, "", outOfRange);
        // Rivals that are not the seat's own bots could never be fought, and would stand until next week's seat.
        for (std::size_t index = 0; index < players.size(); ++index)
            if (ArenaSeatRecord* seat = players[index].seat ? &*players[index].seat : nullptr;
                seat && !HoldsADraw(*seat)) {
                outOfRange.push_back(fmt::format("[{}].seat.candidates: not {} distinct bots of the seat", index,
                                                 std::min<std::size_t>(CandidateCount, seat->bots.size())));
                DrawCandidates(*seat);
            }
    };
    if (ReadServerFile(_file, _players, mend)) Store();
}

bool ArenaLeague::HoldsADraw(const ArenaSeatRecord& seat) {
    // A seat with fewer bots than a draw takes must offer all of them: two bots mean two rivals.
    if (seat.candidates.size() != std::min<std::size_t>(CandidateCount, seat.bots.size())) return false;
    // The first search covers only the entries before this one, so in {a, b, a} the third entry
    // finds the first and the check fails.
    for (auto candidate = seat.candidates.begin(); candidate != seat.candidates.end(); ++candidate)
        if (std::find(seat.candidates.begin(), candidate, *candidate) != candidate ||
            std::ranges::find(seat.bots, *candidate, &ArenaBotRecord::id) == seat.bots.end())
            return false;
    return true;
}

std::int64_t ArenaLeague::WeekStartOf(std::int64_t unixSeconds) {
    const std::int64_t since = unixSeconds - FirstMonday;
    // Integer division rounds towards zero, so times before the first Monday need the shift to
    // round down. For second 0, `since` is -345600 and the shifted division gives -1, which puts
    // the week's start at -259200, Monday 1969-12-29.
    const std::int64_t weeks = since >= 0 ? since / WeekSeconds : (since - WeekSeconds + 1) / WeekSeconds;
    return FirstMonday + weeks * WeekSeconds;
}

// Out-of-range leagues get the nearest name. The array must hold a name for each of the
// `LeagueCount` leagues.
std::string_view ArenaLeague::LeagueName(int league) { return LeagueNames[std::clamp(league, 1, LeagueCount) - 1]; }

std::int64_t ArenaLeague::Now() const { return _clock.UtcNow().ToUnixSeconds(); }

// Everything derives from one reading of the clock, so the fields can't disagree across a
// boundary. Wednesday noon UTC is 216000 s into the week: day index 2, the day ending at 259200 s
// and attacks pausing at 601200 s.
ArenaPhasedResponse ArenaLeague::Calendar() const {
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

// The reference points into a vector that grows when a new user appears, so it must not be kept
// across a call for another user. Catching up may also remove the seat, so callers have to check
// for one afterwards.
ArenaPlayerRecord& ArenaLeague::PlayerOf(const std::string& userId) {
    auto found = std::ranges::find(_players, userId, &ArenaPlayerRecord::userId);
    if (found == _players.end()) {
        _players.push_back({.userId = userId});
        found = std::prev(_players.end());
    }
    CatchUp(*found);
    return *found;
}

void ArenaLeague::CatchUp(ArenaPlayerRecord& player) {
    if (!player.seat) return;
    ArenaSeatRecord& seat = *player.seat;
    const std::int64_t now = Now();
    // A seat in a week that hasn't begun was taken at a time that the game's clock has let go of: it gives way to the
    // running week, where the player is seated again, and settles nothing.
    if (now < seat.weekTs) {
        GameLogger::LogWarning("CLOUD_SERVER", "[ArenaLeague] Let go of a seat in the week of {0}, which hasn't begun",
                               DateTime::FromUnixSeconds(seat.weekTs).ToString());
        player.seat.reset();
        return;
    }
    const std::int64_t weekEnds = seat.weekTs + WeekSeconds;
    // Nothing moves after the week's end, however late the player returns. After ten days away,
    // the scores drift to the end of day seven, the remaining days are settled, and then the week
    // is.
    const std::int64_t until = std::min(now, weekEnds);
    // The order matters: the drift brings the scores up to date before the days and the week are
    // ranked by them.
    Drift(seat, until);
    ExpireRuns(seat, until);
    SettleDays(player, static_cast<int>(std::min<std::int64_t>((until - seat.weekTs) / DaySeconds, 7)));
    // This has to come last, because it destroys the seat that `seat` refers to.
    if (now >= weekEnds) SettleWeek(player);
}

void ArenaLeague::Drift(ArenaSeatRecord& seat, std::int64_t until) {
    const std::int64_t from = std::max(seat.driftedUntil, until - MaxDriftHours * 3600);
    // Covers the full hours after `from` up to and including `until`: from 7200 s, hour 3 is due
    // once `until` reaches 10800. Each hour has a generator of its own, seeded by the bracket and
    // the hour's number, so one long catch-up gives the same scores as many short ones.
    for (std::int64_t hour = from / 3600 + 1; hour * 3600 <= until; ++hour) {
        Random random(Hashed(seat.bracket), static_cast<std::uint64_t>(hour));
        // A bot gains 4 to 25 points in about three hours of ten and never loses any here. The sum
        // is made in 64 bits and then held to the score's range.
        for (ArenaBotRecord& bot : seat.bots)
            if (random.Chance(0.3f)) bot.score = ArenaScoreOf(std::int64_t{bot.score} + random.Range(4, 26));
        // Now and then a bot tries the player's defence.
        if (!seat.bots.empty() && random.Chance(0.12f)) {
            const ArenaBotRecord& attacker = random.Pick(seat.bots);
            // Stronger bots break through more often: the player holds with a chance of 0.725
            // against strength 0.75, and of 0.475 against 1.25. The stored outcome is the bot's,
            // so a held defence reads "loss", while `delta` is the player's change.
            const bool held = random.Value() < 1.1f - attacker.strength * 0.5f;
            const int delta = held ? random.Range(4, 10) : -random.Range(6, 14);
            seat.score = ArenaScoreOf(std::int64_t{seat.score} + delta);
            seat.defenses.push_back(
                {attacker.id, attacker.name, attacker.avatarKey, held ? "loss" : "win", delta, Millis(hour * 3600)});
        }
    }
    // Never moves back, so hours already played aren't applied again after the clock is set back.
    seat.driftedUntil = std::max(seat.driftedUntil, until);
}

// A run started at 12:00 expires at 12:15 exactly. No points are booked here, because the loss was
// already booked at the start. Dropping `issued` removes the fight that a win would be judged on.
// The time of consumption is the moment of catching up, not that of the expiry.
void ArenaLeague::ExpireRuns(ArenaSeatRecord& seat, std::int64_t now) {
    for (ArenaRunRecord& run : seat.runs)
        if (run.row.status == "open" && Millis(now) >= run.row.started_at_ms + Millis(RunExpirySeconds)) {
            run.row.status = "consumed";
            run.row.outcome = "loss";
            run.row.consumed_at_ms = Millis(now);
            run.issued.reset();
        }
}

void ArenaLeague::SettleDays(ArenaPlayerRecord& player, int daysEnded) {
    ArenaSeatRecord& seat = *player.seat;
    // `daysSettled` is both the count of days done and the index of the next one: from 2 with four
    // days ended, mails go out for days 2 and 3. It moves on even without a mail callback, so no
    // day is settled twice. Days settled in one call share the standings of that moment.
    for (; seat.daysSettled < daysEnded; ++seat.daysSettled) {
        const ArenaRankingMailContent content{seat.weekTs,    seat.daysSettled, seat.league,
                                              RankOf(player), seat.score,       ""};
        if (_accounts.sendMail) _accounts.sendMail(player.userId, DailyMailCode, ToJsonText(content));
    }
}

void ArenaLeague::SettleWeek(ArenaPlayerRecord& player) {
    ArenaSeatRecord& seat = *player.seat;
    for (ArenaRunRecord& run : seat.runs)
        if (run.row.status == "open") {
            run.row.status = "consumed";
            run.issued.reset();
        }
    // Taken while the seat still stands, since the ranking is computed from it.
    const int rank = RankOf(player);
    std::string outcome = "stayed";
    // Ranks 1 to 5 go up and 26 to 30 go down. The top league can't promote and the lowest can't
    // demote, so there the same ranks count as "stayed".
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
    // `Seat` counts the missed weeks from this value; 0 means that no week has been settled yet.
    player.lastSeatWeek = seat.weekTs;
    if (_accounts.sendMail)
        _accounts.sendMail(player.userId, WeeklyMailCode,
                           ToJsonText(ArenaRankingMailContent{seat.weekTs, 6, seat.league, rank, seat.score, outcome}));
    // The mail and the last week's record read from the seat, so it can only go after them. The
    // player stays unseated until `Seat` is called.
    player.seat.reset();
}

void ArenaLeague::Seat(ArenaPlayerRecord& player, const HeroesLike& heroesLike) {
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
    // The name is built from league, week and player, and seeds the bots, the drift and the
    // rivals. Seating the same player again in the same week and league therefore repeats the
    // bracket.
    seat.bracket = fmt::format("{}-{}-{}", LeagueName(seat.league), calendar.week_ts, ShortHash(player.userId));
    seat.seatedAt = calendar.server_ts;
    // Starts at the present, so that the bots don't gain points for hours before the player sat
    // down.
    seat.driftedUntil = calendar.server_ts;
    // The days of the week that ended before the player sat down were never theirs to be ranked on.
    seat.daysSettled =
        static_cast<int>(std::clamp<std::int64_t>((calendar.server_ts - calendar.week_ts) / DaySeconds, 0, 7));
    // The shuffle and the draws for each bot share this generator, so adding or reordering a draw
    // changes all that follow it in new brackets.
    Random random(Hashed(seat.bracket));
    std::vector<int> names(std::size(BotNames));
    for (int index = 0; index < static_cast<int>(names.size()); ++index) names[index] = index;
    random.Shuffle(names);
    PvpSnapshotSideDto side;
    std::vector<std::string> lineup;
    std::int64_t power = 0;
    // The result isn't needed: without a readable defence the side has no heroes, `choices` stays
    // empty and the bots get no lineup of their own.
    ReadDefence(player.userId, side, lineup, power);
    // In each place of the player's lineup, the heroes that could stand against theirs.
    std::vector<std::vector<std::string>> choices;
    // At least one place is looked at, so a player with heroes but no lineup still gives the bots
    // one hero, chosen by the player's first.
    for (std::size_t slot = 0; slot < std::clamp<std::size_t>(lineup.size(), 1, ArenaBotLineupSize); ++slot)
        if (const PvpSnapshotHeroDto* hero = MirroredHero(side, lineup, slot)) choices.push_back(heroesLike(hero->id));
    // The player takes the last of the 30 places.
    for (int index = 0; index < BracketSize - 1; ++index) {
        ArenaBotRecord bot;
        bot.id = fmt::format("bot-{}-{:02}", ShortHash(seat.bracket), index);
        bot.name = BotNames[names[index]];
        bot.avatarKey = fmt::format("avatar_{:02}", random.Range(1, AvatarCount + 1));
        // Gives 940 to 1060, since the upper bound of `Range` is left out.
        bot.score = StartScore + random.Range(-60, 61);
        bot.strength = ArenaWeakestBot + (ArenaStrongestBot - ArenaWeakestBot) * random.Value();
        bot.lineup = DrawLineup(bot.id, choices, side, lineup);
        seat.bots.push_back(std::move(bot));
    }
    player.seat = std::move(seat);
    // Needs the bots and their scores in place, as the rivals are picked by comparing them with
    // the seat's score.
    DrawCandidates(*player.seat);
}

void ArenaLeague::DrawCandidates(ArenaSeatRecord& seat) {
    // One rival above the player, one near and one below, drawn anew each time.
    std::vector<const ArenaBotRecord*> above;
    std::vector<const ArenaBotRecord*> below;
    // Equal scores count as above. The pointers stay valid because `bots` isn't changed while they
    // are in use.
    for (const ArenaBotRecord& bot : seat.bots) (bot.score >= seat.score ? above : below).push_back(&bot);
    // The seed changes with each refresh and each new run. While both counts stand still, a
    // repeated call draws the same rivals from the same scores.
    Random random(Hashed(seat.bracket) ^ Hashed(std::to_string(seat.refreshes)),
                  static_cast<std::uint64_t>(seat.runs.size()));
    random.Shuffle(above);
    random.Shuffle(below);
    seat.candidates.clear();
    for (int round = 0; static_cast<int>(seat.candidates.size()) < CandidateCount; ++round) {
        // Even rounds take from above and odd ones from below, each turning to the other pool when
        // its own is empty: a player ahead of every bot gets all three from below. Removing each
        // pick from its pool keeps the rivals distinct.
        auto& pool = round % 2 == 0 ? (above.empty() ? below : above) : (below.empty() ? above : below);
        // Both pools are empty here; without this a seat of fewer than three bots would never end
        // the loop.
        if (pool.empty()) break;
        seat.candidates.push_back(pool.back()->id);
        pool.pop_back();
    }
}

std::int64_t ArenaLeague::BotPower(const ArenaBotRecord& bot, const PvpSnapshotSideDto& mirror,
                                   std::span<const std::string> mirrorLineup) const {
    return _rating(BotSide(bot, mirror, mirrorLineup), bot.lineup.empty() ? mirrorLineup : bot.lineup);
}

// Needs a seated player. Each call reads the saved defence again and rates every bot against it,
// so reuse the rows where several answers are wanted.
std::vector<ArenaStandingRow> ArenaLeague::Table(const ArenaPlayerRecord& player) const {
    const ArenaSeatRecord& seat = *player.seat;
    PvpSnapshotSideDto side;
    std::vector<std::string> lineup;
    std::int64_t power = 0;
    ReadDefence(player.userId, side, lineup, power);
    std::vector<ArenaStandingRow> rows;
    // This row must go in first, as the stable sort settles ties by the order of insertion.
    rows.push_back(
        {0, player.userId, _accounts.username ? _accounts.username(player.userId) : "", seat.score, power, false, ""});
    for (const ArenaBotRecord& bot : seat.bots)
        rows.push_back({0, bot.id, bot.name, bot.score, BotPower(bot, side, lineup), true, bot.avatarKey});
    // The player ranks above a bot of the same score.
    std::ranges::stable_sort(rows, std::greater<>{}, &ArenaStandingRow::score);
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) rows[index].rank = index + 1;
    return rows;
}

int ArenaLeague::RankOf(const ArenaPlayerRecord& player) const {
    const auto rows = Table(player);
    // The player's own row is in the table, so the search finds it without a check.
    return std::ranges::find(rows, player.userId, &ArenaStandingRow::owner_id)->rank;
}

ArenaCandidateRow ArenaLeague::Stakes(const ArenaPlayerRecord& player, const ArenaStandingRow& rival) const {
    // Against a rival at 1150, a player at 1000 has a gap of 150: a win gives 35, a loss costs 5,
    // and the defender loses 17 or gains 2. At a gap of -200 the limits take hold, with 10 to win
    // and 20 to lose.
    const int gap = rival.score - player.seat->score;
    ArenaCandidateRow row;
    static_cast<ArenaStandingRow&>(row) = rival;
    row.win_points = std::clamp(20 + gap / 10, 10, 40);
    row.loss_points = -std::clamp(12 - gap / 20, 5, 20);
    row.def_loss = -std::max(row.win_points / 2, 1);
    row.def_win = std::max(-row.loss_points / 2, 1);
    return row;
}

std::vector<ArenaCandidateRow> ArenaLeague::Candidates(const ArenaPlayerRecord& player) const {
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

ArenaStandingsResponse ArenaLeague::StandingsOf(const ArenaPlayerRecord& player) const {
    ArenaStandingsResponse answer;
    static_cast<ArenaPhasedResponse&>(answer) = Calendar();
    answer.attacks_close_ts = answer.week_ends_ts - PausedSeconds;
    answer.promote_count = PromoteCount;
    answer.demote_count = DemoteCount;
    // Without a seat the answer still carries the calendar and the counts, with no standings or
    // rivals.
    if (!player.seat) return answer;
    answer.bracket = player.seat->bracket;
    answer.league = player.seat->league;
    answer.standings = Table(player);
    answer.refreshes = player.seat->refreshes;
    answer.candidates = Candidates(player);
    return answer;
}

bool ArenaLeague::ReadDefence(std::string_view userId, PvpSnapshotSideDto& side, std::vector<std::string>& lineup,
                              std::int64_t& power) const {
    const std::string saved = _accounts.savedObject ? _accounts.savedObject(userId, "pvp") : "";
    if (saved.empty()) return false;
    try {
        // A parse that throws does so before the outputs are assigned, so callers keep the
        // defaults they passed in.
        const auto data = FromJsonText<PvpData>(saved, "pvp");
        side = data.snapshotSide;
        lineup = data.lineupHeroIds;
        power = _accounts.lineupPower ? _accounts.lineupPower(userId) : data.lineupPower;
        // A save that can be read but has no heroes also returns false, although the outputs have
        // been filled.
        return !side.heroes.empty();
    } catch (const std::exception& error) {
        GameLogger::LogWarning("CLOUD_SERVER", "[ArenaLeague] The saved defence can't be read: {0}", error.what());
        return false;
    }
}

void ArenaLeague::Store() {
    // Creates only the last folder, so its parent must exist; one that is already there is no
    // error.
    std::filesystem::create_directory(_folder.PathOf("server"));
    _file.Write(ToJsonText(_players));
}

} // namespace vg
