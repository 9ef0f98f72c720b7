#pragma once

#include "base/tasks/Task.h"

#include <functional>
#include <vector>

namespace vg {

struct AcquiredEntryViewData;

/// Opens the pause menu over a paused battle. Its caller decides what continuing and quitting do.
class IPausePopupHandler {
public:
    virtual ~IPausePopupHandler() = default;

    /// The caller need not wait: the task only completes once the popup has closed, and cancelling it hides the
    /// popup. Continuing hides it; quitting leaves it up for the run's end to take down. The first run can't be left.
    virtual Task<> Show(std::vector<AcquiredEntryViewData> entries, std::function<void()> onContinuePressed,
                        std::function<void()> onQuitPressed, bool isTutorial) = 0;
};

} // namespace vg
