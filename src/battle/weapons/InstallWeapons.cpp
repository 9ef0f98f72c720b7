/*
 * Registers the weapon part of a battle: the services that hit and spawn, the systems that run
 * each weapon, and the views that show them. InstallWeapons is the one entry point and calls a
 * helper for each group. Each system is paired with a SystemSlot. A listener, told when gameplay
 * starts, hangs the melee arc and the incinerate cone on the hero.
 */
#include "base/signals/Router.h"
#include "battle/context/BattleInstaller.h"
#include "battle/context/RunHandlers.h"
#include "battle/weapons/DualWeaponSystem.h"
#include "battle/weapons/MeleeAttackSystem.h"
#include "battle/weapons/StackSystems.h"
#include "battle/weapons/orbitals/OrbitalCollisionSystem.h"
#include "battle/weapons/orbitals/OrbitalSystems.h"
#include "battle/weapons/skills/CompanionSystems.h"
#include "battle/weapons/skills/GrenadeSystems.h"
#include "battle/weapons/skills/IncinerateSystems.h"
#include "battle/weapons/skills/ShadowSystems.h"
#include "combat/InstallWeaponViews.h"
#include "combat/components/HeroEvents.h"
#include "combat/melee/MeleeArcVisualizer.h"
#include "combat/melee/MeleeSwings.h"
#include "combat/orbitals/OrbitalHits.h"
#include "combat/orbitals/OrbitalSpawner.h"
#include "combat/skills/IncinerateDebugConeView.h"

namespace vg {
namespace {

/// Hangs on the hero the looks of those weapons that have no entity of their own.
class HeroWeaponLooks final : public IGameplayListener {
public:
    struct Deps {
        World& world;
    };
    explicit HeroWeaponLooks(Deps deps) : _deps(deps) {}

    // Walks the entities that have a body at this moment, so the hero's body has to exist before
    // gameplay is activated; with none, no looks are made. The filter is a temporary, which the
    // range-for keeps alive until the loop ends.
    void OnGameplayActivated() override {
        for (auto [hero, body] : Filter<PlayerBodyComponent>(_deps.world)) {
            // The arc hangs on the body itself and is bound to this hero, while the cone below is
            // given the whole entity world. The local name "world" there is a scene node, not that
            // entity world.
            body.transform->Instantiate("battle/melee_indicator").Add<MeleeArcVisualizer>(hero);
            // The cone follows where the hero moves, not how its body turns or sways.
            Node& world = body.transform->Parent() ? *body.transform->Parent() : *body.transform;
            world.Instantiate("battle/incinerate_cone").Add<IncinerateDebugConeView>(_deps.world);
        }
    }

private:
    Deps _deps;
};

// The two services are dependencies of systems in this group: OrbitalSpawnSystem takes the
// spawner, and OrbitalCollisionSystem takes the hits.
void InstallOrbitals(BattleInstaller& battle) {
    battle.services.Add<OrbitalSpawner>();
    battle.services.Add<OrbitalHits>();
    battle.AddSystem<OrbitalSpawnSystem>(SystemSlot::OrbitalSpawn);
    battle.AddSystem<OrbitalScaleUpdateSystem>(SystemSlot::OrbitalScaleUpdate);
    battle.AddSystem<OrbitalFireRateSpeedSystem>(SystemSlot::OrbitalFireRateSpeed);
    battle.AddSystem<OrbitalAreaRadiusSystem>(SystemSlot::OrbitalAreaRadius);
    battle.AddSystem<OrbitalEnhancementSystem>(SystemSlot::OrbitalEnhancement);
    battle.AddSystem<OrbitalReverseSpinSystem>(SystemSlot::OrbitalReverseSpin);
    battle.AddSystem<OrbitalSystem>(SystemSlot::Orbital);
    battle.AddSystem<OrbitalCollisionSystem>(SystemSlot::OrbitalCollision);
}

void InstallGear(BattleInstaller& battle) {
    // MeleeAttackSystem holds a reference to this service and creates its swings and deals its
    // hits through it.
    battle.services.Add<MeleeSwings>();
    battle.AddSystem<MeleeAttackSystem>(SystemSlot::MeleeAttack);
    battle.AddSystem<DualWeaponSystem>(SystemSlot::DualWeapon);
    battle.AddSystem<RageSystem>(SystemSlot::Rage);
    battle.AddSystem<FeralSystem>(SystemSlot::Feral);
    // This system and the next both gain stacks from the same EnemyKilledEvent list. They read it
    // with Events, whereas the two before them take their own requests with Consume.
    battle.AddSystem<EnduranceSystem>(SystemSlot::Endurance);
    battle.AddSystem<RushSystem>(SystemSlot::Rush);
}

void InstallSkills(BattleInstaller& battle) {
    battle.AddSystem<ActiveSkillGateSystem>(SystemSlot::ActiveSkillGate);
    battle.AddSystem<ClusterGrenadeSystem>(SystemSlot::ClusterGrenade);
    battle.AddSystem<GrenadeBulletSystem>(SystemSlot::GrenadeBullet);
    battle.AddSystem<ElvenArcherSummonSystem>(SystemSlot::ElvenArcherSummon);
    battle.AddSystem<ShadowSummonSystem>(SystemSlot::ShadowSummon);
    battle.AddSystem<ShadowMimicSystem>(SystemSlot::ShadowMimic);
    battle.AddSystem<IncinerateSystem>(SystemSlot::Incinerate);
    battle.AddSystem<IncinerateConeSystem>(SystemSlot::IncinerateCone);
    battle.AddSystem<CompanionFollowSystem>(SystemSlot::CompanionFollow);
    battle.AddSystem<CompanionAttackSystem>(SystemSlot::CompanionAttack);
}

} // namespace

// The helpers above are local to this source file, so a new group takes effect only once it is
// called from here.
void InstallWeapons(BattleInstaller& battle) {
    InstallOrbitals(battle);
    InstallGear(battle);
    InstallSkills(battle);
    InstallWeaponViews(battle.views);
    // Registered under the listener interface as well, which is how the activation call can reach
    // it.
    battle.services.Add<HeroWeaponLooks>().As<IGameplayListener>();
}

} // namespace vg
