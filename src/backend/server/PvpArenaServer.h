#pragma once

#include "backend/server/ArenaLeague.h"
#include "base/container/Resolver.h"

#include <string>
#include <string_view>

namespace vg {

class DataFolder;
class GuidSource;
class IArenaReferee;
class IDeviceClock;
class LocalGameServer;
struct PvpArenaConfig;

/// The arena's calls as the local server serves them, over its league: entering a week, the standings and rivals, the
/// attack runs, the history and the profiles. A run keeps the fight that its start issued, and a win counts only when
/// the referee's replay of that fight gives it.
class PvpArenaServer final {
public:
    using Accounts = ArenaLeague::Accounts;

    struct Deps {
        DataFolder& folder;
        IDeviceClock& clock;
        GuidSource& guids;
        Lazy<IArenaReferee> referee;
        /// The arena's settings, whose tickets a day bound the day's attacks and whose prices the redraws.
        const PvpArenaConfig& settings;
    };
    PvpArenaServer(Deps deps, Accounts accounts);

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

private:
    /// Why the player's save doesn't pay for one more redraw of their rivals; empty when it does.
    std::string FindUnpaidRedraw(const std::string& userId, ArenaSeatRecord& seat) const;

    GuidSource& _guids;
    Lazy<IArenaReferee> _referee;
    const PvpArenaConfig& _settings;
    Accounts::SavedObject _savedObject;
    ArenaLeague _league;
};

} // namespace vg
