/*
 * Sets up a battle by hand in two scopes: a root with default tuning, and a child with the scene,
 * the world and the test's mode and loadout. CreateBattleScope runs as the initializer of the
 * battle member, before the constructor's body. That body then hangs a driver on the scene's root
 * node, through which every engine frame reaches the systems a test has added.
 */
#include "tests/battle/support/SystemFixture.h"

#include "battle/context/IGameplayAnalytics.h"
#include "battle/setup/BattleGround.h"
#include "combat/components/Damage.h"
#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/views/BattleLayers.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabaseSo.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "config/tuning/BossSpawnConfig.h"
#include "config/tuning/EnemySeparationConfigSo.h"
#include "config/tuning/FeatureFlagsSo.h"
#include "config/tuning/LevelConfigSo.h"
#include "engine/scene/Stage.h"

namespace vg {
namespace {

// Refers to the fixture's group without owning it, so its node must go before the group does.
class SystemDriver final : public Behaviour {
public:
    SystemDriver(Node& node, SystemGroup& systems) : Behaviour(node), _systems(systems) {}

private:
    // The fixed phase gets the constant step, the other two the time of the current frame.
    void OnFixedUpdate() override { _systems.FixedUpdate(Scheduler::FixedDeltaTime); }
    void OnUpdate() override { _systems.Update(DeltaTime()); }
    void OnLateUpdate() override { _systems.LateUpdate(DeltaTime()); }

    SystemGroup& _systems;
};

} // namespace

SystemFixture::SystemFixture() { Get<Scene>().Root().Add<SystemDriver>(_systems); }

// Unloading the scene comes first, so that no driver calls into systems whose scope has ended. The
// group itself is still alive here, as members are destroyed after this body.
SystemFixture::~SystemFixture() {
    Get<Scene>().Unload();
    battle.End();
    scope.Get<Stage>().EndFrame();
}

// Uses mode and loadout, so the header must declare both before battle. The members declared after
// battle don't exist yet.
Scope& SystemFixture::CreateBattleScope() {
    scope.Add<SheetDatabaseSo>();
    scope.AddInstance(scope.Get<SheetDatabaseSo>().database);
    scope.Add<RemoteConfig>();
    scope.Add<LevelConfigSo>();
    scope.Add<AutoPlayConfigSo>();
    scope.Add<BossSpawnConfig>();
    scope.Add<EnemySeparationConfigSo>();
    scope.Add<FeatureFlagsSo>();
    scope.Add<BattleLayers>().Eager();
    scope.Start();

    Scope& child = scope.CreateChild();
    // The scene is made with the child scope and registered in it, so that Get finds this scene.
    child.AddInstance(scope.Get<Stage>().CreateScene("Battle", child));
    InstallBattleGround(child);
    // Without Keep, requests that no system reads would not wait for Take.
    child.Add<World>(World::UnreadRequests::Keep);
    child.AddInstance(mode).As<BaseWaveGameMode>();
    child.AddInstance(loadout);
    child.Add<IGameplayAnalytics>();
    child.Start();
    return child;
}

// The prefab name test/bare stands for the file prefabs/test/bare.xml added here.
void SystemFixture::UseBareViews() {
    AddAsset("prefabs/test/bare.xml", "<node/>");
    views.Add<>("*").OrPrefab("test/bare");
}

Entity SystemFixture::AddHero(Vec2 position) {
    return world.CreateWith(PlayerTagComponent{}, MovementComponent{position}, GameDataComponent{});
}

// Both components start from the same number, so an enemy made with 40 has 40 of 40.
Entity SystemFixture::AddEnemy(Vec2 position, std::int64_t health) {
    return world.CreateWith(EnemyTagComponent{"enemy_bug"}, MovementComponent{position}, HealthComponent{health},
                            InitialHealthComponent{health});
}

} // namespace vg
