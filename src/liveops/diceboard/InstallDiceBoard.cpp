/*
 * Registers everything the dice board needs in one container scope: its remote configuration
 * section, sounds, two designer assets, and the services behind the lobby badge, the board and its
 * milestones. An entry with `As` is listed under the types named there, so a class that other code
 * takes by its own type has to name itself beside its interfaces.
 */
#include "liveops/diceboard/InstallDiceBoard.h"

#include "base/container/Scope.h"
#include "config/loading/DesignerAsset.h"
#include "config/loading/RemoteSection.h"
#include "core/audio/FeatureSounds.h"
#include "liveops/diceboard/ZadireduAssetProvider.h"
#include "liveops/diceboard/ZadireduBadge.h"
#include "liveops/diceboard/ZadireduBoardAnalytics.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduCardSource.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/diceboard/ZadireduMilestoneService.h"
#include "liveops/diceboard/ZadireduNotificationService.h"
#include "liveops/diceboard/ZadireduQuestService.h"
#include "liveops/diceboard/ZadireduSounds.h"
#include "liveops/diceboard/ZadireduThemes.h"

namespace vg {

void InstallDiceBoard(Scope& scope) {
    AddRemoteSection<ZadireduEventRemoteConfig>(scope, "veilgateBoardConfig", CountFeatures);
    AddFeatureSounds<ZadireduSounds>(scope);
    AddDesignerAsset<ZadireduThemeRegistrySo>(scope, "ZadireduThemes");
    AddDesignerAsset<ZadireduCellSpriteSo>(scope, "ZadireduCellSprites");
    scope.Add<ZadireduQuestService>();
    scope.Add<ZadireduLiveopsService>().As<ZadireduLiveopsService, ILiveopsFeature, IBootstrapConfigurationCompleted>();
    scope.Add<ZadireduMilestoneService>();
    scope.Add<ZadireduBoardService>();
    scope.Add<ZadireduBoardAnalytics>();
    // The boot step reaches this object through the interface and sets its ready flag, while the
    // badge reads that flag through the concrete type, so both names are needed.
    scope.Add<ZadireduAssetProvider>().As<ZadireduAssetProvider, IBootstrapConfigurationCompleted>();
    scope.Add<ZadireduBadge>().As<ILobbyBadge>();
    scope.Add<ZadireduCardSource>().As<IHeroCardSource>();
    scope.Add<ZadireduNotificationService>();
}

} // namespace vg
