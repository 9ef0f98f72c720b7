#include "liveops/wheel/ItemWheelCardSource.h"

#include "base/tasks/TaskScope.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/time/ITimestampProvider.h"
#include "liveops/wheel/ItemWheelHandler.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "ui/lobby/HeaderOverlay.h"

namespace vg {

HeroCardSourceInfo ItemWheelCardSource::Describe() const {
    return {HeroCardPlace::HeroWheel, "GetHeroCards/HeroWheel", "GetHeroCards/SpinTheWheelForA",
            "icons/event_wheel_chip_hero"};
}

bool ItemWheelCardSource::IsActive() const { return _deps.feature.IsHeroWheelOpenable(); }

std::optional<ShowGlobalInfoCommand> ItemWheelCardSource::Refusal() const {
    if (!IsActive()) return ShowGlobalInfoCommand{Loc::Get("GetHeroCards/HeroWheelIsNotActive")};
    if (!_deps.clock.TryGetUtcNow()) return ShowGlobalInfoCommand{Loc::Get(LocKeys::PleaseCheckYourInternetConnection)};
    return std::nullopt;
}

void ItemWheelCardSource::Open() { _deps.tasks.Spawn(VisitWithHeader(_deps.handler, _deps.header.Open())); }

} // namespace vg
