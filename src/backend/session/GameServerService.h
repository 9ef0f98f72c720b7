#pragma once

#include "backend/server/IGameServer.h"
#include "backend/server/RushArenaEnvelope.h"
#include "backend/server/RushArenaRecords.h"
#include "backend/session/INotificationBackend.h"
#include "backend/session/IRushArenaBackend.h"
#include "backend/session/IUsernameChangeService.h"

#include <functional>

namespace vg {

class IAnalyticsService;
class ITimestampProvider;
class TaskScope;
class UniqueIdentifierService;

/// The game's one connection to its server. It logs in again when the session has lapsed, and turns every failure
/// into an offline answer, so that no caller ever sees an error.
class GameServerService final : public ICloudSaveService,
                                public IUsernameChangeService,
                                public INotificationBackend,
                                public IRushArenaBackend {
public:
    struct Deps {
        IGameServer& server;
        UniqueIdentifierService& identifiers;
        IAnalyticsService& analytics;
        /// The game's clock, which the server's times are compared with and the sealed calls are stamped by.
        ITimestampProvider& time;
        TaskScope& tasks;
    };
    explicit GameServerService(Deps deps) : _deps(deps) {}

    bool IsConnected() const;
    /// False means: go on offline.
    Task<bool> EnsureConnectedAsync();

    bool IsAvailable() const override { return IsConnected(); }
    Task<bool> LoginAsync() override;
    Task<bool> SaveAsync(std::string collection, CloudObjects objects) override;
    Task<CloudRead> LoadAsync(std::string collection, std::vector<std::string> keys) override;
    Task<bool> DeleteAsync(std::string collection, std::vector<std::string> keys) override;

    std::string Username() const override { return IsConnected() ? _session.username : std::string(); }
    Task<ChangeNameResult> RequestChangeAsync(std::string newName) override;

    /// The session's user id; empty while there is none.
    const std::string& UserId() const override {
        static const std::string none;
        return IsConnected() ? _session.userId : none;
    }

    Task<std::vector<InboxNotification>> ListNotificationsAsync() override;
    Task<bool> DeleteNotificationsAsync(std::vector<std::string> ids) override;

    static constexpr char RpcRushArenaGetState[] = "rush_arena_get_state";
    static constexpr char RpcRushArenaStartRun[] = "rush_arena_start_run";
    static constexpr char RpcRushArenaSubmitScore[] = "rush_arena_submit_score";
    static constexpr char RpcRushArenaListRecords[] = "rush_arena_list_records";

    /// The race's calls; the sealed ones are sealed and opened with the race's key pair `cfg`. Each logs what came of
    /// it. A score sent with no session fails as one that got no answer, and may be sent again.
    Task<RaceAnswer<RushArenaState>> GetRushArenaStateAsync() override;
    Task<RaceAnswer<RushArenaStartRunResult>> StartRunAsync(RushArenaEnvConfig cfg) override;
    Task<RaceAnswer<RushArenaSubmitResult>> SubmitRushArenaScoreAsync(int score, std::string runId,
                                                                      RushArenaEnvConfig cfg) override;
    Task<RaceAnswer<RushArenaListRecordsResult>> ListRushArenaRecordsAsync(std::string leaderboardId) override;

    static constexpr float CallSeconds = 10;
    /// The reason of a call given up on after `CallSeconds`.
    static constexpr std::string_view TimedOut = "timed out";
    /// What comes of a call that was given up on after `CallSeconds`: the call goes on, and its answer is handed here
    /// when it comes, so that what the server did is not lost.
    using LateReply = std::function<void(ServerReply)>;
    Task<ServerReply> CallAsync(std::string procedure, std::string payload, LateReply late = {});
    /// Seals the request and opens the answer with `cfg`, which the caller takes once for the call. `callName` names
    /// the call in the reason when the server refuses the envelope. A late answer is opened too.
    Task<ServerReply> CallSealedAsync(std::string procedure, std::string callName, std::string innerJson,
                                      RushArenaEnvConfig cfg, LateReply late = {});

private:
    Deps _deps;
    ServerSession _session;
};

} // namespace vg
