/*
 * Enemies are spawned and wounded here by publishing requests that the installed systems answer
 * when the battle is stepped. SpawnEnemy adds a table row, publishes and steps once, so its enemy
 * is ready to inspect, whereas after Hurt the caller has to step before the damage shows. ViewOf
 * then leads from the entity to its scene node.
 */
#pragma once

#include "battle/damage/EndingSystems.h"
#include "battle/damage/HealthSystem.h"
#include "battle/damage/LootDropper.h"
#include "battle/setup/bosses/BouncerInitializationSystem.h"
#include "battle/setup/waves/SpawnEnemySystem.h"
#include "combat/components/Movement.h"
#include "combat/views/EntityViewSystem.h"
#include "combat/views/IViewSpawner.h"
#include "config/tables/EnemyRows.h"
#include "config/tables/SheetDatabase.h"
#include "tests/battle/support/SystemFixture.h"

namespace vg {

/// The shipped views and tuning of enemies, with the systems that spawn, hurt and release them. Nothing else moves or
/// shoots, so whatever they ask of the battle stays to be looked at.
class EnemyFixture : public SystemFixture {
protected:
    static constexpr int FullHealth = 1000;
    static constexpr int ContactDamage = 10;

    EnemyFixture() {
        BattleInstaller installer(battle);
        InstallEnemies(installer);
        battle.Add<LootDropper>();
        AddSystem<DeathSystem>();
        AddSystem<SpawnEnemySystem>();
        AddSystem<BouncerInitializationSystem>();
        AddSystem<HealthSystem>();
        AddSystem<OwnerCleanupSystem>();
        AddSystem<EntityViewSystem>();
    }

    void AddRow(const std::string& id) {
        Get<SheetDatabase>().enemies.push_back({.id = id, .hp = FullHealth, .contactDamage = ContactDamage});
    }
    // Each call adds a row, so a kind spawned twice is listed twice. Tests count on First() being
    // the newest enemy: the elite is asked for while a plain snail still lives.
    Entity SpawnEnemy(const std::string& id, Vec2 position = {}) {
        AddRow(id);
        world.Publish(SpawnEnemyRequest{id, position});
        Step();
        return enemies.First();
    }
    void Hurt(Entity enemy, int damage) {
        if (const auto* redirect = world.Find<DamageRedirectComponent>(enemy))
            world.Publish(RedirectDamageRequest{enemy, redirect->target, DamageContext::Default(damage)});
        else
            world.Publish(DamageRequest{enemy, DamageContext::Default(damage)});
    }
    // The cast to a reference throws std::bad_cast if the releasable is no Behaviour, so a wrong
    // view fails the test at once.
    Node& ViewOf(Entity enemy) {
        return dynamic_cast<Behaviour&>(*world.Get<ReleaseComponent>(enemy).releasableRef).GetNode();
    }

    const Entity hero = AddHero({0, -6});
    const Filter<> enemies{world, With<EnemyTagComponent>};
};

} // namespace vg
