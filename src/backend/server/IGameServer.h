#pragma once

#include "backend/server/ICloudSaveService.h"
#include "backend/server/ServerMailbox.h"
#include "base/Error.h"

#include <cstdint>

namespace vg {

/// What a login to the server hands back; every later call carries it until it lapses.
struct ServerSession {
    std::string token;
    std::string userId;
    std::string username;
    /// In Unix seconds.
    std::int64_t expiresAt = 0;
};

/// The server answered, and refused. Any other error means that it didn't answer.
class GameServerError final : public Error {
public:
    enum Code { InvalidArgument = 3, NotFound = 5, FailedPrecondition = 9, Internal = 13, Unauthenticated = 16 };

    GameServerError(int status, Code reason, std::string_view message)
        : Error("{}", message), httpStatus(status), code(reason) {}

    int httpStatus;
    Code code;
};

/// The calls that the game makes on its server. Each throws when it fails.
class IGameServer {
public:
    virtual ~IGameServer() = default;

    /// Makes the account if the device has none.
    virtual Task<ServerSession> AuthenticateDeviceAsync(std::string deviceId) = 0;
    virtual Task<> UpdateUsernameAsync(ServerSession session, std::string username) = 0;

    /// All or nothing. Refused with status 400 when the server holds newer progress.
    virtual Task<> WriteObjectsAsync(ServerSession session, std::string collection, CloudObjects objects) = 0;
    /// Keys that the server doesn't hold are left out.
    virtual Task<CloudObjects> ReadObjectsAsync(ServerSession session, std::string collection,
                                                std::vector<std::string> keys) = 0;
    virtual Task<> DeleteObjectsAsync(ServerSession session, std::string collection, std::vector<std::string> keys) = 0;

    /// Runs one of the server's procedures on a JSON payload, and returns its JSON answer.
    virtual Task<std::string> CallAsync(ServerSession session, std::string procedure, std::string payload) = 0;

    /// One page of the player's mail, oldest first.
    virtual Task<std::vector<ServerNotification>> ListNotificationsAsync(ServerSession session, int limit) = 0;
    /// In one batch. Ids that the server no longer holds are passed over.
    virtual Task<> DeleteNotificationsAsync(ServerSession session, std::vector<std::string> ids) = 0;
};

} // namespace vg
