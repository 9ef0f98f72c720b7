/*
 * Registers the side modes' services, badges, cards, sounds, remote config and store packs in one
 * scope, so that other code can ask for them by type or by interface. Several features bind to the
 * same interface, as both lobby badges do, and stand there side by side rather than replace each
 * other. The tower needs the most wiring, because its packs come from remote config and are also
 * sold through the store.
 */
#include "liveops/trials/InstallSideModes.h"

#include "base/container/Scope.h"
#include "config/loading/RemoteSection.h"
#include "core/audio/FeatureSounds.h"
#include "inbox/IInboxMailResolver.h"
#include "liveops/bounty/VeilgateBountyBadge.h"
#include "liveops/bounty/VeilgateBountyService.h"
#include "liveops/coincave/CoinCaveService.h"
#include "liveops/coincave/WinLoseCoinCavePopup.h"
#include "liveops/patrol/PatrolAnalytics.h"
#include "liveops/patrol/PatrolBadge.h"
#include "liveops/patrol/PatrolCardSource.h"
#include "liveops/patrol/PatrolQuickEarningService.h"
#include "liveops/patrol/PatrolService.h"
#include "liveops/race/RushArenaInboxService.h"
#include "liveops/race/RushArenaService.h"
#include "liveops/tower/TreasureTowerAnalytics.h"
#include "liveops/tower/TreasureTowerCardSource.h"
#include "liveops/tower/TreasureTowerPackPurchaseService.h"
#include "liveops/tower/TreasureTowerPacks.h"
#include "liveops/tower/TreasureTowerService.h"
#include "liveops/tower/TreasureTowerSounds.h"
#include "liveops/trials/SideModeResultPopups.h"
#include "liveops/trials/TrialScreenController.h"
#include "shop/store/StoreSkus.h"
#include "ui/lobby/IMenuScreen.h"

namespace vg {

void InstallSideModes(Scope& scope) {
    scope.Add<CoinCaveService>().As<ICoinCaveService, IBootstrapConfigurationCompleted>();
    scope.Add<SideModeResultPopups>().As<ISideModeResultPopups>();

    scope.Add<PatrolAnalytics>();
    scope.Add<PatrolService>().As<IPatrolService>();
    // This service and the next are bound to no interface, so a user has to name the concrete
    // type.
    scope.Add<PatrolRewardService>();
    scope.Add<PatrolQuickEarningService>();
    scope.Add<PatrolBadge>().As<ILobbyBadge>();
    scope.Add<PatrolCardSource>().As<IHeroCardSource>();

    scope.Add<VeilgateBountyService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<VeilgateBountyBadge>().As<ILobbyBadge>();
    AddFeatureSounds<TreasureTowerSounds>(scope);
    AddFeatureMusic<TreasureTowerMusic>(scope);
    // The section is registered under this exact key, and its entries are counted by packConfigs.
    AddRemoteSection<TreasureTowerRemoteConfig>(scope, "treasureTowerRemoteConfig",
                                                CountEntries<&TreasureTowerRemoteConfig::packConfigs>);
    // The lambda takes its ids from the same packConfigs list that the section above counts, so a
    // pack added to the config needs no change here.
    AddStoreSkus<TreasureTowerRemoteConfig>(
        scope, [](const TreasureTowerRemoteConfig& tower) { return SkusOf(tower.packConfigs); }, "treasure tower pack");
    scope.Add<TreasureTowerService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<TreasureTowerAnalytics>();
    scope.Add<TreasureTowerCardSource>().As<IHeroCardSource>();
    scope.Add<TreasureTowerPackPurchaseService>().As<IBootstrapConfigurationCompleted>();

    AddMenuScreen<TrialScreenController>(scope, MainMenuTab::Trial, "liveops/trials");
}

} // namespace vg
