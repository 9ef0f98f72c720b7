#pragma once

#include "base/time/IDeviceClock.h"

/// Unix seconds on the device's clock, as the energy timer keeps them.
namespace vg::DateUtils {

inline std::int64_t GetCurrentTimestamp(const IDeviceClock& clock) { return clock.UtcNow().ToUnixSeconds(); }

/// Negative once the target has passed.
inline std::int64_t GetRemainingSeconds(const IDeviceClock& clock, std::int64_t targetTimestamp) {
    return targetTimestamp - GetCurrentTimestamp(clock);
}

} // namespace vg::DateUtils
