/*
 * Registers the stat builder and the loadout service, the latter both as itself and as the
 * IPlayerProfiles interface.
 */
#include "pvp/profiles/InstallPlayerProfiles.h"

#include "base/container/Scope.h"
#include "pvp/profiles/PlayerLoadoutService.h"
#include "pvp/setup/Pvp_StatBuilder.h"

namespace vg {

void InstallPlayerProfiles(Scope& scope) {
    scope.Add<Pvp_StatBuilder>();
    scope.Add<PlayerLoadoutService>().As<PlayerLoadoutService, IPlayerProfiles>();
}

} // namespace vg
