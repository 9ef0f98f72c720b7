#pragma once

#include "base/time/DateTime.h"

#include <string>

namespace vg {

/// The clocks of the machine. The player can set the calendar, so rules that pay for elapsed time don't rely on it.
class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC.
    virtual TimeSpan UtcOffset() const = 0;
    /// Real seconds since the clock was made. Never goes back, and ignores both the calendar and the time scale.
    virtual double MonotonicSeconds() const = 0;
    /// Real seconds since the device was switched on, counting while it sleeps. Starts again only at a reboot.
    virtual double BootSeconds() const = 0;
    /// Names one switching-on of the device, and changes at every reboot; empty where the device can't tell.
    virtual std::string BootId() const = 0;

    /// What a clock on the player's wall shows.
    DateTime LocalNow() const { return UtcNow() + UtcOffset(); }
};

} // namespace vg
