#include "app/OffFeatures.h"

#include "base/container/Scope.h"
#include "liveops/SideModePorts.h"
#include "meta/services/rewards/ChapterRatePatrol.h"
#include "shop/offers/RevivalOffers.h"

namespace vg {

void InstallOffFeatures(Scope& scope) {
    scope.Add<ChapterRatePatrol>().As<IPatrolService>();
    scope.Add<NoRevivalOffers>().As<IAdFreeOffer, IRevivalPackProvider>();
    scope.Add<NoSideModes>().As<ICoinCaveService, ISideModeResultPopups>();
}

} // namespace vg
