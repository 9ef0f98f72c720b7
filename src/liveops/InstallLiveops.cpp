/*
 * Registers the liveops service under its own interface and two bootstrap ones.
 */
#include "liveops/InstallLiveops.h"

#include "base/container/Scope.h"
#include "liveops/core/LiveopsService.h"

namespace vg {

void InstallLiveops(Scope& scope) {
    scope.Add<LiveopsService>().As<ILiveopsService, IBootstrapConfigurationCompleted, IBootstrapGameReady>();
}

} // namespace vg
