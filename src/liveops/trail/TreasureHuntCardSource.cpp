/*
 * Instantiates the shared event card source for the trail's service and board handler, matching
 * the header's extern template declaration, and passes its constructor the trail's card place and
 * strings.
 */
#include "liveops/trail/TreasureHuntCardSource.h"

#include "liveops/trail/TreasureHuntBoardHandler.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"

namespace vg {

template class EventCardSource<TreasureHuntLiveopsService, TreasureHuntBoardHandler>;

TreasureHuntCardSource::TreasureHuntCardSource(Deps deps)
    : EventCardSource(deps, deps.board,
                      {HeroCardPlace::TrailEvent, "GetHeroCards/TrailEvent", "GetHeroCards/GoThroughTheTrailTo",
                       "trail/default/badge"},
                      "GetHeroCards/TrailEventIsNotActive") {}

} // namespace vg
