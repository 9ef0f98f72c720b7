/*
 * Registers the score race's parts in the given scope, offering the race service and its inbox
 * service under the interfaces through which config completion, ticking, run results and mail
 * resolving reach them.
 */
#include "liveops/race/InstallRushArena.h"

#include "base/container/Scope.h"
#include "inbox/IInboxMailResolver.h"
#include "liveops/race/RushArenaAnalytics.h"
#include "liveops/race/RushArenaInboxService.h"
#include "liveops/race/RushArenaService.h"
#include "liveops/race/RushArenaUnlockProvider.h"

namespace vg {

void InstallRushArena(Scope& scope) {
    scope.Add<RushArenaAnalytics>();
    scope.Add<RushArenaService>().As<IBootstrapConfigurationCompleted, ITickable, IRushArenaRunResultProvider>();
    scope.Add<RushArenaInboxService>().As<IInboxMailResolver, IBootstrapConfigurationCompleted>();
    scope.Add<RushArenaUnlockProvider>();
}

} // namespace vg
