#pragma once

#include "backend/server/ArenaRecords.h"
#include "base/files/SafeFile.h"
#include "config/tables/ValueRanges.h"
#include "core/time/PaidPeriods.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class DataFolder;
class IDeviceClock;

/// The score that every seat and bot starts a week from.
constexpr int ArenaStartScore = 1000;
/// The highest score of a seat or a bot: the highest rating that a match record shows, so that the score that a fight
/// books and its change can be counted together. A score is never below 0.
constexpr int ArenaMaxScore = static_cast<int>(ValueRanges::Ratings);
/// The points that one fight books, and that a run keeps for its defender, as a match record's changes of rating.
constexpr int ArenaMaxPoints = static_cast<int>(ValueRanges::RatingChanges);

/// A score after a change, held to the range of a seat's and a bot's.
constexpr int ArenaScoreOf(std::int64_t score) {
    return static_cast<int>(std::clamp<std::int64_t>(score, 0, ArenaMaxScore));
}

/// The most heroes that a bot fields: as many as a lineup holds.
constexpr int ArenaBotLineupSize = PvpLineupSize;

/// A bot of a bracket. Its side is the player's own gear, made stronger or weaker by `strength`, so that every rival is
/// near the player's power; it fields heroes of its own, as many as the player's lineup holds, of the tiers and at the
/// levels of the player's heroes in the same places.
struct ArenaBotRecord {
    std::string id;
    std::string name;
    std::string avatarKey;
    int score = 0;
    float strength = 1;
    std::vector<std::string> lineup;
};
BOOST_DESCRIBE_STRUCT(ArenaBotRecord, (), (id, name, avatarKey, score, strength, lineup))
/// A bot's strength is drawn from this range as it is seated.
constexpr float ArenaWeakestBot = 0.75f;
constexpr float ArenaStrongestBot = 1.25f;
VG_DESCRIBE_RANGES(ArenaBotRecord, {"score", 0, ArenaMaxScore}, {"strength", ArenaWeakestBot, ArenaStrongestBot},
                   {"lineup", 0, ArenaBotLineupSize})

/// The side that a bot fights and defends with against the player whose defence is `mirror`.
PvpSnapshotSideDto BotSide(const ArenaBotRecord& bot, const PvpSnapshotSideDto& mirror,
                           std::span<const std::string> mirrorLineup);

struct ArenaRunRecord {
    ArenaFightAttackRow row;
    int defLoss = 0;
    int defWin = 0;
    /// The fight as the start issued it, seed and both sides, kept while the run is open: a win is judged on this,
    /// never on what the client sends back.
    std::optional<ArenaAttackStartResponse> issued;
};
BOOST_DESCRIBE_STRUCT(ArenaRunRecord, (), (row, defLoss, defWin, issued))
VG_DESCRIBE_RANGES(ArenaRunRecord, {"defLoss", -ArenaMaxPoints, ArenaMaxPoints},
                   {"defWin", -ArenaMaxPoints, ArenaMaxPoints})

/// A player's seat for one week.
struct ArenaSeatRecord {
    std::int64_t weekTs = 0;
    int league = 1;
    std::string bracket;
    std::int64_t seatedAt = 0;
    int score = ArenaStartScore;
    int refreshes = 0;
    int decayedBy = 0;
    bool seatReported = false; ///< `newly_seated` has been answered once.
    int daysSettled = 0;
    std::int64_t driftedUntil = 0;
    /// The end of the arena day whose attacks `attacksToday` counts; each attack takes one of the day's tickets.
    std::int64_t ticketDayEnds = 0;
    int attacksToday = 0;
    /// The redraws since the player's last attack or the start of the arena day that their save last showed
    /// (`redrawDay`): the save's record of what they paid for must cover them.
    std::string redrawDay;
    int redrawsSinceTicket = 0;
    std::vector<std::string> candidates;
    std::vector<ArenaBotRecord> bots;
    std::vector<ArenaRunRecord> runs;
    std::vector<ArenaFightDefenseRow> defenses;
};
BOOST_DESCRIBE_STRUCT(ArenaSeatRecord, (),
                      (weekTs, league, bracket, seatedAt, score, refreshes, decayedBy, seatReported, daysSettled,
                       driftedUntil, ticketDayEnds, attacksToday, redrawDay, redrawsSinceTicket, candidates, bots, runs,
                       defenses))
// The days of a week are settled one by one, so a seat that holds a count of them outside the week's settles at most
// its seven.
VG_DESCRIBE_RANGES(ArenaSeatRecord, ArenaSeconds("weekTs"), {"league", 1, ArenaLeagueCount}, ArenaSeconds("seatedAt"),
                   {"score", 0, ArenaMaxScore}, {"refreshes", 0, ValueRanges::Holdings},
                   {"decayedBy", 0, ArenaLeagueCount - 1}, {"daysSettled", 0, 7}, ArenaSeconds("driftedUntil"),
                   ArenaSeconds("ticketDayEnds"), {"attacksToday", 0, ValueRanges::Times},
                   {"redrawsSinceTicket", 0, ValueRanges::Holdings}, {"candidates", 0, ValueRanges::Holdings},
                   {"bots", 0, ValueRanges::Holdings}, {"runs", 0, ValueRanges::Holdings},
                   {"defenses", 0, ValueRanges::Holdings})

