/*
 * Builds a meta test's world in two steps. The constructor only fills the scope with data, config,
 * fakes and services, and binds some of them to the boot interfaces. Boot then starts the scope
 * and calls the listeners found under those interfaces, stage by stage. What a test changes
 * between the two steps is therefore in place before the first listener runs.
 */
#include "tests/meta/support/MetaFixture.h"

#include "backend/session/IAuthenticationService.h"
#include "backend/session/IUsernameChangeService.h"
#include "config/InstallConfig.h"
#include "config/remote/RemoteConfig.h"
#include "core/boot/BootListeners.h"
#include "data/InstallData.h"
#include "meta/InstallPlayer.h"
#include "meta/InstallRewards.h"
#include "meta/kit/rewards/RewardTargets.h"
#include "meta/services/equipment/EquipmentMigrationService.h"
#include "meta/services/profile/ProfileService.h"
#include "meta/services/rewards/ChapterRatePatrol.h"
#include "meta/services/rewards/ChapterRewardsService.h"
#include "meta/tutorial/UnlockProviders.h"

namespace vg {
namespace {

struct OfflineAccount final : IAuthenticationService, IUsernameChangeService {
    std::string id = "player-id";

    const std::string& UserId() const override { return id; }
    Task<bool> LoginAsync() override { co_return true; }
    std::string Username() const override { return {}; }
    // Completes at once with a refusal, so a rename in these tests takes the NoInternet path.
    Task<ChangeNameResult> RequestChangeAsync(std::string) override { co_return ChangeNameResult::NoInternet; }
};

} // namespace

MetaFixture::MetaFixture() {
    InstallData(scope);
    InstallConfig(scope);
    InstallPlatformFakes(scope);
    // One object answers for both interfaces.
    scope.Add<OfflineAccount>().As<IAuthenticationService, IUsernameChangeService>();
    scope.Add<ChapterRatePatrol>().As<IPatrolService>();
    InstallLoadout(scope);
    InstallRewards(scope);
    InstallPlayer(scope);
    // As the root scope offers them.
    scope.Registered<RuneUnlockProvider>().As<ICustomUnlockProvider>();
    scope.Registered<HeroUnlockProvider>().As<ICustomUnlockProvider>();
    scope.Registered<ChapterRewardsService>().As<IBootstrapGameReady>();
    // The save's gear is mended as the app loads, and the login gives the name that the game made up.
    scope.Registered<EquipmentMigrationService>().As<IBootstrapAppLoadedListener>();
    scope.Registered<ProfileService>().As<IBootstrapLoginListener>();
}

void MetaFixture::Boot() {
    scope.Start();
    // Each loop ends before the next begins: the gear migration has run before ProfileService
    // hears of the login.
    for (auto* listener : scope.GetAll<IBootstrapAppLoadedListener>()) listener->OnBootstrapApploaded();
    // The same id as OfflineAccount's, so listeners and callers of UserId agree; change both
    // together.
    for (auto* listener : scope.GetAll<IBootstrapLoginListener>()) listener->OnBootstrapLoginCompleted("player-id");
    // Tables gives a reference to the scope's own database, so rows edited before Boot are what
    // the listeners get.
    for (auto* listener : scope.GetAll<IBootstrapConfigurationCompleted>())
        listener->OnConfigCompleted(Tables(), Get<RemoteConfig>());
    for (auto* listener : scope.GetAll<IBootstrapGameReady>()) listener->OnGameReady();
    // The counters of the menu's header, where coins, gems and energy fly as they would in the game.
    for (const auto& [name, target] :
         {std::pair{"energyButton", TargetType::Energy}, std::pair{"gemButton", TargetType::Gem},
          std::pair{"coinButton", TargetType::Coin}})
        Root().CreateChild(name).Add<RewardTargetRegistrar>(target);
    RunFrames();
}

} // namespace vg
