#pragma once

#include "core/time/HeldClock.h"
#include "core/time/ITimestampProvider.h"
#include "core/time/TrustedTimestampProvider.h"

namespace vg {

/// The game clock: the game's own held time, which a trusted source sets whenever it answers, so that setting the
/// device's calendar moves nothing.
class SystemTimestampProvider final : public ITimestampProvider {
public:
    struct Deps {
        TrustedTimestampProvider& trusted;
        HeldClock& held;
    };
    explicit SystemTimestampProvider(Deps deps) : _deps(deps) {}

    DateTime GetUtcNow() override { return _deps.held.Now(); }
    std::optional<DateTime> TryGetUtcNow() override { return _deps.trusted.TryGetUtcNow(); }
    bool IsTimeUnconfirmed() override { return _deps.trusted.IsUnconfirmed(); }

private:
    Deps _deps;
};

} // namespace vg
