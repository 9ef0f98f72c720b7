/*
 * Makes an entity into a hero in two steps: one call attaches the components, the other fills in
 * what a battle starts with from the two configs. The second reads each component with `Get`, so
 * the first must have run. It may run again for a new battle, which is why some components are
 * replaced whole and others are written field by field. Values that gear and items add on top must
 * be applied after it, because it sets several of them back.
 */
#include "combat/hero/HeroEntity.h"

#include "combat/components/Areas.h"
#include "combat/components/Damage.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Movement.h"
#include "combat/components/Orbitals.h"
#include "combat/components/Pickups.h"
#include "combat/components/Runes.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "config/tuning/GameplayConfig.h"
#include "config/tuning/PlayerConfig.h"
#include "engine/ecs/World.h"

namespace vg {
namespace {

constexpr float FirstShotDelay = 0.5f;

// Replaces each listed component whole, with its first two numbers set to `value` and everything
// after them back at its default. It therefore suits only stats of which nothing has to outlast a
// second call.
template <class... Stats> void StartStats(World& world, Entity hero, float value) {
    ((world.Get<Stats>(hero) = Stats{{value, value}}), ...);
}

} // namespace

void AddHeroComponents(World& world, Entity hero) {
    world.AddAll<PlayerTagComponent, MovementComponent, PlayerLastDirectionComponent, DamageCooldownComponent,
                 MouthComponent>(hero);
    world.AddAll<AutoFireComponent, ProjectileShapeComponent, GunDirectionComponent, DoubleTapComponent,
                 PierceConfigComponent, ChainConfigComponent, AOEBatchBufferComponent>(hero);
    world.AddAll<WeaponComponent, BodyArmourComponent, AmuletComponent, BeltComponent, GlovesComponent, BootsComponent>(
        hero);
    world.AddAll<HealthStatComponent, DamageStatComponent, FireRateStatComponent, KnockBackStatComponent,
                 AOEStatComponent, ShotSpeedStatComponent, MovementSpeedStatComponent, PickupRadiusStatComponent,
                 RangeStatComponent, AccuracyStatComponent, CriticalHitChanceStatComponent,
                 CriticalHitDamageStatComponent, DodgeStatComponent>(hero);
    world.AddAll<PoisonStatComponent, BurningStatComponent, FreezeStatComponent, ShockingStatComponent,
                 WeaponDamageStatComponent, LightningStrikeDamageStatComponent, MeteorDamageStatComponent,
                 OrbitalDamageStatComponent, AoeDamageStatComponent, PurgeDamageStatComponent>(hero);
    world.AddAll<IronRuneComponent, CoreRuneComponent, PrimalRuneComponent, PhaseRuneComponent,
                 DynamicRuneEffectsComponent>(hero);
    world.AddAll<HeroAbilityComponent, ActiveSkillComponent, ShadowModeComponent, OrbitalPlayerComponent,
                 SkillTypeComponent>(hero);
    world.AddAll<MagnetPickupComponent, LinearPickupComponent, MeatFrenzyComponent, XPLevelsComponent,
                 XPPlayerComponent>(hero);
    world.AddAll<GameDataComponent, RevivalComponent, BarDisplayComponent, PlayerBargainComponent,
                 BargainEffectsComponent>(hero);
    // Room for the most that a frame may batch, taken once: the buffers are emptied each update and never grow.
    auto& batches = world.Get<AOEBatchBufferComponent>(hero);
    batches.entries.reserve(AOEBatchBufferComponent::MaxEntries);
    batches.batches.reserve(AOEBatchBufferComponent::MaxBatches);
}

// Writes only what a hero starts with, so that a second call leaves the rest of its state as it was: the damage that
// items scaled, the run's other counters, the kind of weapon and what the gun's muzzle is.
void ApplyHeroConfiguration(World& world, Entity hero, const PlayerConfig& player, const GameplayConfig& gameplay) {
    world.Get<DamageCooldownComponent>(hero) = {};
    world.Get<HealthStatComponent>(hero) = {1, player.InitialHealth, player.InitialHealth};
    // Unlike the stats below, damage is written through a reference, two fields at a time, so that
    // its other fields survive. Assigning a whole new component here would wipe them.
    DamageStatComponent& damage = world.Get<DamageStatComponent>(hero);
    damage.baseValue = damage.effective = player.InitialDamage;

    StartStats<FireRateStatComponent>(world, hero, player.InitialFireRate);
    StartStats<KnockBackStatComponent>(world, hero, player.InitialKnockBack);
    StartStats<AOEStatComponent>(world, hero, player.InitialAOE);
    StartStats<ShotSpeedStatComponent>(world, hero, player.InitialShotSpeed);
    StartStats<MovementSpeedStatComponent>(world, hero, player.InitialMovementSpeed);
    StartStats<PickupRadiusStatComponent>(world, hero, player.InitialPickupRadius);
    world.Get<MagnetPickupComponent>(hero) = {};
    world.Get<LinearPickupComponent>(hero) = {};
    StartStats<RangeStatComponent>(world, hero, player.InitialRange);
    StartStats<AccuracyStatComponent>(world, hero, player.InitialAccuracy);
    StartStats<CriticalHitChanceStatComponent>(world, hero, player.InitialCriticalHitChance);
    StartStats<CriticalHitDamageStatComponent>(world, hero, player.InitialCriticalHitDamage);
    StartStats<DodgeStatComponent>(world, hero, player.InitialDodge);
    // The four elemental multipliers start from the gameplay config, not from the player's.
    StartStats<PoisonStatComponent>(world, hero, gameplay.poisonDamageMultiplier);
    StartStats<BurningStatComponent>(world, hero, gameplay.burningDamageMultiplier);
    StartStats<FreezeStatComponent>(world, hero, gameplay.freezeDamageMultiplier);
    StartStats<ShockingStatComponent>(world, hero, gameplay.shockingDamageMultiplier);
    // These are factors, so 1 leaves the damage they scale unchanged until something raises them.
    StartStats<WeaponDamageStatComponent, LightningStrikeDamageStatComponent, MeteorDamageStatComponent,
               OrbitalDamageStatComponent, AoeDamageStatComponent, PurgeDamageStatComponent>(world, hero, 1);

    auto& fire = world.Get<AutoFireComponent>(hero);
    // The gun's first shot waits for this timer instead of leaving on the battle's first frame.
    fire.timer = FirstShotDelay;
    // The same number as the shot speed stat was given above. Change both together, or the gun
    // starts out of step with the stat.
    fire.shotSpeed = player.InitialShotSpeed;
    // A default-made component supplies the starting value, so the default is stated in one place,
    // in the type. Only this one field is copied, and the rest of the shape stays.
    world.Get<ProjectileShapeComponent>(hero).projectileId = ProjectileShapeComponent{}.projectileId;
    world.Get<GunDirectionComponent>(hero).direction = GunDirectionComponent{}.direction;

    auto& weapon = world.Get<WeaponComponent>(hero);
    // A default-made weapon serves as the template. Its fields are copied one by one, because
    // assigning it whole would also reset the weapon's type and what the gear has put there. A new
    // field that must start afresh with each battle has to be added to this list.
    const WeaponComponent pistol;
    weapon.weaponVisualId = pistol.weaponVisualId;
    weapon.baseProjectileId = pistol.baseProjectileId;
    weapon.bulletDamageMultiplier = pistol.bulletDamageMultiplier;
    weapon.bulletFireRateMultiplier = pistol.bulletFireRateMultiplier;
    weapon.bulletRangeMultiplier = pistol.bulletRangeMultiplier;
    weapon.pvpBulletDamageMultiplier = pistol.pvpBulletDamageMultiplier;
    weapon.pvpMeleeDamageMultiplier = pistol.pvpMeleeDamageMultiplier;
    weapon.shotgunBulletCount = pistol.shotgunBulletCount;
    weapon.shotgunSpreadAngle = pistol.shotgunSpreadAngle;

    // The part that pierce and chain have in common. The decay reduction has to return to 0
    // because the loadout adds to it: a gear share of 0.3 left over from one battle would become
    // 0.6 in the next. Zeroing the mythic amount likewise takes back an endless pierce from a
    // laser or a weapon. Fields not named here, such as the chain's hard caps, keep their values.
    const auto startMultiHit = [](MultiHitConfig& config, int itemMaxAmount) {
        config.itemMaxAmount = itemMaxAmount;
        config.mythicMaxAmount = 0;
        config.defaultDamageMultiplier = MultiHitConfig{}.defaultDamageMultiplier;
        config.damageDecayReduction = 0;
    };
    auto& pierce = world.Get<PierceConfigComponent>(hero);
    // Pierce starts at 1 and chain at 0, and items add to these: a first piercing item, which is
    // worth 2, brings the pierce amount to 3.
    startMultiHit(pierce, 1);
    pierce.mythicDamageMultiplier = 0;
    startMultiHit(world.Get<ChainConfigComponent>(hero), 0);

    auto& data = world.Get<GameDataComponent>(hero);
    data.coinsCollected = data.totalKillCount = data.bossKillCount = 0;
    // Kills per enemy are emptied along with the totals, so that the two start the new run in
    // agreement.
    data.killsByEnemyId.clear();
}

} // namespace vg
