#pragma once

#include "base/tasks/Task.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vg {

/// JSON texts by key.
using CloudObjects = std::map<std::string, std::string>;

/// The player's storage on the game server.
class ICloudSaveService {
public:
    virtual ~ICloudSaveService() = default;

    virtual bool IsAvailable() const = 0;
    /// False when the server can't be reached in time; the game then goes on offline.
    virtual Task<bool> LoginAsync() = 0;
    virtual Task<bool> SaveAsync(std::string collection, CloudObjects objects) = 0;
    /// None when the read failed, which is not the same as finding nothing.
    virtual Task<std::optional<CloudObjects>> LoadAsync(std::string collection, std::vector<std::string> keys) = 0;
    virtual Task<bool> DeleteAsync(std::string collection, std::vector<std::string> keys) = 0;
};

} // namespace vg
