#pragma once

#include "backend/session/IAuthenticationService.h"

namespace vg {

class GuidSource;
class KeyValueSettings;

/// The player's id, made at the first start and kept in the settings.
class AuthenticationService final : public IAuthenticationService {
public:
    struct Deps {
        KeyValueSettings& settings;
        GuidSource& guids;
    };
    explicit AuthenticationService(Deps deps) : _deps(deps) {}

    const std::string& UserId() const override { return _userId; }
    bool IsAuthenticated() const { return !_userId.empty(); }
    Task<bool> LoginAsync() override;
    /// Takes on the id that the cloud save belongs to. An empty one is ignored.
    void MigrateToAccountId(const std::string& accountUserId);

private:
    Deps _deps;
    std::string _userId;
};

} // namespace vg
