#include "app/OffFeatures.h"

#include "base/container/Scope.h"
#include "pvp/scene/PvpSceneRequest.h"
#include "pvp/sim/IPvpResultSubmitter.h"

namespace vg {

void InstallOffFeatures(Scope& scope) {
    scope.Add<Pvp_NoopResultSubmitter>().As<IPvpResultSubmitter>();
    scope.Add<NoPendingPvpMatch>().As<IPvpPendingMatch>();
}

} // namespace vg
