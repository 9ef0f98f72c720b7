/*
 * Plays real battles to show that each weapon, elemental orbital and hero skill has its effect.
 * Every case prepares the player or the world, starts a battle, polls it with RunUntil and aborts
 * it, so that the next case begins with a fresh one. The checks are EXPECT, not ASSERT: a failed
 * case is reported by its id, and the loop still reaches AbortBattle and goes on.
 */
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Orbitals.h"
#include "combat/components/Shooters.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "engine/ecs/Filter.h"
#include "meta/services/equipment/EquipmentService.h"
#include "meta/services/heroes/HeroService.h"
#include "tests/battle/support/BattleFixture.h"

#include <algorithm>

namespace vg {
namespace {

/// Whole battles with the shipped tuning, in which the hero stands still and lets the enemies come.
using ArsenalTest = BattleFixture;

// Sees only the events the world holds at this moment, so it has to be asked again after each
// frame, as RunUntil does.
template <class Event> bool Saw(World& world, auto matches) {
    return std::ranges::any_of(world.Events<Event>(), matches);
}

// Six weapons at two rarities make twelve battles.
TEST_F(ArsenalTest, EveryWeaponKillsAtItsLowestAndHighestRarity) {
    const std::pair<const char*, WeaponType> weapons[] = {{"eqp_pistol", WeaponType::Pistol},
                                                          {"eqp_shotgun", WeaponType::Shotgun},
                                                          {"eqp_metal_bat", WeaponType::BaseballBat},
                                                          {"eqp_rail_gun", WeaponType::RailGun},
                                                          {"eqp_smg", WeaponType::SMG},
                                                          {"eqp_arc_rifle", WeaponType::ArcRifle}};
    for (const auto& [id, type] : weapons) {
        for (const EquipmentRarity rarity : {EquipmentRarity::Normal, EquipmentRarity::Mythic}) {
            // Done before StartBattle, while Get still reaches the root's services, so that the
            // battle begins with the weapon in hand.
            Get<EquipmentService>().TryEquip(Get<EquipmentDataRepo>().AddItem(id, rarity, 1));
            StartBattle();
            EXPECT_TRUE(RunUntil([&] { return !GetWorld().Events<EnemyKilledEvent>().empty(); })) << id;
            // A kill alone would not tell which weapon was held. This must be read before
            // AbortBattle, while the battle's world exists.
            EXPECT_EQ(GetWorld().Get<WeaponComponent>(Hero()).weaponType, type) << id;
            AbortBattle();
        }
    }
}

TEST_F(ArsenalTest, EachElementalOrbitalInflictsItsElement) {
    // Each orbital is paired with a pointer to the flag its hits must carry: for
    // item_fire_orbital, the test below reads isBurning through it.
    const std::pair<const char*, bool DamageContext::*> orbitals[] = {
        {"item_fire_orbital", &DamageContext::isBurning},
        {"item_poison_orbital", &DamageContext::isPoisoned},
        {"item_frozen_orbital", &DamageContext::isFrozen},
        {"item_lightning_orbital", &DamageContext::isShocked}};
    for (const auto& [id, element] : orbitals) {
        StartBattle();
        World& world = GetWorld();
        // With the gun silent, enemies live long enough to come within the orbital's reach.
        world.Remove<AutoFireComponent>(Hero());
        world.Publish(ItemRequest{id});
        // The condition does work as well: every check sets all enemies back to 1000 health before
        // the next frame. Enemies that have spawned since the last check are covered by the next
        // one.
        EXPECT_TRUE(RunUntil([&] {
            for (auto [enemy, health] : Filter<HealthComponent>(world)) health.amount = 1000; // To outlive the hit.
            return Saw<EnemyDamagedEvent>(world, [&](const auto& hit) { return hit.damageContext.*element; });
        })) << id;
        AbortBattle();
    }
}

// The skills leave different traces, so each hero comes with its own test of the world.
TEST_F(ArsenalTest, EveryHerosSkillGetsAtTheEnemy) {
    const auto blast = [](World& world) {
        return Saw<EnemyDamagedEvent>(world, [](const auto& hit) { return hit.damageContext.isAoe; });
    };
    const auto arrow = [](World& world) {
        return Saw<EnemyHitEvent>(world,
                                  [](const auto& hit) { return hit.sourceBulletConfigId == "bullet_archer_arrow"; });
    };
    // Single may give null, as before the blade exists, so the pointer is checked before its hits
    // are read.
    const auto cut = [](World& world) {
        const auto* blade = Filter<OrbitalCollisionComponent>(world, With<KatanaOrbitalComponent>).Single();
        return blade && !blade->hitEnemiesThisRotation.empty();
    };
    // Holds as soon as a bullet with the shadow tint exists; it doesn't wait for a hit.
    const auto darkShot = [](World& world) {
        return !Filter<BulletComponent>(world, With<ShadowTintComponent>).IsEmpty();
    };

    // The lambdas are stored as plain function pointers, so none of them may capture anything. The
    // plus sign further down turns darkShot into the same kind of pointer, to compare it with the
    // entry.
    const std::pair<const char*, bool (*)(World&)> heroes[] = {
        {"hero_joe", blast}, {"hero_blaze", blast}, {"hero_amber", arrow}, {"hero_mia", cut}, {"hero_nyx", darkShot}};
    for (const auto& [id, shows] : heroes) {
        // The hero is granted before being selected, and both come before the battle, which takes
        // its hero from that selection.
        Get<HeroService>().GrantHero(id);
        Get<HeroService>().TrySelect(id);
        StartBattle();
        // Or the gun would leave nothing for a skill of short reach. The shadow, though, shoots only with the hero.
        if (shows != +darkShot) GetWorld().Remove<AutoFireComponent>(Hero());
        // The skill is requested again at every check, so a use that came too early, with no enemy
        // near, doesn't decide the case. The world is examined right after publishing, so what it
        // shows comes from requests of earlier frames.
        EXPECT_TRUE(RunUntil([&] {
            GetWorld().Publish(ActivateHeroAbilityRequest{});
            return shows(GetWorld());
        })) << id;
        AbortBattle();
    }
}

} // namespace

} // namespace vg
