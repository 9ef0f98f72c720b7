/*
 * Registers the services for login, the game server and cloud sync, binding GameServerService to
 * four interfaces, so that its users need not know the class.
 */
#include "backend/InstallBackend.h"

#include "backend/cloud/CloudSyncService.h"
#include "backend/cloud/RemoteSaveTriggerService.h"
#include "backend/server/LocalGameServer.h"
#include "backend/server/RushArenaEnvelope.h"
#include "backend/session/AuthenticationService.h"
#include "backend/session/GameServerService.h"
#include "base/container/Scope.h"
#include "core/time/GameTimeClock.h"

namespace vg {

void InstallBackend(Scope& scope) {
    scope.Add<GameTimeClock>();
    scope.Add<LocalGameServer>().As<IGameServer>();
    scope.Add<RushArenaInjectedKeys>();
    // BootstrapService takes the interface, while CloudSyncService takes the class itself, on
    // which it calls MigrateToAccountId.
    scope.Add<AuthenticationService>().As<IAuthenticationService>();
    scope.Add<GameServerService>()
        .As<ICloudSaveService, IUsernameChangeService, INotificationBackend, IRushArenaBackend>();
    scope.Add<CloudSyncService>().As<IInitialCloudSync>();
    scope.Add<RemoteSaveTriggerService>();
}

} // namespace vg
