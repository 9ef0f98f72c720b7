#pragma once

#include "base/time/IDeviceClock.h"
#include "core/time/ITimestampProvider.h"
#include "core/time/TimeSources.h"

namespace vg {

/// The game's clock in the shape of the device's, for what stands in for a server on the device: a server keeps a
/// time that the player's calendar doesn't turn, and so does this.
class GameTimeClock final : public IDeviceClock {
public:
    struct Deps {
        ITimestampProvider& time;
        IDeviceClock& device;
        ITimeSource& source;
    };
    explicit GameTimeClock(Deps deps) : _deps(deps) {}

    /// Whether the time is known as a server would know it: where a time source is set, only once it has answered.
    /// Until then what the stand-in pays by its days must wait, as the game's own features do.
    bool IsTrusted() const { return _deps.source.IsLocal() || _deps.time.TryGetUtcNow().has_value(); }

    DateTime UtcNow() const override { return _deps.time.GetUtcNow(); }
    TimeSpan UtcOffset() const override { return _deps.device.UtcOffset(); }
    double MonotonicSeconds() const override { return _deps.device.MonotonicSeconds(); }
    double BootSeconds() const override { return _deps.device.BootSeconds(); }
    std::string BootId() const override { return _deps.device.BootId(); }

private:
    Deps _deps;
};

} // namespace vg
