#pragma once

#include "base/time/IDeviceClock.h"
#include "core/time/ITimestampProvider.h"
#include "core/time/TrustedTimestampProvider.h"

namespace vg {

/// The game clock: the trusted time when there is one, and otherwise the device's calendar as it stood at the start,
/// so that setting the calendar during a run moves nothing.
class SystemTimestampProvider final : public ITimestampProvider {
public:
    struct Deps {
        TrustedTimestampProvider& trusted;
        IDeviceClock& clock;
    };
    explicit SystemTimestampProvider(Deps deps)
        : _deps(deps), _origin(deps.clock.UtcNow().AddSeconds(-deps.clock.MonotonicSeconds())) {}

    DateTime GetUtcNow() override {
        return TryGetUtcNow().value_or(_origin.AddSeconds(_deps.clock.MonotonicSeconds()));
    }
    std::optional<DateTime> TryGetUtcNow() override { return _deps.trusted.TryGetUtcNow(); }

private:
    Deps _deps;
    DateTime _origin;
};

} // namespace vg
