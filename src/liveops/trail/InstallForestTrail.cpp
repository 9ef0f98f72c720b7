/*
 * Registers the forest trail's config, sounds, rules, analytics and lobby parts with the scope it
 * is given.
 */
#include "liveops/trail/InstallForestTrail.h"

#include "base/container/Scope.h"
#include "config/loading/DesignerAsset.h"
#include "config/loading/RemoteSection.h"
#include "core/audio/FeatureSounds.h"
#include "liveops/trail/ForestTrailAnalytics.h"
#include "liveops/trail/TrailMoveControls.h"
#include "liveops/trail/TreasureHuntBadge.h"
#include "liveops/trail/TreasureHuntBoardService.h"
#include "liveops/trail/TreasureHuntCardSource.h"
#include "liveops/trail/TreasureHuntCaveService.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntMilestoneService.h"
#include "liveops/trail/TreasureHuntNotificationService.h"
#include "liveops/trail/TreasureHuntQuestService.h"
#include "liveops/trail/TreasureHuntThemes.h"
#include "liveops/trail/TreasureHuntVisit.h"

namespace vg {

void InstallForestTrail(Scope& scope) {
    AddDesignerAsset<TreasureHuntThemeRegistry>(scope, "TreasureHuntThemes");
    // The section name, like the asset name above, is a plain string that the compiler cannot
    // check, so a misspelling shows only at run time.
    AddRemoteSection<TreasureHuntEventRemoteConfig>(scope, "forestTrailEventConfig", CountFeatures);
    AddFeatureSounds<TreasureHuntSounds>(scope);
    scope.Add<TreasureHuntQuestService>();
    // Its own type is listed beside the two interfaces, whereas the badge and the card source
    // below name only an interface.
    scope.Add<TreasureHuntLiveopsService>()
        .As<TreasureHuntLiveopsService, ILiveopsFeature, IBootstrapConfigurationCompleted>();
    scope.Add<TreasureHuntMilestoneService>();
    scope.Add<TreasureHuntBoardService>();
    scope.Add<TreasureHuntCaveService>();
    // Its Deps take the board and cave services added above; the analytics service, data repo and
    // ILiveopsService are not added in this function.
    scope.Add<ForestTrailAnalytics>();
    scope.Add<TreasureHuntSessionSettings>();
    scope.Add<TreasureHuntBadge>().As<ILobbyBadge>();
    scope.Add<TreasureHuntCardSource>().As<IHeroCardSource>();
    scope.Add<TreasureHuntNotificationService>();
}

} // namespace vg
