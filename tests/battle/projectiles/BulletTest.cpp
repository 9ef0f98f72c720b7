/*
 * Exercises the way of a shot from choosing a target to its last effect. The first fixture stops
 * at the spawn requests: the direction system picks a target, auto fire turns that into shots, and
 * the tests read their directions, bonuses and order. The second fixture starts from such
 * requests, lets bullets fly and hit, and reads the damage, the surviving bullets and their views.
 * Because neither half depends on the other, a fault in aiming does not disturb the flight tests.
 * Plain hits do 100 damage in both the setup and the expected numbers, so most factors can be read
 * straight off the results.
 */
#include "base/math/Random.h"
#include "battle/projectiles/AutoFireSystem.h"
#include "battle/projectiles/BulletFlightSystems.h"
#include "battle/projectiles/BurstSystem.h"
#include "battle/projectiles/EnemyHitSystem.h"
#include "battle/projectiles/ProjectileDirectionSystem.h"
#include "battle/projectiles/ProjectileSmartHitSystem.h"
#include "battle/projectiles/ShooterBulletSystem.h"
#include "battle/projectiles/SpawnBulletSystem.h"
#include "battle/weapons/skills/GrenadeSystems.h"
#include "combat/components/Elements.h"
#include "combat/views/EntityViewSystem.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/battle/projectiles/ShotFixture.h"

namespace vg {
namespace {

class AutoFireTest : public ShotFixture {
protected:
    AutoFireTest() {
        // The member aim is initialised before this body runs, so the direction system is already
        // there to be registered as the provider, and that happens before AutoFireSystem is added.
        battle.AddInstance<IProjectileDirectionProvider>(aim);
        AddSystem<AutoFireSystem>();
    }

    std::vector<SpawnDirectionalBulletRequest> TakeShots() { return Take<SpawnDirectionalBulletRequest>(); }

