#include "base/files/AssetFiles.h"
#include "battle/projectiles/AutoFireSystem.h"
#include "battle/projectiles/BulletFlightSystems.h"
#include "battle/projectiles/EnemyHitSystem.h"
#include "battle/projectiles/ProjectileDirectionSystem.h"
#include "battle/projectiles/ProjectileSmartHitSystem.h"
#include "battle/projectiles/SpawnBulletSystem.h"
#include "battle/setup/waves/SpawnEnemySystem.h"
#include "config/loading/ConfigurationSource.h"
#include "config/tables/EnemyRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "tests/base/support/TempFolder.h"
#include "tests/battle/projectiles/ShotFixture.h"
#include "tools/importer/SheetReader.h"

namespace vg {
namespace {

/// A kind that shoots is a row of the enemy sheet, a row of the skill sheet and a look for its shot. The fixture
/// sheets add one that the game has never heard of, and a prefab for its shot under the name that the row gives.
class NewShooterTest : public ShotFixture {
protected:
    NewShooterTest() {
        ImportFixtureSheets();
        AddAsset("prefabs/views/skill_shoot_goo.xml", R"(<node draw-layer="EnemyBullet" data-hit-layers="Player">
  <body type="kinematic"/>
  <collider radius="0.25" layer="EnemyBullet" trigger="true"/>
  <sprite name="picture" src="bullets/skill_shoot_bug_projectile"/>
</node>)");
        views.Add<>("enemy_goo_*").OrPrefab("views/test_enemy");
        battle.AddInstance<IProjectileDirectionProvider>(aim);
        SetStats<FireRateStatComponent>(0); // Only the enemy shoots.
        AddSystem<SpawnEnemySystem>();
        AddSystem<AutoFireSystem>();
        AddSystem<SpawnBulletSystem>();
        AddSystem<BulletMovementSystem>();
        AddSystem<ProjectileSmartHitSystem>();
        AddSystem<EnemyHitSystem>();
    }

    void ImportFixtureSheets() {
        ConfigurationSource source;
        source.sheetImportConfig.ranges = {{"enemyRange", "Enemies!A2:X"}, {"skillRange", "Skills!A2:G"}};
        SheetDatabaseSo imported;
        SheetReader reader(imported, source, *AssetFiles().PathOf("fixtures/battle/sheets"),
                           scratch.PathOf("tables.json"));
        ASSERT_TRUE(reader.ReadAll());
        Get<SheetDatabase>().enemies = imported.database.enemies;
        Get<SheetDatabase>().skills = imported.database.skills;
    }

    Entity Spawn(const std::string& id) {
        world.Publish(SpawnEnemyRequest{id, {0, 5}});
        Step();
        return Filter<>(world, With<EnemyTagComponent>).First();
    }

    TempFolder scratch;
    ProjectileDirectionSystem& aim = AddSystem<ProjectileDirectionSystem>();
};

TEST_F(NewShooterTest, ARowOfTheSheetsShootsAtTheHeroWithTheShotItNames) {
    const Entity slinger = Spawn("enemy_goo_slinger");
    EXPECT_EQ(world.Get<EnemyProjectileComponent>(slinger).projectileId, "skill_shoot_goo");

    RunSeconds(2.5f); // A second before its first shot, and a second of flight at 5 a second.
    EXPECT_EQ(TakeHits(), (Hits{{hero, 12}})) << "the skill's damage, scaled like its bite";
}

TEST_F(NewShooterTest, ItsEliteOnlyBites) {
    const Entity elite = Spawn("enemy_goo_slinger_elite");
    EXPECT_EQ(world.Get<CollisionDamageComponent>(elite).damage, 12);
    EXPECT_FALSE(world.Has<AutoFireComponent>(elite));
    RunSeconds(2.5f);
    EXPECT_TRUE(TakeHits().empty());
}

} // namespace
} // namespace vg
