/*
 * Answers the clock interface from the Linux system clocks; monotonic time is the uptime less the
 * reading taken at construction, so it starts near zero.
 */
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
    double BootSeconds() const override;
    std::string BootId() const override { return _bootId; }

private:
    double _origin;
    std::string _bootId;
};

} // namespace vg