    ProjectileDirectionSystem& aim = AddSystem<ProjectileDirectionSystem>();
};

TEST_F(AutoFireTest, HoldsItsTargetUntilAnotherIsClearlyNearer) {
    const Entity held = AddTarget({5.5f, 0});
    // The nearest enemy of all is still spawning and must be passed over. The tag is set before
    // the first step, so it is never seen without it.
    world.Add<IsSpawningTag>(AddTarget({1, 0}));
    Step();
    // The rival is 5.5 - 4.6 = 0.9 nearer, which is not enough to draw the aim away. At 4.4 it is
    // 1.1 nearer, and the aim changes.
    const Entity rival = AddTarget({0, 4.6f});
    Step();
    EXPECT_EQ(aim.GetClosestTargetEntity(), held);

    world.Get<MovementComponent>(rival).worldPosition.y = 4.4f;
    Step();
    // The direction is the whole offset to the target, not a unit vector.
    EXPECT_EQ(OfHero<GunDirectionComponent>().direction, Vec2(0, 4.4f));

    world.Add<IsDeadTagComponent>(rival);
    Step();
    EXPECT_EQ(aim.GetClosestTargetEntity(), held);
}

TEST_F(AutoFireTest, ShootsABoxOnlyWhileThereAreEnemies) {
    world.CreateWith(BoxDropletTagComponent{}, MovementComponent{{2, 0}});
    Step(5);
    EXPECT_TRUE(TakeShots().empty());

    AddTarget({0, 8});
    Step();
    // The enemy only gives leave to shoot; the box, 2 away against the enemy's 8, is what gets
    // shot at.
    EXPECT_EQ(TakeShots().at(0).direction, Vec2(2, 0));
}

TEST_F(AutoFireTest, ResumesWhenALostFireRateComesBack) {
    AddTarget({5, 0});
    SetStats<FireRateStatComponent>(0);
    Step(5);
    EXPECT_TRUE(TakeShots().empty());

    SetStats<FireRateStatComponent>(10);
    Step(30);
    // Thirty steps are half a second, so ten shots a second make five. The slack of one covers
    // where in its cooldown the gun happens to resume.
    EXPECT_NEAR(static_cast<double>(TakeShots().size()), 5, 1);
}

TEST_F(AutoFireTest, ADoubleTapRepeatsTheDiagonalsAndTheShadowCopiesEveryShot) {
    AddTarget({4, 0});
    // From its offset of (4, -3) the shadow sees the enemy at (4, 0) straight above it, so its
    // shots go at 90 degrees while the hero's go at 0.
    world.CreateWith(ShadowComponent{.offset = {4, -3}});
    OfHero<WeaponComponent>().doubleTapChance = 1;
    OfHero<PrimalRuneComponent>() = {
        .extraDiagonalShotChance = 1, .diagonalShotAngle = 20, .diagonalShotDamageBonus = 0.5f};
    Step();

    const auto shots = TakeShots();
    ASSERT_EQ(shots.size(), 12u);
    // One round is the aimed shot and the two diagonals at 20 degrees either side, each from the
    // hero and then from the shadow. The double tap repeats all six, which makes twelve.
    const float angles[]{0, 90, 20, 110, -20, 70};
    for (std::size_t index = 0; index < shots.size(); ++index) {
        EXPECT_NEAR(AngleOf(shots[index].direction), angles[index % 6], 0.01f) << index;
        EXPECT_EQ(shots[index].fromShadow, index % 2 == 1);
        EXPECT_EQ(shots[index].damageBonus, index % 6 < 2 ? 0 : 0.5f);
    }
}

TEST_F(AutoFireTest, TwoGunsTakeTurnsAndEveryThirdShotEarnsAnother) {
    AddTarget({4, 0});
    // A rate far above one shot per step still yields only one ordinary shot in each step, so four
    // steps give four of them.
    SetStats<FireRateStatComponent>(1000);
    OfHero<WeaponComponent>().weaponType = WeaponType::SMG;
    OfHero<WeaponComponent>().smgBurstShotInterval = 3;
    OfHero<DualWieldComponent>().weapons = {{{.direction = {1, 0}}, {.direction = {-1, 0}}}};
    Step(4);

    std::vector<float> sides;
    for (const auto& shot : TakeShots()) sides.push_back(shot.direction.x);
    // The third shot, from the right gun, earns the extra one from that same gun. The extra one
    // does not count as a turn, so the left gun is next.
    EXPECT_EQ(sides, (std::vector<float>{1, -1, 1, 1, -1}));
}

// A follow-up draws its speed after its aim's deviation from a single gun, and before it from one of two.
TEST_F(AutoFireTest, AFollowUpDrawsItsSpeedWhereItsKindOfGunDoes) {
    AddTarget({4, 0});
    SetStats<FireRateStatComponent>(1 / (10 * FrameTime));
    auto& weapon = OfHero<WeaponComponent>();
    weapon = {.weaponType = WeaponType::SMG,
              .smgBurstShotInterval = 1,
              .smgBurstDelay = FrameTime / 2,
              .doubleTapSpeedBonusMin = 0,
              .doubleTapSpeedBonusMax = 1};
    for (const bool isDual : {false, true}) {
        if (isDual) OfHero<DualWieldComponent>().weapons = {{{.direction = {1, 0}}, {.direction = {-1, 0}}}};
        TakeShots();
        OfHero<AutoFireComponent>().timer = 0;
        // A copy taken just before the step replays the same draws the step will make, so the
        // number and the order of draws are part of what is tested.
        Random expected = Get<Random>();
        Step();
        const auto shots = TakeShots();
        ASSERT_EQ(shots.size(), 2u);
        (void)expected.Value();              // the shot's own aim
        if (!isDual) (void)expected.Value(); // the follow-up's aim, first
        EXPECT_EQ(shots[1].speedBonus, expected.Range(0.f, 1.f)) << (isDual ? "two guns" : "one gun");
    }
}

TEST_F(AutoFireTest, AnEnemyShootsAtTheHeroUnlessItIsFrozen) {
    const Entity archer = AddTarget({0, 5});
    world.Set(archer, AutoFireComponent{.cooldown = 9, .projectileDamageMultiplier = 1.25f});
    world.Set(archer, CollisionDamageComponent{10});
    world.Set(archer, FreezingComponent{.timeRemaining = 1});
    Step(3);
    EXPECT_TRUE(Take<SpawnEnemyBulletRequest>().empty());

    world.Remove<FreezingComponent>(archer);
    Step(3);
    const auto shots = Take<SpawnEnemyBulletRequest>();
    ASSERT_EQ(shots.size(), 1u);
    // 10 × 1.25 = 12.5, which is rounded to 13. The cooldown of 9 leaves time for only one shot in
    // these three steps.
    EXPECT_EQ(shots[0].damage, 13);
    EXPECT_EQ(shots[0].direction, Vec2(0, -1));
}

class BulletTest : public ShotFixture {
protected:
    BulletTest() {
        AddSystem<SpawnBulletSystem>();
        AddSystem<BulletScaleUpdateSystem>();
        AddSystem<ShooterBulletSystem>();
        AddSystem<BulletMovementSystem>();
        AddSystem<ProjectileSmartHitSystem>();
        AddSystem<EnemyHitSystem>();
        AddSystem<BurstSystem>();
        AddSystem<EntityViewSystem>();
    }

