#pragma once

#include "base/tasks/Task.h"

namespace vg {

/// The start-up check that analytics and crash reports can run, which the boot sequence awaits before anything else.
class IBackendInitialization {
public:
    virtual ~IBackendInitialization() = default;

    /// True when they can. Never fails.
    virtual Task<bool> InitializationTaskAsync() = 0;
};

} // namespace vg