struct ArenaPlayerRecord {
    std::string userId;
    int league = 1;
    std::int64_t lastSeatWeek = 0;
    std::optional<ArenaSeatRecord> seat;
    ArenaLastWeek lastWeek;
    /// The arena days that the player attacked on, which stay spent when the game's time goes back.
    PaidPeriods attackDays;
};
BOOST_DESCRIBE_STRUCT(ArenaPlayerRecord, (), (userId, league, lastSeatWeek, seat, lastWeek, attackDays))
VG_DESCRIBE_RANGES(ArenaPlayerRecord, {"league", 1, ArenaLeagueCount}, ArenaSeconds("lastSeatWeek"),
                   {"attackDays", 0, PaidPeriods::MostSpans})

/// The arena's weeks as the local server keeps them: a calendar of weeks of seven days, a bracket of bots around each
/// player, the rivals offered to them, their standings, and the settling of days and weeks, also of those that passed
/// while nobody asked. It holds every player's record and keeps them in server/arena.json; the calls that a client
/// makes are the server's, over this.
class ArenaLeague final {
public:
    static constexpr std::int64_t WeekSeconds = 7 * 86400;
    static constexpr std::int64_t DaySeconds = 86400;
    /// Attacks close for the last hour of a week, while it is settled.
    static constexpr std::int64_t PausedSeconds = 3600;
    /// A run that is not completed in this time is settled as the loss that its start booked.
    static constexpr std::int64_t RunExpirySeconds = 15 * 60;
    static constexpr int BracketSize = 30;
    static constexpr int PromoteCount = 5;
    static constexpr int DemoteCount = 5;
    static constexpr int StartScore = ArenaStartScore;
    static constexpr int CandidateCount = 3;
    static constexpr int LeagueCount = ArenaLeagueCount;
    static constexpr int DailyMailCode = 2102;
    static constexpr int WeeklyMailCode = 2101;

    /// What the league reads of the rest of the server.
    struct Accounts {
        /// The uploaded object under `key` of a user's cloud save; empty when there is none.
        using SavedObject = std::function<std::string(std::string_view userId, std::string_view key)>;
        SavedObject savedObject;
        std::function<std::string(std::string_view userId)> username;
        /// The power of the user's lineup as their save's records give it, in place of the uploaded figure; without
        /// it the uploaded figure stands.
        std::function<std::int64_t(std::string_view userId)> lineupPower;
        /// Hands a ranking mail to the user's inbox.
        std::function<void(std::string_view userId, int code, std::string content)> sendMail;
    };

    /// A side's lineup power.
    using Rating = std::function<std::int64_t(const PvpSnapshotSideDto& side, std::span<const std::string> lineup)>;

    ArenaLeague(DataFolder& folder, IDeviceClock& clock, Accounts accounts, Rating rating);

    static std::int64_t WeekStartOf(std::int64_t unixSeconds);
    static std::string_view LeagueName(int league);
    static constexpr std::int64_t Millis(std::int64_t seconds) { return seconds * 1000; }

    std::int64_t Now() const;
    /// This week and day, and whether attacks are open.
    ArenaPhasedResponse Calendar() const;

    /// The user's record, made on first sight and brought up to now: the scores that drifted, the runs that expired,
    /// the days and the week that ended.
    ArenaPlayerRecord& PlayerOf(const std::string& userId);
    /// The heroes of the same tier as a hero, it among them.
    using HeroesLike = std::function<std::vector<std::string>(const std::string& heroId)>;
    /// Gives the player a seat in a new bracket for this week, with its bots and a first draw of rivals.
    void Seat(ArenaPlayerRecord& player, const HeroesLike& heroesLike);
    /// One rival above the player, one near and one below, drawn anew.
    void DrawCandidates(ArenaSeatRecord& seat);
    /// Whether the seat's rivals are as a draw leaves them: as many as it draws, each a different bot of the seat.
    static bool HoldsADraw(const ArenaSeatRecord& seat);

    /// The power of the side that `bot` fields against the player whose defence this is.
    std::int64_t BotPower(const ArenaBotRecord& bot, const PvpSnapshotSideDto& mirror,
                          std::span<const std::string> mirrorLineup) const;
    /// The seat's bracket, best first, ranked.
    std::vector<ArenaStandingRow> Table(const ArenaPlayerRecord& player) const;
    int RankOf(const ArenaPlayerRecord& player) const;
    /// What beating `rival` wins and losing to it costs, for the attacker and for the defender.
    ArenaCandidateRow Stakes(const ArenaPlayerRecord& player, const ArenaStandingRow& rival) const;
    std::vector<ArenaCandidateRow> Candidates(const ArenaPlayerRecord& player) const;
    ArenaStandingsResponse StandingsOf(const ArenaPlayerRecord& player) const;

    /// The user's uploaded defence, if any.
    bool ReadDefence(std::string_view userId, PvpSnapshotSideDto& side, std::vector<std::string>& lineup,
                     std::int64_t& power) const;

    void Store();

private:
    void CatchUp(ArenaPlayerRecord& player);
    void SettleDays(ArenaPlayerRecord& player, int daysEnded);
    void SettleWeek(ArenaPlayerRecord& player);
    static void Drift(ArenaSeatRecord& seat, std::int64_t until);
    static void ExpireRuns(ArenaSeatRecord& seat, std::int64_t now);

    DataFolder& _folder;
    IDeviceClock& _clock;
    Accounts _accounts;
    Rating _rating;
    SafeFile _file;
    std::vector<ArenaPlayerRecord> _players;
};

} // namespace vg
