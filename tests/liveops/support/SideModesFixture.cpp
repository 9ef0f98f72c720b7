#include "tests/liveops/support/SideModesFixture.h"

#include "base/signals/Router.h"
#include "core/flow/GameModeSelector.h"
#include "core/messages/TimeMessages.h"
#include "liveops/trials/InstallSideModes.h"
#include "shop/offers/RevivalOffers.h"

namespace vg {
namespace {

/// The ad-free pack, never on sale.
class NoAdFree final : public IAdFreeOffer {
public:
    bool ShouldShowPopup() const override { return false; }
    AdFreeSection BuildAdFreeSection() const override { return {}; }
    Future<bool> HandlePurchase() override {
        const TaskSource<bool> refusal;
        refusal.Complete(false);
        return refusal.GetFuture();
    }
};

} // namespace

SideModesFixture::SideModesFixture() {
    scope.Add<TestClock>().As<ITimestampProvider>();
    scope.Add<GameModeSelector>();
    scope.Add<NoAdFree>().As<IAdFreeOffer>();
    scope.Add<TestBooster>().As<IVeilgateBoosterProvider>();
    InstallSideModes(scope);
}

void SideModesFixture::MoveGameTime(DateTime utcNow) {
    const bool back = utcNow < host.Clock().UtcNow();
    SetClock(utcNow);
    if (back) Get<Router>().Publish(GameTimeWentBackEvent{});
    Get<Router>().Publish(GameTimeMovedEvent{});
    RunSeconds(12);
}

} // namespace vg
