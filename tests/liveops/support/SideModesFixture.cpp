#include "tests/liveops/support/SideModesFixture.h"

#include "base/signals/Router.h"
#include "core/flow/GameModeSelector.h"
#include "core/messages/TimeMessages.h"
#include "liveops/trials/InstallSideModes.h"

namespace vg {
SideModesFixture::SideModesFixture() {
    scope.Add<TestClock>().As<ITimestampProvider>();
    scope.Add<GameModeSelector>();
    scope.Add<TestAdFree>().As<IAdFreeOffer>();
    scope.Add<TestBooster>().As<IVeilgateBoosterProvider>();
    InstallSideModes(scope);
}

void SideModesFixture::MoveGameTime(DateTime utcNow) {
    // Compared before SetClock overwrites the old time: 18:00 to 17:00 publishes both events,
    // 18:00 to 19:00 only the second.
    const bool back = utcNow < host.Clock().UtcNow();
    SetClock(utcNow);
    if (back) Get<Router>().Publish(GameTimeWentBackEvent{});
    Get<Router>().Publish(GameTimeMovedEvent{});
    RunSeconds(12);
}

} // namespace vg
