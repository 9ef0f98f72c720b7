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
    void OnUpdate(float) override {
        _world.Consume<SpawnFxRequest>();
        _world.Consume<ShowFxRequest>();
        _world.Consume<SetFxStateRequest>();
        _world.Consume<KillFxRequest>();
    }
};

} // namespace

void AddPvpSystems(PvpSystems& systems, const PvpSystemInputs& in) {
    const PvpModeConfig& m = in.mode;
    const auto& [v, e, r, g, o, p] = std::tie(in.views, in.elements, in.router, in.gameplay, in.orbitals, in.player);

    systems.Derived(systems.Update<Pvp_ItemApplyStatSystem>(p));
    systems.Derived(systems.Update<Pvp_ItemApplyEnemyDamageSystem>(g, m.vampireHealMultiplier));
    systems.Update<Pvp_FighterMovementSystem>(m);
    systems.Update<Pvp_BindPositionSystem>();
    systems.Update<Pvp_OrbitalSpawnSystem>(v, o, g, m);
    systems.Update<Pvp_OrbitalStatScaleSystem>(o);
    systems.Update<Pvp_OrbitalEnhancementSystem>(g, o);
    systems.Update<Pvp_OrbitalReverseSpinSystem>();
    systems.Update<Pvp_OrbitalSystem>(o);
    systems.Derived(systems.Update<Pvp_WeaponTargetingSystem>());
    systems.Update<Pvp_AutoFireSystem>(g, r, m.muzzleReach);
    systems.Update<Pvp_ClusterGrenadeSystem>(g, r);
    systems.Update<Pvp_GrenadeBulletSystem>(v);
    systems.Update<Pvp_IncinerateSystem>(r);
    systems.Update<Pvp_IncinerateConeSystem>(g);
    systems.Update<Pvp_ShadowSummonSystem>(v, r);
    systems.Update<Pvp_ShadowMimicSystem>();
    systems.Update<Pvp_ElvenArcherSummonSystem>(v, r);
    systems.Update<Pvp_CompanionFollowSystem>();
    systems.Update<Pvp_CompanionAttackSystem>(g, m.muzzleReach);
    systems.Update<Pvp_BurningSystem>(g);
    systems.Update<Pvp_FreezingSystem>(g);
    systems.Update<Pvp_ShockingSystem>();
    systems.Update<Pvp_PoisonSystem>(g);
    systems.Update<Pvp_WeakenedSystem>();
    systems.Update<Pvp_SlowEffectSystem>();
    systems.Update<Pvp_SpawnBulletSystem>(v, g, e);
    systems.Update<Pvp_ScaleSystem>(g, o);
    systems.Update<Pvp_SpawnAoeZoneSystem>(v, g, e, r);
    systems.Update<Pvp_BulletMovementSystem>(m.bulletDespawnPadding);
    systems.Update<Pvp_PhysicsSyncSystem>();
    systems.Update<Pvp_ProjectileHitSystem>(m.fighterColliderRadius);
    systems.Update<Pvp_OrbitalCollisionSystem>(o, e, m.fighterColliderRadius);
    systems.Update<Pvp_MeleeAttackSystem>(v, g, e, m.fighterColliderRadius);
    systems.Update<Pvp_PeriodicEffectSystem>();
    systems.Update<Pvp_AoeDamageRequestSystem>(m.fighterColliderRadius);
    systems.Update<Pvp_PulseRequestSystem>(g, m.fighterColliderRadius);
    systems.Update<Pvp_MeteorStrikeSystem>(v, g, e, m);
    systems.Update<Pvp_LightningStrikeSystem>(v, g, e, m);
    systems.Update<Pvp_EnemyHitSystem>(g);
    systems.Update<Pvp_BulletRainSystem>(g);
    systems.Update<Pvp_ExplosionSystem>(m.fighterColliderRadius);
    systems.Update<Pvp_RageSystem>();
    systems.Update<Pvp_FeralSystem>();
    systems.Update<Pvp_EnduranceSystem>();
    systems.Update<Pvp_RushSystem>();
    systems.Update<Pvp_CorpseExplosionSystem>(g);
    systems.Update<Pvp_VampiricSystem>();
    systems.Update<Pvp_RegenerationSystem>();
    systems.Update<Pvp_DamageAmplifySystem>();
    systems.Update<Pvp_DamageMitigationSystem>(g, m.sanctuaryInvulnDurationMultiplier, r);
    systems.Update<Pvp_LinkedSystem>();
    systems.Update<Pvp_RevivalSystem>();
    systems.Update<Pvp_HealthSystem>(m.bulwarkInvulnDurationMultiplier, r);
    systems.Update<Pvp_RoundFlowSystem>();
    systems.Cleanup<Pvp_OwnerCleanupSystem>();
    systems.Cleanup<Pvp_CleanupSystem>();
    systems.Late<Pvp_DamageNumberSystem>(in.damageNumbers, r);
    // The looks come last: they only read what the rules have made of the step.
    if (in.addLooks)
        in.addLooks(systems);
    else
        systems.Update<Pvp_UnwatchedFxSystem>();
}

} // namespace vg
