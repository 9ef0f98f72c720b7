#include "liveops/wheel/InstallItemWheel.h"

#include "base/container/Scope.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelMilestoneService.h"
#include "liveops/wheel/ItemWheelQuestService.h"
#include "liveops/wheel/ItemWheelService.h"

namespace vg {

void InstallItemWheel(Scope& scope) {
    scope.Add<ItemWheelQuestService>();
    scope.Add<ItemWheelLiveopsService>()
        .As<ItemWheelLiveopsService, ILiveopsFeature, IBootstrapConfigurationCompleted, ILobbyActionProvider,
            IItemWheelStatus>();
    scope.Add<ItemWheelMilestoneService>();
    scope.Add<ItemWheelService>();
}

} // namespace vg
