#pragma once

#include "base/tasks/Task.h"

#include <string>

namespace vg {

/// The id that the game knows the player by. It is not the game server's id for them.
class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;

    /// Empty before the login.
    virtual const std::string& UserId() const = 0;
    virtual Task<bool> LoginAsync() = 0;
};

} // namespace vg
