#pragma once

#include "base/time/IDeviceClock.h"

namespace vg {

/// The operating system's clocks.
class SystemClock final : public IDeviceClock {
public:
    SystemClock();

    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;
    double MonotonicSeconds() const override;

private:
    double _origin;
};

} // namespace vg
