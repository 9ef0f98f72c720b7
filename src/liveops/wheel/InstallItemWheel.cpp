/*
 * Registers the wheel's config, sounds, services and lobby and hero screen entries in one scope,
 * from which their dependencies are then filled.
 */
#include "liveops/wheel/InstallItemWheel.h"

#include "base/container/Scope.h"
#include "config/loading/DesignerAsset.h"
#include "config/loading/RemoteSection.h"
#include "core/audio/FeatureSounds.h"
#include "liveops/wheel/ItemWheelAnalytics.h"
#include "liveops/wheel/ItemWheelBadge.h"
#include "liveops/wheel/ItemWheelCardSource.h"
#include "liveops/wheel/ItemWheelHandler.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelMilestoneService.h"
#include "liveops/wheel/ItemWheelNotificationService.h"
#include "liveops/wheel/ItemWheelQuestService.h"
#include "liveops/wheel/ItemWheelRenderer.h"
#include "liveops/wheel/ItemWheelService.h"
#include "liveops/wheel/ItemWheelThemes.h"

namespace vg {

void InstallItemWheel(Scope& scope) {
    AddDesignerAsset<ItemWheelThemeRegistry>(scope, "ItemWheelThemes");
    AddRemoteSection<ItemWheelRemoteConfig>(scope, "itemWheelConfig", CountFeatures);
    AddFeatureSounds<ItemWheelSounds>(scope);
    scope.Add<ItemWheelQuestService>();
    // Listed under its own type as well as the interfaces, because the badge, the card source and
    // the handlers take the concrete service.
    scope.Add<ItemWheelLiveopsService>()
        .As<ItemWheelLiveopsService, ILiveopsFeature, IBootstrapConfigurationCompleted, IFeatureUnlock>();
    scope.Add<ItemWheelMilestoneService>();
    scope.Add<ItemWheelService>();
    scope.Add<ItemWheelAnalytics>();
    // Kept in the scope rather than in the popup's handler, so the skip-animation choice made in
    // one visit is still there when the next popup is built.
    scope.Add<ItemWheelSessionSettings>();
    // Reached through the lobby's badge interface, not by its own type.
    scope.Add<ItemWheelBadge>().As<ILobbyBadge>();
    scope.Add<ItemWheelCardSource>().As<IHeroCardSource>();
    scope.Add<ItemWheelNotificationService>();
}

} // namespace vg
