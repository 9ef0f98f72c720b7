#pragma once

#include "core/time/ITimestampProvider.h"
#include "meta/model/rewards/IVeilgateBoosterProvider.h"
#include "shop/offers/RevivalOffers.h"
#include "tests/meta/support/MetaFixture.h"

namespace vg {

/// A game clock that the test may call untrusted.
struct TestClock final : ITimestampProvider {
    struct Deps {
        IDeviceClock& device;
    } deps;
    explicit TestClock(Deps given) : deps(given) {}

    bool trusted = true;

    DateTime GetUtcNow() override { return deps.device.UtcNow(); }
    std::optional<DateTime> TryGetUtcNow() override { return trusted ? std::optional(GetUtcNow()) : std::nullopt; }
};

/// A booster pass that the test switches on.
struct TestBooster final : IVeilgateBoosterProvider {
    bool active = false;

    float GetVeilgateMultiplier() const override { return active ? 1.2f : 1.f; }
    int GetVeilgateMaxCap(int currentCap) const override {
        return active ? std::numeric_limits<int>::max() : currentCap;
    }
};

/// The ad-free pack, off sale unless the test puts it on; buying it is refused unless the test lets it through.
struct TestAdFree final : IAdFreeOffer {
    bool onSale = false;
    bool sells = false;

    bool ShouldShowPopup() const override { return onSale; }
    AdFreeSection BuildAdFreeSection() const override { return {}; }
    Future<bool> HandlePurchase() override {
        const TaskSource<bool> answer;
        answer.Complete(sells);
        return answer.GetFuture();
    }
};

/// A new player with the side modes, on a clock that starts at 18:00 UTC, two hours into a game day.
class SideModesFixture : public MetaFixture {
protected:
    SideModesFixture();

    void SetClock(DateTime utcNow) { host.Clock().SetUtcNow(utcNow); }
    /// Sets the game's time as a time source's answer would: the game hears that it moved, and that it went back where
    /// it did, and what keeps a server's day reads it again.
    void MoveGameTime(DateTime utcNow);
    /// Spends every ticket that `tickets` has to give, and says how many there were.
    static int SpendEveryTicket(auto& tickets) {
        int spent = 0;
        while (tickets.TrySpendTicket("test")) ++spent;
        return spent;
    }
    TestClock& Clock() { return Get<TestClock>(); }
    TestBooster& Booster() { return Get<TestBooster>(); }
    TestAdFree& AdFree() { return Get<TestAdFree>(); }
};

} // namespace vg
