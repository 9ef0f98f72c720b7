#include "pvp/sim/PvpSystemTable.h"

#include "combat/common/IEntitySpawner.h"
#include "combat/components/Fx.h"
#include "engine/ecs/System.h"
#include "pvp/arsenal/abilities/Pvp_ArcherSystems.h"
#include "pvp/arsenal/abilities/Pvp_GrenadeSystems.h"
#include "pvp/arsenal/abilities/Pvp_IncinerateSystems.h"
#include "pvp/arsenal/abilities/Pvp_ShadowSystems.h"
#include "pvp/arsenal/elements/Pvp_ItemApplyEnemyDamageSystem.h"
#include "pvp/arsenal/elements/Pvp_VampiricSystem.h"
#include "pvp/arsenal/melee/Pvp_MeleeAttackSystem.h"
#include "pvp/arsenal/orbitals/Pvp_OrbitalCollisionSystem.h"
#include "pvp/arsenal/orbitals/Pvp_OrbitalSystems.h"
#include "pvp/arsenal/stacks/Pvp_StackSystems.h"
#include "pvp/arsenal/statuses/Pvp_BurningSystem.h"
#include "pvp/arsenal/statuses/Pvp_FreezingSystem.h"
#include "pvp/arsenal/statuses/Pvp_LinkedSystem.h"
#include "pvp/arsenal/statuses/Pvp_PoisonSystem.h"
#include "pvp/arsenal/statuses/Pvp_ShockingSystem.h"
#include "pvp/arsenal/statuses/Pvp_WeakenedSystem.h"
#include "pvp/arsenal/strikes/Pvp_LightningStrikeSystem.h"
#include "pvp/arsenal/strikes/Pvp_MeteorStrikeSystem.h"
#include "pvp/arsenal/strikes/Pvp_OnHitStrikeSystems.h"
#include "pvp/arsenal/zones/Pvp_SpawnAoeZoneSystem.h"
#include "pvp/arsenal/zones/Pvp_ZoneSystems.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/guns/Pvp_AutoFireSystem.h"
#include "pvp/guns/Pvp_BulletFlightSystems.h"
#include "pvp/guns/Pvp_EnemyHitSystem.h"
#include "pvp/guns/Pvp_ExplosionSystem.h"
#include "pvp/guns/Pvp_ProjectileHitSystem.h"
#include "pvp/guns/Pvp_SpawnBulletSystem.h"
#include "pvp/sim/PvpSystems.h"
#include "pvp/sim/Pvp_DamageNumberSystem.h"
#include "pvp/systems/Pvp_CleanupSystem.h"
#include "pvp/systems/Pvp_DamageAmplifySystem.h"
#include "pvp/systems/Pvp_DamageMitigationSystem.h"
#include "pvp/systems/Pvp_FighterMovementSystem.h"
#include "pvp/systems/Pvp_HealthSystem.h"
#include "pvp/systems/Pvp_ItemApplyStatSystem.h"
#include "pvp/systems/Pvp_OwnerCleanupSystem.h"
#include "pvp/systems/Pvp_PhysicsSyncSystem.h"
#include "pvp/systems/Pvp_RegenerationSystem.h"
#include "pvp/systems/Pvp_RevivalSystem.h"
#include "pvp/systems/Pvp_RoundFlowSystem.h"
#include "pvp/systems/Pvp_WeaponTargetingSystem.h"

#include <tuple>

