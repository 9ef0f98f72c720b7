#pragma once

#include <string>

namespace vg {

class BuildInfoService;
struct RemoteConfig;

/// Whether this build may go on as it is, should be updated, or must be.
enum class UpdateStatus { None, Soft, Force };

/// Decides whether this build is so old that the player should, or must, update.
class UpdateCheckService final {
public:
    struct Deps {
        BuildInfoService& buildInfo;
        RemoteConfig& remoteConfig;
    };
    explicit UpdateCheckService(Deps deps) : _deps(deps) {}

    UpdateStatus Evaluate() const;
    /// Empty unless it is https: the address comes from outside, and goes to the system's opener.
    std::string GetStoreUrl() const;

private:
    Deps _deps;
};

} // namespace vg
