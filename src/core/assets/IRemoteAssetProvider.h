#pragma once

#include "base/tasks/Task.h"

#include <string>

namespace vg {

/// How far the download of content that doesn't ship with the game has got.
enum class RemoteAssetStatus { NotStarted, Downloading, Ready, Failed };

/// Content that doesn't ship with the game. Registering one is enough to have it downloaded and prepared.
class IRemoteAssetProvider {
public:
    virtual ~IRemoteAssetProvider() = default;

    /// What its bundles are filed under.
    virtual std::string Label() const = 0;
    /// Prepares the content once its bundles are on the device.
    virtual Task<> InitializeAsync() { return {}; }

    RemoteAssetStatus Status() const { return _status; }

private:
    friend class RemoteAssetService;
    void SetStatus(RemoteAssetStatus status) { _status = status; }

    RemoteAssetStatus _status = RemoteAssetStatus::NotStarted;
};

} // namespace vg
