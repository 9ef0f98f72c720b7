/*
 * Fills the root scope with the match scene's services first and the arena's after them. Many are
 * bound to an interface, so that the inbox, the lobby and the hero cards can reach the arena
 * without naming its classes. The scene itself is only registered with the loader here;
 * PvpScope::Configure is handed over as the function that sets it up.
 */
#include "pvp/InstallPvp.h"

#include "base/container/Scope.h"
#include "core/audio/FeatureSounds.h"
#include "core/scenes/SceneLoader.h"
#include "pvp/arena/ArenaBackendService.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/arena/PvpArenaAnalyticsService.h"
#include "pvp/arena/PvpArenaRankingMails.h"
#include "pvp/arena/PvpArenaService.h"
#include "pvp/arena/PvpArenaUnlockProvider.h"
#include "pvp/arena/PvpLineupService.h"
#include "pvp/arena_ui/PvpArenaBadge.h"
#include "pvp/arena_ui/PvpArenaCard.h"
#include "pvp/arena_ui/PvpArenaCardSource.h"
#include "pvp/scene/PvpForfeits.h"
#include "pvp/scene/PvpMusic.h"
#include "pvp/scene/PvpSceneRequest.h"
#include "pvp/scene/PvpScope.h"

namespace vg {
namespace {

struct PvpSceneRegistration final {
    struct Deps {
        SceneLoader& scenes;
    };
    // The constructor is the whole job: the object keeps nothing and has no other method, which is
    // why it is added as Eager below.
    explicit PvpSceneRegistration(Deps deps) { deps.scenes.Register(SceneIndex::Pvp, "Pvp", PvpScope::Configure); }
};

} // namespace

void InstallPvp(Scope& scope) {
    scope.Add<PvpSceneRequest>();
    scope.Add<PvpForfeits>();
    AddFeatureMusic<PvpMusic>(scope);
    scope.Add<PvpSceneRegistration>().Eager();

    scope.Add<ArenaBackendService>().As<IArenaBackend>();
    scope.Add<PvpCloudSaveSet>();
    scope.Add<PvpLineupService>();
    scope.Add<ArenaLeagueService>();
    scope.Add<PvpArenaAnalyticsService>();
    scope.Add<PvpArenaService>()
        .As<PvpArenaService, IBootstrapConfigurationCompleted, IPvpResultSubmitter, IPvpPendingMatch>();
    scope.Add<PvpArenaUnlockProvider>();
    scope.Add<PvpArenaRankingMails>().As<IInboxMailResolver>();
    scope.Add<PvpArenaBadge>().As<PvpArenaBadge, ILobbyBadge>();
    scope.Add<PvpArenaCardSource>().As<IHeroCardSource>();
    scope.Add<PvpArenaTrialCard>().As<ITrialCard>();
}

} // namespace vg