namespace vg {
namespace {

/// A match's world keeps every request until it is read. In a match that nobody watches, nothing reads what only the
/// effects' looks would, so it is dropped here.
class Pvp_UnwatchedFxSystem final : public System {
public:
    using System::System;
    // The time is ignored and the results of the reads are dropped, because the reading itself is
    // what empties each queue. Without it a world made to keep unread requests, as PvpBareMatch
    // makes its own, would pile them up for the whole match. A new kind of request that only the
    // looks read needs a line here too.
    void OnUpdate(float) override {
        _world.Consume<SpawnFxRequest>();
        _world.Consume<ShowFxRequest>();
        _world.Consume<SetFxStateRequest>();
        _world.Consume<KillFxRequest>();
    }
};

} // namespace

// Call it once for each PvpSystems: the calls only append, so a second one would add every system
// again. Inputs are passed on by position, to a constructor that takes the world first or else to
// the system's Deps, so their order must match that declaration. Moving a line can change the
// fight that a setup gives, and its hash with it.
void AddPvpSystems(PvpSystems& systems, const PvpSystemInputs& in) {
    const PvpModeConfig& mode = in.mode;
    // Names for the referred objects, not copies: the tuple holds references, and its own const
    // does not reach through them, so views, elements and router stay mutable. The names bind by
    // position, so both lists must keep the same order.
    const auto& [views, elements, router, gameplay, orbitals, player] =
        std::tie(in.views, in.elements, in.router, in.gameplay, in.orbitals, in.player);

    // Update returns the system it built, and Derived keeps its address, which stays good because
    // each system is owned through its own pointer. The derived-state pass follows the order of
    // the Derived calls: stats, item damage, then aims. These three must therefore cope with a
    // time of 0.
    systems.Derived(systems.Update<Pvp_ItemApplyStatSystem>(player));
    systems.Derived(systems.Update<Pvp_ItemApplyEnemyDamageSystem>(gameplay, mode.vampireHealMultiplier));
    // Armings run in the order of these calls, not in the order of picking: a hero who took
    // item_meteor before item_vampire still has the vampire arming run first. The id must be
    // spelled as the item's own, or the item arms nothing.
    systems.ArmedBy({"item_vampire", &Pvp_ItemApplyEnemyDamageSystem::ArmVampire});
    systems.Update<Pvp_FighterMovementSystem>(mode);
    systems.Update<Pvp_BindPositionSystem>();
    systems.Update<Pvp_OrbitalSpawnSystem>(views, orbitals, gameplay, mode);
    systems.Update<Pvp_OrbitalStatScaleSystem>(orbitals);
    systems.Update<Pvp_OrbitalEnhancementSystem>(gameplay, orbitals);
    systems.ArmedBy({"item_enhanced_orbitals", &Pvp_OrbitalEnhancementSystem::Arm});
    systems.Update<Pvp_OrbitalReverseSpinSystem>();
    systems.Update<Pvp_OrbitalSystem>(orbitals);
    // Last of the derived systems, so between rounds it aims with stats that the same pass has
    // just refreshed.
    systems.Derived(systems.Update<Pvp_WeaponTargetingSystem>());
    systems.Update<Pvp_AutoFireSystem>(gameplay, router, mode.muzzleReach);
    systems.Update<Pvp_ClusterGrenadeSystem>(gameplay, router);
    // The order of the Ability calls decides ties: a hero who holds both the incinerate and the
    // archer ability gets the cooldown of incinerate, which is registered first.
    systems.Ability(&Pvp_ClusterGrenadeSystem::Loadout);
    systems.Update<Pvp_GrenadeBulletSystem>(views);
    systems.Update<Pvp_IncinerateSystem>(views, router);
    systems.Ability(&Pvp_IncinerateSystem::Loadout);
    systems.Update<Pvp_IncinerateConeSystem>(gameplay);
    systems.Update<Pvp_ShadowSummonSystem>(views, router);
    systems.Ability(&Pvp_ShadowSummonSystem::Loadout);
    systems.Update<Pvp_ShadowMimicSystem>();
    systems.Update<Pvp_ElvenArcherSummonSystem>(views, router);
    systems.Ability(&Pvp_ElvenArcherSummonSystem::Loadout);
    systems.Update<Pvp_CompanionFollowSystem>();
    systems.Update<Pvp_CompanionAttackSystem>(gameplay, mode.muzzleReach);
    systems.Update<Pvp_BurningSystem>(gameplay);
    systems.Update<Pvp_FreezingSystem>(gameplay);
    systems.Update<Pvp_ShockingSystem>();
    systems.Update<Pvp_PoisonSystem>(gameplay);
    systems.Update<Pvp_WeakenedSystem>();
    systems.Update<Pvp_SlowEffectSystem>();
    systems.Update<Pvp_SpawnBulletSystem>(views, gameplay, elements);
    systems.Update<Pvp_ScaleSystem>(gameplay, orbitals);
    // The clock is for sound alone. ReplayMatch's loop does not advance its scheduler, so a rule
    // timed by it could part a replay from the watched fight.
    systems.Update<Pvp_SpawnAoeZoneSystem>(views, gameplay, elements, router, in.clock);
    // The designators put this hook in onRoundStart, and any field not named keeps its default.
    systems.ArmedBy({.itemId = "item_purge", .onRoundStart = &Pvp_SpawnAoeZoneSystem::RaisePurgeAura});
    systems.Update<Pvp_BulletMovementSystem>(mode.bulletDespawnPadding);
    systems.Update<Pvp_PhysicsSyncSystem>();
    // The orbital, melee, area, pulse and explosion systems below take the same radius, so one
    // change to the mode's value moves them all.
    systems.Update<Pvp_ProjectileHitSystem>(mode.fighterColliderRadius);
    systems.Update<Pvp_OrbitalCollisionSystem>(orbitals, elements, mode.fighterColliderRadius);
    systems.Update<Pvp_MeleeAttackSystem>(views, gameplay, elements, mode.fighterColliderRadius);
    systems.Update<Pvp_PeriodicEffectSystem>();
    systems.Update<Pvp_AoeDamageRequestSystem>(mode.fighterColliderRadius);
    systems.Update<Pvp_PulseRequestSystem>(gameplay, mode.fighterColliderRadius);
    systems.Update<Pvp_MeteorStrikeSystem>(views, gameplay, elements, mode);
    systems.ArmedBy({"item_meteor", &Pvp_MeteorStrikeSystem::Arm});
    systems.Update<Pvp_LightningStrikeSystem>(views, gameplay, elements, mode);
    systems.ArmedBy({"item_lightning_strike", &Pvp_LightningStrikeSystem::Arm});
    systems.Update<Pvp_EnemyHitSystem>(gameplay);
    systems.Update<Pvp_BulletRainSystem>(gameplay);
    systems.Update<Pvp_ExplosionSystem>(mode.fighterColliderRadius);
    systems.Update<Pvp_RageSystem>();
    systems.Update<Pvp_FeralSystem>();
    systems.Update<Pvp_EnduranceSystem>();
    systems.Update<Pvp_RushSystem>();
    systems.Update<Pvp_CorpseExplosionSystem>(gameplay);
    systems.ArmedBy({"item_corpse_explosion", &Pvp_CorpseExplosionSystem::Arm});
    systems.Update<Pvp_VampiricSystem>();
    systems.Update<Pvp_RegenerationSystem>();
    systems.Update<Pvp_DamageAmplifySystem>();
    systems.Update<Pvp_DamageMitigationSystem>(gameplay, mode.sanctuaryInvulnDurationMultiplier, router);
    systems.Update<Pvp_LinkedSystem>();
    systems.Update<Pvp_RevivalSystem>();
    systems.Update<Pvp_HealthSystem>(mode.bulwarkInvulnDurationMultiplier, router);
    // Last of the rules in the update pass, so it judges the round on what all the others have
    // done in this step.
    systems.Update<Pvp_RoundFlowSystem>();
    // Cleanup systems run in a pass of their own after all the update systems, so the looks added
    // further down still run before them.
    systems.Cleanup<Pvp_OwnerCleanupSystem>();
    systems.Cleanup<Pvp_CleanupSystem>();
    // The looks come last: they only read what the rules have made of the step.
    if (in.addLooks)
        in.addLooks(systems);
    else
        systems.Update<Pvp_UnwatchedFxSystem>();
    // The numbers of a frame's hits rise over the fighters as they stand after the views have moved.
    systems.Late<Pvp_DamageNumberSystem>(in.damageNumbers, router);
}

} // namespace vg
