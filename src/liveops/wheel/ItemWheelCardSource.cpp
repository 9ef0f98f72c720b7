/*
 * Supplies the hero screen's card for the wheel, handing the base its place, text keys and icon,
 * and the text for when the wheel is not active.
 */
#include "liveops/wheel/ItemWheelCardSource.h"

#include "liveops/wheel/ItemWheelHandler.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"

namespace vg {

// Matches the `extern template` in the header, so the base's code is built here once.
template class EventCardSource<ItemWheelLiveopsService, ItemWheelHandler>;

ItemWheelCardSource::ItemWheelCardSource(Deps deps)
    : EventCardSource(deps, deps.handler,
                      {HeroCardPlace::HeroWheel, "GetHeroCards/HeroWheel", "GetHeroCards/SpinTheWheelForA",
                       "icons/event_wheel_chip_hero"},
                      "GetHeroCards/HeroWheelIsNotActive"),
      _feature(deps.feature) {}

bool ItemWheelCardSource::IsActive() const { return _feature.IsHeroWheelOpenable(); }

} // namespace vg
