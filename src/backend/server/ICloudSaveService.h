#pragma once

#include "base/tasks/Task.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vg {

/// JSON texts by key.
using CloudObjects = std::map<std::string, std::string>;

/// What a read of the storage found. A failed read is not the same as finding nothing: it holds no objects, and why.
struct CloudRead {
    std::optional<CloudObjects> objects;
    std::string failure;

    static CloudRead Failed(std::string why) { return {std::nullopt, std::move(why)}; }
};

/// The player's storage on the game server.
class ICloudSaveService {
public:
    virtual ~ICloudSaveService() = default;

    virtual bool IsAvailable() const = 0;
    /// False when the server can't be reached in time; the game then goes on offline.
    virtual Task<bool> LoginAsync() = 0;
    virtual Task<bool> SaveAsync(std::string collection, CloudObjects objects) = 0;
    virtual Task<CloudRead> LoadAsync(std::string collection, std::vector<std::string> keys) = 0;
    virtual Task<bool> DeleteAsync(std::string collection, std::vector<std::string> keys) = 0;
};

} // namespace vg
