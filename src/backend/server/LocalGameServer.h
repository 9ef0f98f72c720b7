#pragma once

#include "backend/server/IArenaReferee.h"
#include "backend/server/IGameServer.h"
#include "backend/server/RushArenaEnvelope.h"
#include "base/container/Resolver.h"
#include "base/files/SafeFile.h"
#include "base/text/GuidSource.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace vg {

class DataFolder;
class GameTimeClock;
class KeyValueSettings;
struct RemoteConfig;
class PvpArenaServer;
class RushArenaServer;
class Scheduler;
struct ServerAccount;

/// A game server inside the process, over the folder server/ of the data folder.
class LocalGameServer final : public IGameServer {
public:
    struct Deps {
        DataFolder& folder;
        Scheduler& scheduler;
        /// The game's own time, as a server keeps a time of its own that the player's calendar doesn't turn.
        GameTimeClock& clock;
        GuidSource& guids;
        KeyValueSettings& settings;
        /// The race's waves bound its scores.
        const RemoteConfig& remote;
        /// Judges the arena's fights; asked only once a result comes.
        Lazy<IArenaReferee> referee;
        /// The same referee where the game has one, which also makes the players' powers of their saves.
        List<IArenaReferee> referees;
    };
    explicit LocalGameServer(Deps deps);
    ~LocalGameServer() override;

    /// Bad weather, for tests.
    struct Trouble {
        enum class Kind { None, Offline, Slow, Failing } kind = Kind::None;
        /// This many calls go well first.
        int afterCalls = 0;
    };
    void SetTrouble(Trouble trouble) { _trouble = trouble; }

    /// The pairs that seal the race's and the arena's calls. Made once for each install, and handed to the game's
    /// settings, where the game reads them.
    struct EnvelopeKeys {
        RushArenaEnvConfig rushArena;
        RushArenaEnvConfig pvpArena;
    };
    const EnvelopeKeys& Keys() const { return _keys; }

    /// A procedure answers the caller's user id and its request. A sealed one receives the opened request, and its
    /// answer is sealed with the same pair; a request that doesn't open is refused before it runs.
    using Procedure = std::function<std::string(const std::string& userId, std::string_view request)>;
    enum class Sealing { Plain, RushArena, PvpArena };
    void AddProcedure(std::string name, Sealing sealing, Procedure procedure);
    /// Lets `first` answer a procedure that is served already; what it leaves, with none, goes on to that procedure.
    using FirstAnswer = std::function<std::optional<std::string>(const std::string& userId, std::string_view request)>;
    void AnswerFirst(const std::string& name, FirstAnswer first);

    Task<ServerSession> AuthenticateDeviceAsync(std::string deviceId) override;
    Task<> UpdateUsernameAsync(ServerSession session, std::string username) override;
    Task<> WriteObjectsAsync(ServerSession session, std::string collection, CloudObjects objects) override;
    Task<CloudObjects> ReadObjectsAsync(ServerSession session, std::string collection,
                                        std::vector<std::string> keys) override;
    Task<> DeleteObjectsAsync(ServerSession session, std::string collection, std::vector<std::string> keys) override;
    Task<std::string> CallAsync(ServerSession session, std::string procedure, std::string payload) override;
    Task<std::vector<ServerNotification>> ListNotificationsAsync(ServerSession session, int limit) override;
    Task<> DeleteNotificationsAsync(ServerSession session, std::vector<std::string> ids) override;

    /// Where the server's own features leave mail for a player.
    ServerMailbox& Mailbox() { return _mailbox; }
    RushArenaServer& RushArena() { return *_rushArena; }
    /// Empty for no such account.
    std::string UsernameOf(const std::string& userId) const;
    /// An object of the account's cloud save; empty when there is none.
    std::string SavedObject(std::string_view userId, std::string_view key) const;

private:
    /// The way there and back, which every call takes first.
    Task<> Travel();
    ServerAccount& AccountOf(const ServerSession& session);
    void Store();
    void PrepareKeys();
    /// Writes the keys made at this start, where they are still to be written; tried again at every call until it
    /// succeeds, as a full disk makes room.
    void WriteNewKeys();
    /// The powers that the account's saved records give; none where they can't be made.
    std::optional<IArenaReferee::Powers> PowersOf(std::string_view userId);

    Deps _deps;
    /// The server's own ids (sessions, runs, mail), which draw nothing from the game's sequence: a scripted run
    /// plays the same however often it calls the server.
    GuidSource _ids;
    SafeFile _file;
    std::unique_ptr<PvpArenaServer> _arena;
    Trouble _trouble;
    EnvelopeKeys _keys;
    /// The text of the keys made at this start while it is not yet in their file.
    std::string _unwrittenKeys;
    bool _keysUnsaved = false;
    ServerMailbox _mailbox;
    std::unique_ptr<RushArenaServer> _rushArena;
    std::map<std::string, std::pair<Sealing, Procedure>, std::less<>> _procedures;
    std::vector<ServerAccount> _accounts;
    std::vector<ServerSession> _sessions;
    /// The signatures of the sealed requests that each session has sent: an envelope is taken once, so one that is
    /// sent again opens nothing. Kept by session token, for the session's life.
    std::map<std::string, std::set<std::string>, std::less<>> _takenEnvelopes;
};

} // namespace vg
