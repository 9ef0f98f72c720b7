#pragma once

#include "base/time/IDeviceClock.h"

namespace vg {

/// Clocks that move only when told to, for tests and scripted runs.
class ManualClock final : public IDeviceClock {
public:
    explicit ManualClock(DateTime utcNow = DateTime(2026, 1, 5, 18)) : _origin(utcNow) {}

    DateTime UtcNow() const override { return _origin.AddSeconds(_elapsed); }
    TimeSpan UtcOffset() const override { return _utcOffset; }
    double MonotonicSeconds() const override { return _elapsed; }
    double BootSeconds() const override { return _elapsed - _bootedAt; }
    std::string BootId() const override { return "boot-" + std::to_string(_boots); }

    /// Time passes: both the calendar and the monotonic clock move.
    void Advance(double seconds) { _elapsed += seconds; }
    void Advance(TimeSpan span) { Advance(span.TotalSeconds()); }
    /// The player sets the calendar: the monotonic clock stays where it is.
    void SetUtcNow(DateTime utcNow) { _origin = utcNow.AddSeconds(-_elapsed); }
    void SetUtcOffset(TimeSpan offset) { _utcOffset = offset; }
    /// The device is switched off and on: a new boot, whose clock starts from nothing. The calendar stays.
    void Reboot() {
        ++_boots;
        _bootedAt = _elapsed;
    }

private:
    DateTime _origin;
    TimeSpan _utcOffset;
    double _elapsed = 0;
    double _bootedAt = 0;
    int _boots = 1;
};

} // namespace vg