    /// Upwards, where the view is longest.
    void Fire(std::string look = "bullet", float damageBonus = 0) {
        world.Publish(SpawnDirectionalBulletRequest{std::move(look), {}, {0, 1}, damageBonus});
    }
    Hits FireAndWait(std::string look = "bullet") {
        Fire(std::move(look));
        // Forty steps are long enough for a shot to reach the targets used here. Bullets that hit
        // nothing may still be alive afterwards, and several tests count them.
        Step(40);
        return TakeHits();
    }

    Filter<BulletComponent> bullets{world};
};

TEST_F(BulletTest, StopsAtItsFirstEnemyAndLeavesItsEffectsThere) {
    const Entity first = AddTarget({0, 3});
    AddTarget({0, 5});
    OfHero<WeaponComponent>().bulletDamageMultiplier = 1.5f;
    SetStats<WeaponDamageStatComponent>(1.1f);
    world.AddAll<BurningBulletsComponent, SlowDownBulletConfigComponent>(hero);
    OfHero<SplashConfigComponent>() = {.damageMultiplier = 0.5f, .beltBonusMultiplier = 0.5f};

    // 100 × 1.5 × 1.1 = 165. The enemy behind, at y = 5, gets nothing.
    EXPECT_EQ(FireAndWait(), (Hits{{first, 165}}));
    EXPECT_EQ(CountOf<BulletComponent>(), 0);
    EXPECT_EQ(world.Get<KnockbackComponent>(first).force, Vec2(0, 1));
    EXPECT_EQ(world.Get<SlowEffectComponent>(first).speedMultiplier, 0.8f);
    EXPECT_EQ(Take<ApplyBurnRequest>().size(), 1u);
    const auto splash = Take<SpawnAreaOfEffectRequest>().at(0);
    // Half of 165, raised by the belt's 0.5, is 165 × 0.5 × 1.5 = 123.75, rounded to 124. The
    // enemy that was hit is left out of the splash, as it has already paid in full.
    EXPECT_EQ(splash.damageContext.finalDamage, 124);
    EXPECT_EQ(splash.excludeEntityId, first);
}

TEST_F(BulletTest, HitsHarderWithDistanceAndEndsAtItsRange) {
    OfHero<PrimalRuneComponent>() = {.distanceDamageMaxBonus = 1, .distanceDamageMaxDistance = 4};
    const Entity enemy = AddTarget({0, 7});
    // Seven units lie beyond the distance of 4 at which the bonus is complete, so the bonus stays
    // at its maximum of 1 and the damage is doubled, not more.
    EXPECT_EQ(FireAndWait(), (Hits{{enemy, 200}}));

    SetStats<RangeStatComponent>(6.5f);
    EXPECT_EQ(FireAndWait(), Hits{});
    EXPECT_NEAR(world.Get<BulletPositionComponent>(bullets.First()).position.y, 6.5f, 0.001f);
}

TEST(BulletMovementSystemTest, ABulletRightOnTheMarginBeyondTheViewIsStillInSight) {
    // A camera at (0.3, 0.7) that sees 5.4 by 9.6 units around it, with the margin of 4 beyond.
    const struct {
        // The limits are 5.4 + 4 = 9.4 across and 9.6 + 4 = 13.6 up and down. With the camera off
        // the origin these sums are rounded as floats, and a point on the limit must still count
        // as in sight.
        Vec2 position;
        bool isOffScreen;
    } cases[] = {
        {{0.3f, 0.7f}, false},         {{0.3f + 9.4f, 0.7f}, false},          {{0.3f - 9.4f, 0.7f}, false},
        {{0.3f, 0.7f + 13.6f}, false}, {{0.3f, 0.7f - 13.6f}, false},         {{0.3f + 9.41f, 0.7f}, true},
        {{0.3f, 0.7f - 13.61f}, true}, {{0.3f + 9.41f, 0.7f + 13.61f}, true},
    };
    for (const auto& [position, isOffScreen] : cases)
        EXPECT_EQ(BulletMovementSystem::IsOffScreen(position, {0.3f, 0.7f}, 5.4f, 9.6f, 4), isOffScreen)
            << position.x << ", " << position.y;
}

TEST_F(BulletTest, PierceFadesWithEachEnemyButNotWithinOneUpdate) {
    const Entity a = AddTarget({0, 2}), b = AddTarget({0, 4}), c = AddTarget({0, 6}), d = AddTarget({0, 8});
    OfHero<PierceConfigComponent>().itemMaxAmount = 3;
    OfHero<PierceConfigComponent>().defaultDamageMultiplier = 0.5f;
    // Three enemies are allowed, and each one halves the damage for the next. The fourth, at y =
    // 8, is never reached.
    EXPECT_EQ(FireAndWait(), (Hits{{a, 100}, {b, 50}, {c, 25}}));

    // The laser covers the whole line in one update, and there neither the halving nor the limit
    // of three applies: all four take 100.
    OfHero<LaserConfigComponent>().laserSpeed = 10;
    EXPECT_EQ(FireAndWait(), (Hits{{a, 100}, {b, 100}, {c, 100}, {d, 100}}));
}

TEST_F(BulletTest, AChainNeverGoesBackAndStopsAtItsCap) {
    const Entity a = AddTarget({0, 2}), b = AddTarget({2, 2}), c = AddTarget({2, 5});
    AddTarget({-2, 6});
    OfHero<ChainConfigComponent>().itemMaxAmount = 5;
    // The hard cap of 2 wins over the item's 5, so after the first hit there are two jumps. From b
    // the nearest enemy is a, 2 away, but it was already hit, so the chain goes on to c, 3 away.
    // The last enemy would need a third jump.
    OfHero<ChainConfigComponent>().chainLimitHardCap = 2;
    OfHero<ChainConfigComponent>().defaultDamageMultiplier = 0.5f;
    EXPECT_EQ(FireAndWait(), (Hits{{a, 100}, {b, 50}, {c, 25}}));
}

TEST_F(BulletTest, ASecondHitOfAChainInOneUpdateIsToldAsAJump) {
    const Entity a = AddTarget({5, 2}), b = AddTarget({-5, 2});
    AddTarget({5, -2});
    OfHero<ChainConfigComponent>().itemMaxAmount = 5;
    Fire();
    Step();
    const Entity bullet = bullets.First();
    for (const Entity target : {a, b})
        world.Publish(EnemyHitRequest{.fromEntity = bullet, .targetEntity = target, .direction = {0, 1}});
    Step(2);
    std::vector<int> generations;
    for (const EnemyHitEvent& hit : world.Events<EnemyHitEvent>()) generations.push_back(hit.sourceBulletGeneration);
    EXPECT_EQ(generations, (std::vector<int>{0, 255}));
}

TEST_F(BulletTest, SplitsIntoFourAndThenIntoTwoForSoManyGenerations) {
    const Entity a = AddTarget({0, 2});
    // A bullet touches a target at y = 2 when it is 0.4 short of its centre. The second target is
    // placed from this point, 15 degrees off the upward course, so that one of the four pieces
    // meets it.
    const Vec2 splitPoint{0, 1.6f};
    const Entity b = AddTarget(splitPoint + FromAngle(105) * 5.f);
    OfHero<SplitShotConfigComponent>().maxSequence = 2;
    EXPECT_EQ(FireAndWait(), (Hits{{a, 100}, {b, 35}}));
    // The first shot, its four pieces, and two more from the piece that met b. The other pieces
    // hit nobody and so do not split.
    EXPECT_EQ(bullets.Count(), 1 + 4 + 2);
}

TEST_F(BulletTest, AnArcHitsAcrossItsWidthAndItsHitsEarnABurst) {
    AddTarget({-0.9f, 3});
    AddTarget({0.9f, 3});
    // A plain bullet slips through between the two enemies, which stand 0.9 to either side, so the
    // later hits must come from the arc's width.
    EXPECT_EQ(FireAndWait().size(), 0u);

    auto& weapon = OfHero<WeaponComponent>();
    weapon.weaponType = WeaponType::ArcRifle;
    weapon.arcBurstHitThreshold = 2;
    EXPECT_EQ(FireAndWait("bullet_arc").size(), 2u) << "and a burst of no shots is harmless";
    EXPECT_EQ(bullets.Count(), 2);

    weapon.arcBurstProjectileCount = 3;
    // A long pause between bursts keeps a further one from adding to the count.
    config.arcBurstBetweenBurstDelay = 60;
    FireAndWait("bullet_arc");
    // Three shots have been fired in this test and are still in flight, and the last one's two
    // hits reached the threshold of 2 and earned three more bullets.
    EXPECT_EQ(bullets.Count(), 3 + 3);
}

TEST_F(BulletTest, AShotgunFansItsPelletsOut) {
    // A divisor of 0 turns the random variation off, so the angles can be compared exactly: a
    // spread of 40 around 90 runs from 110 to 70.
    config.shotgunAngleVariationDivisor = 0;
    world.Publish(SpawnShotgunBulletRequest{"bullet_shotgun", 3, 40, {}, {0, 5}});
    Step();
    std::vector<int> angles;
    for (auto [pellet, data] : bullets)
        angles.push_back(RoundToInt(AngleOf(world.Get<BulletVelocityComponent>(pellet).direction)));
    EXPECT_EQ(angles, (std::vector{110, 90, 70}));
}

TEST_F(BulletTest, AViewThatIsUsedAgainForgetsItsSize) {
    const auto node = [&]() -> Node& {
        return dynamic_cast<Behaviour&>(*world.Get<EntityViewComponent>(bullets.First()).entityViewRef).GetNode();
    };
    Fire("bullet", 4);
    Step();
    const Node& first = node();
    EXPECT_EQ(first.Scale().x, config.bulletScaleMaxOutput);

    ReleaseEntity(world, bullets.First());
    Fire();
    Step();
    // The pool must hand out the same node again; with a different one the scale below would prove
    // nothing about resetting.
    ASSERT_EQ(&node(), &first);
    EXPECT_EQ(first.Scale().x, 1);
}

TEST_F(BulletTest, AViewTurnsWithItsBulletOnlyWhenTheFacingChangesByMoreThanAHundredthOfADegree) {
    world.Publish(SpawnDirectionalBulletRequest{"bullet", {}, {-1, 0}});
    Step();
    const Entity bullet = bullets.First();
    const Node& node = dynamic_cast<Behaviour&>(*world.Get<EntityViewComponent>(bullet).entityViewRef).GetNode();
    // Facing left may come out as 180 or as -180 degrees, hence the absolute value.
    EXPECT_NEAR(std::abs(node.Rotation()), 180, 1e-3);

    auto& direction = world.Get<BulletVelocityComponent>(bullet).direction;
    const auto turnTo = [&](float degrees) {
        direction = FromAngle(degrees);
        Step();
        return node.Rotation();
    };
    const float facing = turnTo(90);
    EXPECT_NEAR(facing, 90, 1e-3);
    // A change of 0.005 degrees is ignored, so the rotation must be exactly the old value. The
    // next turn, 0.02 from the facing last applied, is carried out.
    EXPECT_EQ(turnTo(90.005f), facing);
    EXPECT_NEAR(turnTo(90.02f), 90.02f, 1e-3);
}

TEST_F(BulletTest, ABeamIsDrawnAsItsLinesInPlaceOfItsPictureInEveryUse) {
    const auto node = [&]() -> Node& {
        return dynamic_cast<Behaviour&>(*world.Get<EntityViewComponent>(bullets.First()).entityViewRef).GetNode();
    };
    // The second round follows a release, so it checks that the picture is hidden and the lines
    // are switched on again for a new bullet, not only for the first.
    for (const int use : {1, 2}) {
        world.Publish(
            SpawnBeamBulletRequest{.position = {}, .normalizedDirection = {0, 1}, .projectileId = "beam_bullet"});
        Step();
        const Node& beam = node();
        EXPECT_FALSE(beam.Find<SpriteRenderer>("picture").IsEnabled()) << use;
        const auto lines = beam.GetAllInChildren<LineRenderer>();
        ASSERT_FALSE(lines.empty());
        for (const LineRenderer* line : lines) EXPECT_TRUE(line->IsEnabled()) << use;
        ReleaseEntity(world, bullets.First());
        Step();
    }
}

TEST_F(BulletTest, AnEnemyShotPassesEnemiesAndOnlyHurtsTheHero) {
    const Entity shooter = AddTarget({0, 5});
    world.Publish(SpawnEnemyBulletRequest{"skill_shoot_arrow", {0, 5}, {0, -1}, 7, 30, 10, shooter});
    Step(20);
    EXPECT_EQ(TakeHits(), (Hits{{hero, 7}}));
    // The shot starts right on its shooter and yet must not push it.
    EXPECT_FALSE(world.Get<KnockbackComponent>(shooter).isKnocking);
}

TEST_F(BulletTest, ABossShotEndsAtAWallOrWhenItsBouncesAreUsedUp) {
    AddAsset("prefabs/views/test_wall.xml", R"(<node><collider shape="box" size="1 20" layer="Wall"/></node>)");
    // The walls are 1 thick, so their inner faces stand at x = -2.5 and 2.5. At 10 units a second
    // a shot from the middle meets the first after about 0.25 s and the opposite one after about
    // 0.75 s.
    for (const float x : {-3.f, 3.f}) Get<IViewSpawner>().SpawnEntity("test_wall", {x, 0});
    world.Publish(SpawnRigidbodyBulletRequest{"bullet_rigidbody", {0, 2}, {1, 0}, 5, 10, 0, 2});
    world.Publish(SpawnRigidbodyBulletRequest{"bullet_rigidbody_wall_collision", {0, 4}, {1, 0}, 5, 10, 9, 0});
    RunSeconds(0.1f);
    EXPECT_EQ(CountOf<BulletComponent>(), 2);
    RunSeconds(0.3f);
    // The shot that ends at a wall is gone after its first contact; the bouncing one has used one
    // of its two bounces and ends at the opposite wall.
    EXPECT_EQ(CountOf<BulletComponent>(), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(CountOf<BulletComponent>(), 0);
}

// The flight is the rules': its view only shows how far through it the grenade is.
TEST_F(BulletTest, AGrenadeFliesItsArcOnTheBattlesClockAndLandsWhereItWasThrown) {
    AddSystem<GrenadeBulletSystem>();
    world.Publish(SpawnGrenadeBulletRequest{.grenade = {.landingPosition = {5, 0}}});
    Step();
    const Entity grenade = Filter<GrenadeBulletComponent>(world).First();
    const Node& view = dynamic_cast<Behaviour&>(*world.Get<ReleaseComponent>(grenade).releasableRef).GetNode();
    EXPECT_FLOAT_EQ(world.Get<GrenadeBulletComponent>(grenade).flightTime, 0.5f) << "5 units at the tuning's speed";

    RunSeconds(0.25f);
    // Start and landing are both at y = 0, so any height halfway through comes from the arc alone.
    EXPECT_GT(view.WorldPosition().y, 1);
    EXPECT_TRUE(Take<SpawnAreaOfEffectRequest>().empty());

    RunSeconds(0.3f);
    const auto blasts = Take<SpawnAreaOfEffectRequest>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0].position, Vec2(5, 0));
    // Whether the grenade is only marked or already removed depends on how far the clean-up has
    // come, so either will do.
    EXPECT_TRUE(world.Has<IsDestroyedComponent>(grenade) || !world.IsAlive(grenade));
}

} // namespace
TEST_F(BulletTest, AHeroShotAlwaysComesFromThePlainPoolAndKeepsItsKnockbackUnlessAsked) {
    struct Case {
        std::string look;
        Vec2 direction;
        float knockback;
        float expectedKnockback;
    };
    // A knockback of 0 means none was asked for and leaves the usual 1, while 2.5 is taken as
    // given. The first case also has no direction at all, and its bullet must not be given one.
    for (const Case& shot : {Case{"bullet", {0, 0}, 0, 1}, Case{"beam_bullet", {0, 3}, 2.5f, 2.5f}}) {
        world.Publish(SpawnDirectionalBulletRequest{
            .bulletId = shot.look, .direction = shot.direction, .knockbackMultiplier = shot.knockback});
        Step();
        const Entity bullet = bullets.First();
        const auto& view = dynamic_cast<Behaviour&>(*world.Get<EntityViewComponent>(bullet).entityViewRef);
        EXPECT_TRUE(view.GetNode().GetAllInChildren<LineRenderer>().empty()) << shot.look;
        // The look still decides the bullet's configuration, although the view, having no lines
        // even for beam_bullet, is the plain one.
        EXPECT_TRUE(world.Get<BulletConfigComponent>(bullet).configId == shot.look) << shot.look;
        EXPECT_EQ(world.Get<BulletKnockbackComponent>(bullet).knockbackMultiplier, shot.expectedKnockback);
        EXPECT_EQ(Length(world.Get<BulletVelocityComponent>(bullet).direction) > 0, shot.direction.y > 0) << shot.look;
        // Releasing the bullet leaves the next round's as the only one, so First() cannot pick up
        // the old shot.
        ReleaseEntity(world, bullet);
        Step();
    }
}

} // namespace vg
