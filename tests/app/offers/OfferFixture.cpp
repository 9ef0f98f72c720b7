/*
 * Gives the offer tests a clock whose trusted time can be withdrawn, a purchase run from its
 * request to its delivery, and a way to move time on.
 */
#include "tests/app/offers/OfferFixture.h"

#include "base/time/IDeviceClock.h"
#include "config/remote/RemoteConfig.h"
#include "data/player/InventoryDataRepo.h"

namespace vg {

DateTime SwitchableClock::GetUtcNow() { return deps.clock.UtcNow(); }

std::optional<DateTime> SwitchableClock::TryGetUtcNow() {
    // Withdrawing the trust leaves GetUtcNow running.
    if (!isTrusted) return std::nullopt;
    return deps.clock.UtcNow();
}

void OfferFixture::AddServices(Scope& scope) { scope.Add<SwitchableClock>().As<ITimestampProvider>(); }

PurchaseResult OfferFixture::Buy(std::string productId, bool confirm) {
    const auto purchase = Get<IapService>().Purchase(std::move(productId));
    RunSeconds(0.5f);
    if (Screen().TryFindShown("LocalStore/button1")) Tap(confirm ? "LocalStore/button1" : "LocalStore/button0");
    EXPECT_TRUE(RunUntil([&] { return !purchase.IsPending(); }));
    // The wait above may have failed, and then an empty result stands in for one that has not
    // come.
    return purchase.IsPending() ? PurchaseResult{} : purchase.Result();
}

std::int64_t OfferFixture::Gems() { return Get<InventoryDataRepo>().GetData().gems; }

void OfferFixture::Skip(TimeSpan time) {
    host.Clock().Advance(time);
    RunFrames(2);
}

} // namespace vg
