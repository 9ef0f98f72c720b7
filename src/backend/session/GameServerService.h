#pragma once

#include "backend/server/IGameServer.h"
#include "backend/session/IUsernameChangeService.h"

namespace vg {

class IAnalyticsService;
class IDeviceClock;
class TaskScope;
class UniqueIdentifierService;

/// The game's one connection to its server. It logs in again when the session has lapsed, and turns every failure
/// into an offline answer, so that no caller ever sees an error.
class GameServerService final : public ICloudSaveService, public IUsernameChangeService {
public:
    struct Deps {
        IGameServer& server;
        UniqueIdentifierService& identifiers;
        IAnalyticsService& analytics;
        IDeviceClock& clock;
        TaskScope& tasks;
    };
    explicit GameServerService(Deps deps) : _deps(deps) {}

    bool IsConnected() const;
    /// False means: go on offline.
    Task<bool> EnsureConnectedAsync();

    bool IsAvailable() const override { return IsConnected(); }
    Task<bool> LoginAsync() override;
    Task<bool> SaveAsync(std::string collection, CloudObjects objects) override;
    Task<std::optional<CloudObjects>> LoadAsync(std::string collection, std::vector<std::string> keys) override;
    Task<bool> DeleteAsync(std::string collection, std::vector<std::string> keys) override;

    std::string Username() const override { return IsConnected() ? _session.username : std::string(); }
    Task<ChangeNameResult> RequestChangeAsync(std::string newName) override;

private:
    Deps _deps;
    ServerSession _session;
};

} // namespace vg
