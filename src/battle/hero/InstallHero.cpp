/*
 * Registers what the hero's side of a battle needs: the presenter, the systems and the views of
 * things to pick up. InstallHero is the one entry point, and it leaves the crowd and the pickups
 * to two local helpers. Each system is registered under a SystemSlot of its own, and each view
 * under the name by which it is spawned.
 */
#include "battle/context/BattleInstaller.h"
#include "battle/hero/HeroPresenter.h"
#include "battle/hero/OffScreenIndicatorSystem.h"
#include "battle/hero/crates/BoxDropletSpawnSystem.h"
#include "battle/hero/crates/BoxDropletView.h"
#include "battle/hero/crowd/EnemyPhysicsMovementSystem.h"
#include "battle/hero/crowd/EnemySeparationSystem.h"
#include "battle/hero/crowd/MovementEffectSystems.h"
#include "battle/hero/crowd/StragglerSystems.h"
#include "battle/hero/pickups/CoinSystem.h"
#include "battle/hero/pickups/CollectableSystem.h"
#include "battle/hero/pickups/InGameChestSystem.h"
#include "battle/hero/pickups/PickupViews.h"
#include "battle/hero/pickups/PowerUpSystems.h"
#include "battle/hero/steering/AutoMoveSystem.h"
#include "battle/hero/steering/PlayerMovementSystem.h"
#include "config/tuning/FeatureFlagsSo.h"

namespace vg {
namespace {

// The separation, knockback and speed systems are registered along with the body simulation and
// the despawning of enemies, none of them depending on a feature flag.
void InstallCrowd(BattleInstaller& battle) {
    battle.AddSystem<EnemySeparationSystem>(SystemSlot::EnemySeparation);
    battle.AddSystem<KnockbackSystem>(SystemSlot::Knockback);
    battle.AddSystem<EnemyPhysicsMovementSystem>(SystemSlot::EnemyPhysicsMovement);
    battle.AddSystem<SpeedUpSystem>(SystemSlot::SpeedUp);
    battle.AddSystem<SlowEffectSystem>(SystemSlot::SlowEffect);
    battle.AddSystem<Rigidbody2DSimulationSystem>(SystemSlot::Rigidbody2DSimulation);
    battle.AddSystem<EnemyDespawnSystem>(SystemSlot::EnemyDespawn);
}

void InstallPickups(BattleInstaller& battle) {
    battle.AddSystem<CollectableSystem>(SystemSlot::Collectable);
    battle.AddSystem<LinearPickupSystem>(SystemSlot::LinearPickup);
    battle.AddSystem<MeatSystem>(SystemSlot::Meat);
    battle.AddSystem<LuckyTrainChestSystem>(SystemSlot::LuckyTrainChest);
    battle.AddSystem<MagnetSystem>(SystemSlot::Magnet);
    battle.AddSystem<BombSystem>(SystemSlot::Bomb);
    battle.AddSystem<CoinSystem>(SystemSlot::Coin);
    // The flag is read once, while the battle is put together, so switching it later doesn't add
    // or remove the system in a battle already installed. The chest's view below is registered
    // either way.
    if (battle.services.Get<FeatureFlagsSo>().equipmentEnabled)
        battle.AddSystem<InGameChestSystem>(SystemSlot::InGameChest);
    battle.AddSystem<BoxDropletSpawnSystem>(SystemSlot::BoxDropletSpawn);

    battle.views.Add<CoinView>("collectable_coin").Prewarm(20);
    battle.views.Add<ChestView>("in_game_chest").Prewarm(10); // As many as a chapter hands out.
    battle.views.Add<MeatView>("collectable_meat").Prewarm(10);
    battle.views.Add<MagnetView>("collectable_magnet").Prewarm(10);
    battle.views.Add<BombView>("collectable_bomb").Prewarm(10);
    // The star stands for the crate's type, which BoxDropletSpawnSystem appends to "box_droplet_":
    // its type "basic" asks for "box_droplet_basic". The count is that system's own cap, so
    // raising the cap there raises the number prepared here as well.
    battle.views.Add<BoxDropletView>("box_droplet_*").Prewarm(BoxDropletSpawnSystem::MaxActiveCount);
}

} // namespace

void InstallHero(BattleInstaller& battle) {
    // Registered under its interface, so that users can ask for IHeroPresenter and needn't know
    // this class.
    battle.services.Add<HeroPresenter>().As<IHeroPresenter>();
    battle.AddSystem<AutoMoveSystem>(SystemSlot::AutoMove, MakeAutoMoveSystem);
    battle.AddSystem<PlayerMovementSystem>(SystemSlot::PlayerMovement);
    battle.AddSystem<OffScreenIndicatorSystem>(SystemSlot::OffScreenIndicator);
    InstallCrowd(battle);
    InstallPickups(battle);
}

} // namespace vg
