/*
 * Builds a root scope from the platform fakes and the real installers, then loads a battle scene
 * into it on demand. Every start ends in Load, which registers a callback that fills the battle's
 * own scope and then loads the scene. Services picks that scope while the scene can be found and
 * the root otherwise, so the same Get call reaches other objects before and during a battle.
 */
#include "tests/battle/support/BattleFixture.h"

#include "battle/InstallBattle.h"
#include "battle/setup/GameplayScope.h"
#include "combat/components/Hero.h"
#include "config/InstallConfig.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabase.h"
#include "core/boot/BootListeners.h"
#include "core/scenes/SceneLoader.h"
#include "data/InstallData.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/ecs/Filter.h"
#include "engine/scene/Scene.h"
#include "liveops/ports/SideModePorts.h"
#include "meta/InstallPlayer.h"
#include "meta/InstallRewards.h"
#include "meta/services/rewards/ChapterRatePatrol.h"
#include "meta/tutorial/UnlockProviders.h"
#include "quests/InstallQuests.h"
#include "tests/battle/support/BattleSubstitutes.h"
#include "tests/battle/support/NoOffers.h"
#include "tests/platform/support/PlatformFakes.h"
#include "ui/InstallUi.h"

namespace vg {

BattleFixture::BattleFixture() {
    InstallPlatformFakes(scope);
    InstallData(scope);
    InstallConfig(scope);
    InstallUi(scope);
    InstallLoadout(scope);
    // As the root scope offers them.
    scope.Registered<RuneUnlockProvider>().As<ICustomUnlockProvider>();
    scope.Registered<HeroUnlockProvider>().As<ICustomUnlockProvider>();
    InstallRewards(scope);
    InstallQuests(scope);
    InstallBattle(scope);
    scope.Add<NoRevivalOffers>().As<IAdFreeOffer, IRevivalPackProvider>();
    scope.Add<NoPiggyBank>().As<IPiggyBankBannerProvider>();
    scope.Add<NoSideModes>().As<ICoinCaveService, ISideModeResultPopups>();
    scope.Add<ChapterRatePatrol>().As<IPatrolService>();
    scope.Start();

    // Nothing else in this constructor hands over the tables and the remote configuration, so the
    // listeners are called by hand. This has to follow Start.
    for (auto* listener : scope.GetAll<IBootstrapConfigurationCompleted>())
        listener->OnConfigCompleted(Get<SheetDatabase>(), Get<RemoteConfig>());
    Get<InventoryDataRepo>().AddExp(1);
}

void BattleFixture::StartBattle(Customize customize) { Load(GameplayScope::ConfigureFolders, customize); }

void BattleFixture::StartRunAlone(Customize customize) {
    Load([](Scope&) {}, customize);
}

void BattleFixture::AbortBattle() {
    scope.Get<SceneLoader>().Unload(SceneIndex::Gameplay);
    RunFrames();
}

// Services falls back to the root scope only when there is no gameplay scene, so comparing
// addresses is enough.
bool BattleFixture::IsBattleRunning() { return &Services() != &scope; }

Entity BattleFixture::Hero() { return Filter<>(GetWorld(), With<PlayerTagComponent>).First(); }

// A condition that already holds runs no frame. On success it is called twice in a row, once by
// the loop and once by the return, so it must still hold on the second call and bear having its
// side effects repeated.
bool BattleFixture::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (; seconds > 0 && !condition(); seconds -= HeadlessHost::FrameSeconds) RunFrames();
    return condition();
}

Scope& BattleFixture::Services() {
    const Scene* battle = scope.Get<SceneLoader>().Find(SceneIndex::Gameplay);
    return battle ? battle->GetScope() : scope;
}

void BattleFixture::Load(const Customize& installFolders, const Customize& customize) {
    SceneLoader& scenes = scope.Get<SceneLoader>();
    // The game's menu, which these battles never go back to.
    if (!withoutMenu && !scenes.IsRegistered(SceneIndex::MainMenu))
        scenes.Register(SceneIndex::MainMenu, "MainMenu", [](Scope&) {});
    // Captures by value, because the callback is stored and the two references may end with this
    // call. It is registered anew at each start, since it carries that start's customize.
    scenes.Register(SceneIndex::Gameplay, "Battle", [=, this](Scope& battle) {
        GameplayScope::ConfigureRun(battle);
        // The order decides who wins, as a later registration takes over: real folders replace the
        // substitutes, popups replaces either, and customize comes last. StartRunAlone passes an
        // empty step for the folders, so there the other substitutes stay.
        InstallBattleSubstitutes(battle);
        installFolders(battle);
        battle.AddInstance(popups).As<IBattlePopups, IPausePopupHandler>();
        // The default argument is an empty function, and calling one would throw.
        if (customize) customize(battle);
    });
    scenes.Load(SceneIndex::Gameplay);
    RunFrames();
}

} // namespace vg
