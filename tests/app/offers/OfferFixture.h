#pragma once

#include "core/time/ITimestampProvider.h"
#include "shop/store/IapService.h"
#include "tests/app/support/PlayerFixture.h"

namespace vg {

class IDeviceClock;

/// The game clock, whose trusted time a test can take away.
struct SwitchableClock final : ITimestampProvider {
    struct Deps {
        IDeviceClock& clock;
    } deps;
    explicit SwitchableClock(Deps given) : deps(given) {}

    bool isTrusted = true;

    DateTime GetUtcNow() override;
    std::optional<DateTime> TryGetUtcNow() override;
};

/// The booted game with the offers switched on, and a store whose dialog the test answers.
class OfferFixture : public PlayerFixture {
protected:
    void AddServices(Scope& scope) override;

    /// Answers the store's dialog, and waits until the delivery is over.
    PurchaseResult Buy(std::string productId, bool confirm = true);
    SwitchableClock& Clock() { return Get<SwitchableClock>(); }
    std::int64_t Gems();
    /// Moves the clocks on, and lets the game see it.
    void Skip(TimeSpan time);
};

} // namespace vg
