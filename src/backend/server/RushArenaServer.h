#pragma once

#include "backend/server/ArenaRecords.h"
#include "backend/server/RushArenaRecords.h"
#include "base/files/SafeFile.h"
#include "core/time/PaidPeriods.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class GuidSource;
class IDeviceClock;
class LocalGameServer;
class ServerMailbox;
struct RushArenaConfig;
struct WaveConfig;

/// The score race as the server runs it, on the server's clock. Every calendar day is a daily window; six of them make
/// an event, and the seventh is a pause. Each window's board holds the players' best scores beside rivals who score
/// through the window, and when a window ends its ranks are settled and each player who scored is sent a mail. A score
/// counts only within its run's lifetime, and only up to the kills that the race's waves can send in the run's time.
class RushArenaServer final {
public:
    static constexpr int MailCode = 1001;
    static constexpr std::int64_t RunLifetimeMs = 30LL * 60 * 1000;
    /// Beyond what TypicalScore gives for any power: the kills of a steady run grow only a little with the power.
    static constexpr int MostTypicalScore = 10'000;

    struct Deps {
        IDeviceClock& clock;
        GuidSource& guids;
        ServerMailbox& mailbox;
        /// The account's name, for the player's own rows.
        std::function<std::string(const std::string& userId)> usernameOf;
        /// The race's settings, whose waves bound a run's kills.
        const RushArenaConfig& race;
        /// The player's combat power as their saved records give it; 0 when unknown.
        std::function<std::int64_t(const std::string& userId)> powerOf;
        /// The object under `key` of a user's cloud save, empty when there is none: the race's record and the gems
        /// there say which entries the player has had. Without it a start is not bounded by them.
        std::function<std::string(std::string_view userId, std::string_view key)> savedObject;
    };
    RushArenaServer(Deps deps, std::string path);

    /// Serves the race's procedures, and the profiles of its players.
    void Serve(LocalGameServer& server);
    /// Settles the windows that have ended. The server does it before every call.
    void SettleEnded();

    /// The windows at a time.
    RushArenaState StateAt(std::int64_t nowMs) const;
    /// A board as it stands at a time, ranked. One that no run has opened yet races around `typicalScore`.
    std::vector<RushArenaRecord> BoardAt(std::string_view instanceId, std::int64_t startMs, std::int64_t endMs,
                                         std::int64_t nowMs, int typicalScore) const;
    /// The most enemies that a run of the race can kill in `ms` of play.
    static std::int64_t MostKills(std::span<const WaveConfig> waves, std::int64_t ms);
    /// What a steady run of a player of this power scores: the middle of the range that a board's rivals reach.
    int TypicalScore(std::int64_t power) const;
    /// A rival's profile, made of real heroes, gear and runes; none for anyone who is not one of the race's rivals.
    std::optional<ArenaProfileDetailResponse> RivalProfile(const std::string& userId) const;

    struct Run {
        std::string id;
        std::string userId;
        std::string dailyInstance;
        std::string eventInstance;
        bool spent = false;
        /// What it was scored with: the same score sent again is answered again, as a retry of a lost answer.
        int score = 0;
        std::int64_t startedAtMs = 0;
    };
    struct Entry {
        std::string userId;
        int score = 0;
    };
    /// One window's board, kept for its settling.
    struct Board {
        std::string id;
        std::string instance;
        std::int64_t startMs = 0;
        std::int64_t endMs = 0;
        std::vector<Entry> entries;
        bool settled = false;
        /// The typical score of the player whose run opened the board, which its rivals race around; 0 on a board
        /// kept from before there was one.
        int typicalScore = 0;
    };
    /// How many of a player's runs a daily window has scored; only the window of the player's last score is kept,
    /// and the stretches of time of every window that scored, which stay scored when the game's time goes back.
    struct Tally {
        std::string userId;
        std::string dailyInstance;
        int scored = 0;
        PaidPeriods scoredDays;
    };
    struct Stored {
        std::vector<Run> runs;
        std::vector<Board> boards;
        std::vector<Tally> tallies;
    };

    // The procedures, each on its JSON; a refusal throws GameServerError.
    std::string GetState(std::string_view request) const;
    std::string StartRun(const std::string& userId);
    std::string Submit(const std::string& userId, std::string_view request);
    std::string List(const std::string& userId, std::string_view request) const;

private:
    /// Why the player's save doesn't cover one more run of the window; empty when it does.
    std::string FindUnpaidEntry(const std::string& userId, const RushArenaDailyWindow& day) const;
    Board& BoardOf(const std::string& id, const std::string& instance, std::int64_t startMs, std::int64_t endMs,
                   int typicalScore);
    std::vector<RushArenaRecord> Ranked(const Board& board, std::int64_t nowMs) const;
    std::int64_t Now() const;
    void Store();

    Deps _deps;
    SafeFile _file;
    Stored _stored;
};

} // namespace vg
