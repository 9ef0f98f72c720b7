#pragma once

#include "base/time/DateTime.h"

#include <optional>

namespace vg {

/// The game clock, which every daily reset, schedule and cooldown asks.
class ITimestampProvider {
public:
    virtual ~ITimestampProvider() = default;

    /// Always answers. For showing and comparing times.
    virtual DateTime GetUtcNow() = 0;
    /// Answers only with a trusted time. Whatever pays for elapsed time uses this, and does nothing without one.
    virtual std::optional<DateTime> TryGetUtcNow() = 0;
    /// Where there is no trusted time: whether the source answered with a time that can't be trusted (yet), rather
    /// than not at all.
    virtual bool IsTimeUnconfirmed() { return false; }
};

} // namespace vg
