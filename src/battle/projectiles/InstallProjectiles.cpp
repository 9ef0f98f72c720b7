/*
 * Registers all that takes part in shots, areas and strikes with a battle that is being put
 * together. InstallProjectiles is the one entry point and hands the same BattleInstaller first to
 * the bullets, then to the areas and strikes. Systems go in with a SystemSlot, helpers without an
 * update go in as plain services, and the views are installed at the end of each group. Nothing is
 * kept here: the installer holds all that is added.
 */
#include "battle/context/BattleInstaller.h"
#include "battle/projectiles/AutoFireSystem.h"
#include "battle/projectiles/BulletFlightSystems.h"
#include "battle/projectiles/BurstSystem.h"
#include "battle/projectiles/EnemyHitSystem.h"
#include "battle/projectiles/ProjectileDirectionSystem.h"
#include "battle/projectiles/ProjectileSmartHitSystem.h"
#include "battle/projectiles/ShooterBulletSystem.h"
#include "battle/projectiles/SpawnBulletSystem.h"
#include "battle/projectiles/areas/AreaOfEffectHitSystem.h"
#include "battle/projectiles/areas/AreaScanner.h"
#include "battle/projectiles/areas/HazardSystems.h"
#include "battle/projectiles/areas/SpawnAreaOfEffectSystem.h"
#include "battle/projectiles/areas/SplashSpawner.h"
#include "battle/projectiles/strikes/BulletRainSystem.h"
#include "battle/projectiles/strikes/LightningStrikeSystem.h"
#include "battle/projectiles/strikes/MeteorStrikeSystem.h"
#include "combat/areas/views/InstallAreaViews.h"
#include "combat/shots/views/InstallBulletViews.h"

namespace vg {
namespace {

void InstallBullets(BattleInstaller& battle) {
    // Also offered as IProjectileDirectionProvider, so that whoever asks for an aim reaches the
    // very object whose update holds the target. A second instance would hold a target of its own.
    battle.AddSystem<ProjectileDirectionSystem>(SystemSlot::ProjectileDirection).As<IProjectileDirectionProvider>();
    battle.AddSystem<AutoFireSystem>(SystemSlot::AutoFire);
    battle.AddSystem<SpawnBulletSystem>(SystemSlot::SpawnBullet);
    battle.AddSystem<BulletScaleUpdateSystem>(SystemSlot::BulletScaleUpdate);
    battle.AddSystem<ShooterBulletSystem>(SystemSlot::ShooterBullet);
    battle.AddSystem<BulletMovementSystem>(SystemSlot::BulletMovement);
    battle.AddSystem<ProjectileSmartHitSystem>(SystemSlot::ProjectileSmartHit);
    battle.AddSystem<EnemyHitSystem>(SystemSlot::EnemyHit);
    battle.AddSystem<BurstSystem>(SystemSlot::Burst);
    // The bullet views are given the services as well, while the area views below get by with the
    // view list alone.
    InstallBulletViews(battle.services, battle.views);
}

void InstallAreasAndStrikes(BattleInstaller& battle) {
    // These two take no slot, as they are services for others to call and not systems with a turn
    // of their own.
    battle.services.Add<AreaScanner>();
    battle.services.Add<SplashSpawner>();
    battle.AddSystem<LightningStrikeSystem>(SystemSlot::LightningStrike);
    battle.AddSystem<MeteorStrikeSystem>(SystemSlot::MeteorStrike);
    battle.AddSystem<BulletRainSystem>(SystemSlot::BulletRain);
    battle.AddSystem<SpawnAreaOfEffectSystem>(SystemSlot::SpawnAreaOfEffect);
    battle.AddSystem<AreaOfEffectHitSystem>(SystemSlot::AreaOfEffectHit);
    battle.AddSystem<RotSystem>(SystemSlot::Rot);
    battle.AddSystem<RotBurstSystem>(SystemSlot::RotBurst);
    battle.AddSystem<TimedBombSystem>(SystemSlot::TimedBomb);
    InstallAreaViews(battle.views);
}

} // namespace

void InstallProjectiles(BattleInstaller& battle) {
    InstallBullets(battle);
    InstallAreasAndStrikes(battle);
}

} // namespace vg
