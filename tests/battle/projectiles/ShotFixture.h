/*
 * Gives shot tests a battle small enough to reckon by hand. The constructor fills the scope with
 * services, strike configs and view prefabs first and spawns the hero last, because AddBody asks
 * the view spawner for a prefab that must be in the catalog by then. A test then places targets,
 * tunes the hero through SetStats and OfHero, steps the world, and reads what came of it with
 * CountOf and TakeHits.
 */
#pragma once

#include "battle/projectiles/areas/AreaScanner.h"
#include "battle/projectiles/areas/SplashSpawner.h"
#include "combat/areas/views/InstallAreaViews.h"
#include "combat/components/BulletRequests.h"
#include "combat/components/Damage.h"
#include "combat/components/Enemies.h"
#include "combat/components/Gear.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/shots/views/InstallBulletViews.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "combat/views/IViewSpawner.h"
#include "combat/views/ViewCatalog.h"
#include "config/loading/DesignerAsset.h"
#include "config/tuning/GameplayConfig.h"
#include "config/visuals/StrikeVisuals.h"
#include "engine/physics/Collider.h"
#include "tests/battle/support/SystemFixture.h"

namespace vg {

/// An armed hero at the origin, the game's own views of shots and areas, and targets that physics can find. The hero
/// deals 100, never critically, and its shots fly 1 unit a frame.
class ShotFixture : public SystemFixture {
protected:
    ShotFixture() {
        battle.Add<ElementalEffectApplier>();
        battle.Add<AreaScanner>();
        battle.Add<SplashSpawner>();
        AddDesignerAsset<LightningStrikeAnimConfigSo>(battle, "LightningStrikeAnimConfig");
        AddDesignerAsset<MeteorStrikeViewConfigSo>(battle, "MeteorStrikeViewConfig");
        AddDesignerAsset<MeteorStrikeRotViewConfigSo>(battle, "MeteorStrikeRotViewConfig");
        InstallBulletViews(battle, views);
        InstallAreaViews(views);
        AddAsset("prefabs/views/test_enemy.xml", R"(<node><collider radius="0.4" layer="Enemy"/></node>)");
        AddAsset("prefabs/views/test_hero.xml", R"(<node><collider radius="0.4" layer="Player"/></node>)");
        // The pattern covers both prefabs above, the two ids that AddBody is given here.
        views.Add<>("test_*");

        hero = AddBody("test_hero", {});
        world.AddAll<PlayerTagComponent, WeaponComponent, AutoFireComponent, DoubleTapComponent, GunDirectionComponent,
                     ProjectileShapeComponent, PierceConfigComponent, ChainConfigComponent, ShadowModeComponent,
                     AOEBatchBufferComponent>(hero);
        world.Set(hero, DamageStatComponent{100, 100, 1});
        // Speed is per second and a step lasts FrameTime seconds, so 1 / FrameTime makes exactly 1
        // unit a step.
        SetStats<ShotSpeedStatComponent>(1 / FrameTime);
        SetStats<RangeStatComponent>(12);
        SetStats<FireRateStatComponent, WeaponDamageStatComponent, AOEStatComponent, AoeDamageStatComponent,
                 PurgeDamageStatComponent, LightningStrikeDamageStatComponent, MeteorDamageStatComponent,
                 KnockBackStatComponent>(1);
    }

    // Writes the value into both leading fields of each listed stat, so one call can set many
    // stats alike.
    template <class... Stats> void SetStats(float value) { (world.Set(hero, Stats{{value, value}}), ...); }
    template <class T> T& OfHero() { return world.Add<T>(hero); }

    Entity AddTarget(Vec2 position) {
        const Entity enemy = AddBody("test_enemy", position);
        world.AddAll<EnemyTagComponent, KnockbackComponent>(enemy);
        // As an enemy's view does, so that the strikes' queries know it.
        const auto& view = dynamic_cast<const Behaviour&>(*world.Get<ReleaseComponent>(enemy).releasableRef);
        // The cast above is to a reference, so a view that is no Behaviour throws std::bad_cast
        // instead of giving null. The registry is keyed by the collider's address, which belongs
        // to this view's node.
        Get<ColliderEntityRegistry>().Register(&view.GetNode().Get<Collider>(), enemy);
        return enemy;
    }

    // Commits first, so that changes still pending are counted. Entities marked as destroyed may
    // still be in the world and are left out.
    template <class T> int CountOf() {
        world.Commit();
        return Filter<T>(world, Without<IsDestroyedComponent>).Count();
    }

    /// The hits since the last call, in order.
    using Hits = std::vector<std::pair<Entity, int>>;
    Hits TakeHits() {
        Hits hits;
        for (const BulletHitRequest& hit : world.Consume<BulletHitRequest>())
            hits.emplace_back(hit.targetEntity, hit.damageContext.finalDamage);
        return hits;
    }

    // Bound before the constructor's body runs. It refers to the scope's own config, so what a
    // test writes here is not lost in a copy.
    GameplayConfig& config = Get<GameplayConfig>();
    Entity hero;

private:
    // The position goes to the view and to MovementComponent alike, so that the two agree from the
    // first step.
    Entity AddBody(std::string_view viewId, Vec2 position) {
        const Entity entity = Get<IViewSpawner>().SpawnEntity(viewId, position);
        world.Set(entity, MovementComponent{position});
        return entity;
    }
};

} // namespace vg
