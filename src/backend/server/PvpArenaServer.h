#pragma once

#include "backend/server/ArenaRecords.h"
#include "base/container/Resolver.h"
#include "base/files/SafeFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class DataFolder;
class GuidSource;
class IArenaReferee;
class IDeviceClock;
class LocalGameServer;
struct ArenaPlayerRecord;
struct ArenaSeatRecord;

/// The weekly arena as the local server runs it: a calendar of weeks of seven days, a bracket of bots around each
/// player, the rivals offered to them, the attack runs, and the settling of days and weeks, also of those that passed
/// while nobody asked. A run keeps the fight that its start issued, and a win counts only when the referee's replay of
/// that fight gives it. It keeps its state in server/arena.json.
class PvpArenaServer final {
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
    static constexpr int StartScore = 1000;
    static constexpr int CandidateCount = 3;
    static constexpr int LeagueCount = 5;
    static constexpr int DailyMailCode = 2102;
    static constexpr int WeeklyMailCode = 2101;

    /// What the arena reads of the rest of the server.
    struct Accounts {
        /// The uploaded object under `key` of a user's cloud save; empty when there is none.
        std::function<std::string(std::string_view userId, std::string_view key)> savedObject;
        std::function<std::string(std::string_view userId)> username;
        /// Hands a ranking mail to the user's inbox.
        std::function<void(std::string_view userId, int code, std::string content)> sendMail;
    };

    struct Deps {
        DataFolder& folder;
        IDeviceClock& clock;
        GuidSource& guids;
        Lazy<IArenaReferee> referee;
    };
    PvpArenaServer(Deps deps, Accounts accounts);
    ~PvpArenaServer();

    /// Serves the nine calls, the two attack calls sealed with the arena's pair.
    void AddProceduresTo(LocalGameServer& server);

    // The calls, each on the caller's user id and its request's JSON, answering JSON. A refusal throws a
    // GameServerError.
    std::string State(const std::string& userId);
    std::string Enter(const std::string& userId);
    std::string Standings(const std::string& userId);
    std::string RefreshChallenges(const std::string& userId);
    std::string AttackStart(const std::string& userId, std::string_view request);
    std::string AttackComplete(const std::string& userId, std::string_view request);
    std::string History(const std::string& userId);
    std::string ProfileDetail(const std::string& userId, std::string_view request);
    std::string FightHistory(const std::string& userId, std::string_view request);

    static std::int64_t WeekStartOf(std::int64_t unixSeconds);
    static std::string_view LeagueName(int league);

private:
    std::int64_t Now() const;
    ArenaPhasedResponse Calendar() const;
    ArenaPlayerRecord& PlayerOf(const std::string& userId);
    /// Brings a player's record up to now: the scores that drifted, the runs that expired, the days and the week
    /// that ended.
    void CatchUp(ArenaPlayerRecord& player);
    void SettleDays(ArenaPlayerRecord& player, int daysEnded);
    void SettleWeek(ArenaPlayerRecord& player);
    void Drift(ArenaSeatRecord& seat, std::int64_t until);
    void ExpireRuns(ArenaSeatRecord& seat, std::int64_t now);
    void Seat(ArenaPlayerRecord& player);
    void DrawCandidates(ArenaSeatRecord& seat);
    std::vector<ArenaStandingRow> Table(const ArenaPlayerRecord& player) const;
    int RankOf(const ArenaPlayerRecord& player) const;
    std::vector<ArenaCandidateRow> Candidates(const ArenaPlayerRecord& player) const;
    ArenaStandingsResponse StandingsOf(ArenaPlayerRecord& player) const;
    ArenaCandidateRow Stakes(const ArenaPlayerRecord& player, const ArenaStandingRow& rival) const;
    /// The player's uploaded defence, if any.
    bool ReadDefence(std::string_view userId, PvpSnapshotSideDto& side, std::vector<std::string>& lineup,
                     std::int64_t& power) const;
    void Store();

    Deps _deps;
    Accounts _accounts;
    SafeFile _file;
    std::vector<ArenaPlayerRecord> _players;
};

} // namespace vg
