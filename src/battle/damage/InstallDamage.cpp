/*
 * Registers the damage part of a battle: two shared services, two pooled effects, and the systems,
 * each under its own slot. The systems don't call each other but work through requests, events and
 * tags in the world, so leaving one out breaks a chain without a compile error.
 */
#include "battle/context/BattleInstaller.h"
#include "battle/damage/DamageNumberSystem.h"
#include "battle/damage/DamageSystem.h"
#include "battle/damage/DamageUpdateSystem.h"
#include "battle/damage/DebuffSystems.h"
#include "battle/damage/DefenceSystems.h"
#include "battle/damage/ElementSystems.h"
#include "battle/damage/EndingSystems.h"
#include "battle/damage/HealingSystems.h"
#include "battle/damage/HealthSystem.h"
#include "battle/damage/HeroContactSystems.h"
#include "battle/damage/LootDropper.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/views/PoolableFx.h"

namespace vg {

void InstallDamage(BattleInstaller& battle) {
    battle.services.Add<ElementalEffectApplier>();
    battle.services.Add<LootDropper>();
    // The ids must match those that `BurningSystem` and `PoisonSystem` spawn by. Wildfire shows a
    // ring for each tick of each burning enemy, hence the large stock made ahead; a poison strike
    // shows one pool at a time.
    battle.views.AddFx<PoolableFx>("wildfire_area").Prewarm(300);
    battle.views.AddFx<PoolableFx>("poison_area");

    battle.AddSystem<DeathSystem>(SystemSlot::Death);
    battle.AddSystem<PlayerCollisionSystem>(SystemSlot::PlayerCollision);
    battle.AddSystem<BurningSystem>(SystemSlot::Burning);
    battle.AddSystem<FreezingSystem>(SystemSlot::Freezing);
    battle.AddSystem<ShockingSystem>(SystemSlot::Shocking);
    battle.AddSystem<PoisonSystem>(SystemSlot::Poison);
    battle.AddSystem<WeakenedSystem>(SystemSlot::Weakened);
    battle.AddSystem<LinkedSystem>(SystemSlot::Linked);
    battle.AddSystem<VampiricSystem>(SystemSlot::Vampiric);
    battle.AddSystem<RegenerationSystem>(SystemSlot::Regeneration);
    battle.AddSystem<TimedActionSystem>(SystemSlot::TimedAction);
    battle.AddSystem<DamageSystem>(SystemSlot::Damage);
    battle.AddSystem<InvulnerabilitySystem>(SystemSlot::Invulnerability);
    battle.AddSystem<PlayerDodgeSystem>(SystemSlot::PlayerDodge);
    battle.AddSystem<HealthSystem>(SystemSlot::Health);
    // Only tags what a dead enemy owned; `DeathSystem` releases what is tagged as destroyed.
    battle.AddSystem<OwnerCleanupSystem>(SystemSlot::OwnerCleanup);
    battle.AddSystem<DamageUpdateSystem>(SystemSlot::DamageUpdate);
    battle.AddSystem<DamageNumberSystem>(SystemSlot::DamageNumber);
    battle.AddSystem<EnemyClearSystem>(SystemSlot::EnemyClear);
    // Consumes the `CharacterDeadRequest` that `HealthSystem` publishes.
    battle.AddSystem<ChapterEndSystem>(SystemSlot::ChapterEnd);
}

} // namespace vg
