#pragma once

#include "base/tasks/Task.h"

namespace vg {

/// The boot sequence's view of the cloud sync.
class IInitialCloudSync {
public:
    virtual ~IInitialCloudSync() = default;

    /// Compares the saves with the cloud's copy, and restores that if it is ahead. It bounds its own waits.
    virtual Task<> InitialSyncAsync() = 0;
};

} // namespace vg
