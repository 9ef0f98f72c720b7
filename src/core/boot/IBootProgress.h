#pragma once

#include "base/tasks/Task.h"

namespace vg {

/// Lets the first screen wait for the boot sequence.
class IBootProgress {
public:
    virtual ~IBootProgress() = default;

    /// Completes when the sequence has ended, whether it succeeded or not.
    virtual Future<> ReadyAsync() const = 0;
};

} // namespace vg
