/*
 * Checks how a crowd of enemies closes in on the hero, keeps its spacing, leaves the physics when
 * far off, and takes slows and pushes. AddWalker builds an enemy in two halves, a body on a scene
 * node and components in the world that point to it. A test adds the systems it needs, sets
 * components up, steps some frames and reads the components back. A frame is a sixtieth of a
 * second, so the frame counts stand for times.
 */
#include "battle/hero/crowd/EnemyPhysicsMovementSystem.h"
#include "battle/hero/crowd/EnemySeparationSystem.h"
#include "battle/hero/crowd/MovementEffectSystems.h"
#include "battle/hero/crowd/StragglerSystems.h"
#include "combat/components/Layers.h"
#include "config/tuning/EnemySeparationConfigSo.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "tests/battle/support/SystemFixture.h"

#include <algorithm>
#include <functional>

namespace vg {
namespace {

struct CrowdTest : SystemFixture {
    /// It walks at 2 units a second.
    Entity AddWalker(Vec2 position) {
        // The scene owns the node with its body and collider; the components below only hold their
        // addresses.
        Node& node = Get<Scene>().Root().CreateChild();
        node.SetPosition(position);
        Collider& collider = node.Add<Collider>();
        collider.SetLayer(Layers::Enemy);
        // Walkers leave their own layer out of their contacts, so the spacing they keep comes from
        // the separation system and not from collisions.
        collider.SetExcludedLayers(Layers::Enemy);
        collider.Body().SetType(BodyType::Kinematic);
        collider.Body().SetCrowd(true);

        const Entity enemy = AddEnemy(position);
        world.Get<MovementComponent>(enemy).moveSpeedConfig = 2;
        world.Set(enemy, PhysicsMovementComponent{&collider.Body()});
        world.Set(enemy, Rigidbody2DComponent{&collider.Body(), &collider});
        world.AddAll<PhysicsReadyTag, FacingComponent, DespawnableComponent>(enemy);
        return enemy;
    }

    Vec2 PositionOf(Entity enemy) { return world.Get<MovementComponent>(enemy).worldPosition; }

    // Made by the member initializer, so the hero is there before a test's body adds systems and
    // enemies.
    Entity hero = AddHero();
};

TEST_F(CrowdTest, EffectsDecideHowFastAnEnemyComes) {
    auto& movement = AddSystem<EnemyPhysicsMovementSystem>(SystemPhase::FixedUpdate);
    // Gives the distance covered towards the hero in one update of a whole second, which makes it
    // a speed; below zero, the enemy was driven away. Each call adds a new enemy at the same spot.
    // The earlier ones remain, but no separation system runs here to make them push it.
    const auto speedWith = [&](auto... effects) {
        const Entity enemy = AddWalker({10, 0});
        (world.Set(enemy, effects), ...);
        world.Commit();
        movement.OnUpdate(1);
        return 10 - PositionOf(enemy).x;
    };
    const SlowEffectComponent slow{5, 0.8f};
    const KnockbackComponent hit{.force = {3, 0}, .timeRemaining = 0.1f, .multiplier = 2};
    const KnockbackComponent killingBlow{
        .baseForce = {4, 0}, .duration = 1, .timeRemaining = 0.5f, .deathMultiplier = 3};

    constexpr float Tolerance = 1e-4f;
    EXPECT_NEAR(speedWith(), 2, Tolerance);
    // Slows are subtracted, not multiplied: 0.8 - 0.3 leaves half of the speed of 2.
    EXPECT_NEAR(speedWith(slow, PermafrostSlowComponent{0.3f}), 1, Tolerance);
    // 0.8 - 0.9 would go below zero, but the factor stops at 0.2, which gives 2 * 0.2 = 0.4.
    EXPECT_NEAR(speedWith(slow, PermafrostSlowComponent{0.9f}), 0.4f, Tolerance);
    // A speed-up adds what it has above one: 0.8 + 0.7 = 1.5, and 2 * 1.5 = 3. The next case
    // leaves isActive unset, and its multiplier doesn't count.
    EXPECT_NEAR(speedWith(slow, SpeedUpComponent{.speedMultiplier = 1.7f, .isActive = true}), 3, Tolerance);
    EXPECT_NEAR(speedWith(SpeedUpComponent{.speedMultiplier = 3}), 2, Tolerance);
    // The push of 3 * 2 = 6 works against the walk of 2. A shocked enemy doesn't walk and takes
    // the whole 6; a frozen one takes no push either.
    EXPECT_NEAR(speedWith(hit), -4, Tolerance);
    EXPECT_NEAR(speedWith(hit, ShockingComponent{.timeRemaining = 1}), -6, Tolerance);
    EXPECT_NEAR(speedWith(hit, FreezingComponent{.timeRemaining = 1}), 0, Tolerance);
    EXPECT_NEAR(speedWith(FreezingComponent{.cooldownTimeRemaining = 1}), 2, Tolerance);
    EXPECT_NEAR(speedWith(hit, MovementFrozenTag{}), 0, Tolerance);
    // A set direction replaces the walk to the hero, and slows still apply: 5 * 0.8 = 4, away from
    // it.
    EXPECT_NEAR(speedWith(slow, DirectionalMovementComponent{{1, 0}, 5}), -4, Tolerance);
    // The dead don't walk. Half of the push's time is left, and the result fits a fade by the
    // square of that: 4 * 3 * 0.25 = 3.
    EXPECT_NEAR(speedWith(killingBlow, IsDeadTagComponent{}), -3, Tolerance);
}

TEST_F(CrowdTest, ACrowdClosesInWithoutPilingUp) {
    AddSystem<EnemySeparationSystem>();
    AddSystem<EnemyPhysicsMovementSystem>(SystemPhase::FixedUpdate);
    std::vector<Entity> crowd;
    for (int i = 0; i < 12; ++i) {
        crowd.push_back(AddWalker(FromAngle(30.f * static_cast<float>(i)) * 6.f));
        world.Set(crowd.back(), SeparationComponent{1.1f});
    }
    // Five seconds at 2 units a second would cover 10 units, and the centre is 6 away: without
    // separation the twelve would end in one heap.
    Step(300);

    for (const Entity enemy : crowd) {
        EXPECT_LT(Length(PositionOf(enemy)), 2.5f);
        EXPECT_GT(world.Get<SeparationComponent>(enemy).minNeighborDistanceSqr, 0.8f * 0.8f);
        // An enemy that faces the centre looks against its own position, so the product is
        // negative; the slack is for those pushed about close to it.
        EXPECT_LE(Dot(world.Get<FacingComponent>(enemy).direction, PositionOf(enemy)), 0.1f);
    }
}

TEST_F(CrowdTest, NeighboursPushEachOtherAtFullStrengthAnywhereInTheLevel) {
    AddSystem<EnemySeparationSystem>();
    for (const Vec2& spot : {Vec2{0, 0}, Vec2{-128, 700}}) {
        // The pair is 0.9 apart, inside the radius of 1. The loner stands exactly 1 above the
        // right one, which is already out of reach.
        const Entity left = AddWalker(spot - Vec2{0.45f, 0});
        const Entity right = AddWalker(spot + Vec2{0.45f, 0});
        const Entity loner = AddWalker(spot + Vec2{0.45f, 1});
        for (const Entity enemy : {left, right, loner}) world.Set(enemy, SeparationComponent{1});
        Step();
        // The force has length one although the gap is nearly the whole radius: distance doesn't
        // weaken it.
        EXPECT_EQ(world.Get<SeparationComponent>(left).separationForce, Vec2(-1, 0));
        EXPECT_EQ(world.Get<SeparationComponent>(right).separationForce, Vec2(1, 0));
        EXPECT_EQ(world.Get<SeparationComponent>(loner).separationForce, Vec2());
    }
}

TEST_F(CrowdTest, FarEnemiesLeaveThePhysicsAndStragglersAreBroughtBackOrRemoved) {
    AddSystem<Rigidbody2DSimulationSystem>();
    AddSystem<EnemyDespawnSystem>();
    world.CreateWith(EnhancedWaveStateComponent{.zoomLevel = 20});
    const Entity near = AddWalker({20, 0});
    world.Get<Rigidbody2DComponent>(near).collider2D->SetEnabled(false);
    // Two plain walkers at 20 and 21 lie on either side of the limit for this zoom: the first
    // stays, the second is removed.
    const Entity stray = AddWalker({21, 0});
    const Entity straggler = AddWalker({31, 0});
    const Entity frozen = AddWalker({0, 40});
    const Entity flyer = AddWalker({0, -40});
    // A wave enemy is brought back instead of removed, unless it flies in a direction of its own,
    // as the flyer does.
    for (const Entity enemy : {straggler, flyer}) world.Add<WaveEnemyComponent>(enemy);
    world.Set(frozen, FreezingComponent{.timeRemaining = 1});
    world.Add<DirectionalMovementComponent>(flyer);
    for (int i = 0; i < 30; ++i) AddWalker({}); // More than one batch.
    Step(40);

    EXPECT_TRUE(world.Get<Rigidbody2DComponent>(near).collider2D->IsEnabled());
    EXPECT_FALSE(world.Get<Rigidbody2DComponent>(straggler).rigidbody2D->IsSimulated());
    EXPECT_TRUE(world.Get<Rigidbody2DComponent>(flyer).rigidbody2D->IsSimulated());
    for (const Entity enemy : {stray, flyer}) EXPECT_TRUE(world.Has<IsDestroyedComponent>(enemy));
    for (const Entity enemy : {near, straggler, frozen}) EXPECT_FALSE(world.Has<IsDestroyedComponent>(enemy));
    const auto teleports = Take<TeleportEnemyRequest>();
    ASSERT_EQ(teleports.size(), 1);
    EXPECT_EQ(teleports[0].enemyEntity, straggler);
}

// The next batch starts where the last one stopped, counted in the crowd as it was then: a crowd that shrinks in
// between doesn't make the pass jump ahead.
TEST_F(CrowdTest, TheDespawnPassGoesOnWhereItStoppedWhenTheCrowdShrinks) {
    GameplayConfig& config = Get<GameplayConfig>();
    // With no interval, a batch runs in each step: places 0, 1, 2 of the five, then 3, 4, 0.
    config.despawnBatchSize = 3;
    config.despawnCheckInterval = 0;
    AddSystem<EnemyDespawnSystem>();
    std::vector<Entity> crowd;
    for (int i = 0; i < 5; ++i) crowd.push_back(AddWalker({float(i), 1}));
    // The pass stamps whom it checks with the current time, so an equal stamp picks out the latest
    // batch alone.
    const auto checkedLast = [&] {
        std::vector<Entity> checked;
        for (const Entity enemy : crowd)
            if (world.Has<DespawnableComponent>(enemy) &&
                world.Get<DespawnableComponent>(enemy).lastCheckTime == world.Time())
                checked.push_back(enemy);
        return checked;
    };
    Step();
    const std::vector<Entity> first = checkedLast();
    Step();
    const std::vector<Entity> second = checkedLast();
    ASSERT_EQ(first.size(), 3);
    ASSERT_EQ(second.size(), 3);
    // The second batch wrapped round to the first place of the list, which both batches checked.
    const auto inFirst = [&](Entity enemy) { return std::ranges::count(first, enemy) > 0; };
    ASSERT_EQ(std::ranges::count_if(second, inFirst), 1);
    const Entity firstPlace = *std::ranges::find_if(second, inFirst);
    // The enemy taken out is from place 3 or 4, behind the point where the third batch begins.
    // That batch should cover places 1, 2, 3 of the four left; a running count of 6 wrapped by the
    // new size would start at 2 and come round to the first place.
    world.Add<IsDestroyedComponent>(*std::ranges::find_if(second, std::not_fn(inFirst)));

    Step();
    EXPECT_EQ(checkedLast().size(), 3);
    EXPECT_EQ(std::ranges::count(checkedLast(), firstPlace), 0) << "the third batch starts at the second place";
}

TEST_F(CrowdTest, PermafrostSpreadsFromFrozenEnemiesAndStacksOnlyWithItsRune) {
    AddSystem<SlowEffectSystem>();
    auto& rune = world.Set(hero, PhaseRuneComponent{.permafrostSlowRadius = 2, .permafrostSlowPercent = 0.3f});
    const Entity chilled = AddEnemy({});
    const Entity frozenAlone = AddEnemy({9, 0});
    world.Set(frozenAlone, FreezingComponent{.timeRemaining = 1});
    // Exactly at the radius of 2, which still counts as near.
    for (int i = 0; i < 5; ++i) world.Set(AddEnemy({2, 0}), FreezingComponent{.timeRemaining = 1});

    Step();
    EXPECT_FLOAT_EQ(world.Get<PermafrostSlowComponent>(chilled).slowFraction, 0.3f);
    EXPECT_FALSE(world.Has<PermafrostSlowComponent>(frozenAlone));

    rune.permafrostSlowStackingEnabled = true;
    Step();
    // Five times 0.3 would be 1.5; the sum is capped at 0.9.
    EXPECT_FLOAT_EQ(world.Get<PermafrostSlowComponent>(chilled).slowFraction, 0.9f);

    for (auto [enemy, freezing] : Filter<FreezingComponent>(world)) freezing.timeRemaining = 0;
    Step();
    // Once nobody nearby is frozen, the component itself goes, not just its value.
    EXPECT_FALSE(world.Has<PermafrostSlowComponent>(chilled));
}

TEST_F(CrowdTest, PushesAndSlowsWearOffAndADashEndsInAnAttack) {
    AddSystem<KnockbackSystem>();
    AddSystem<SlowEffectSystem>();
    AddSystem<SpeedUpSystem>();
    const Entity enemy = AddEnemy({});
    const auto& push = world.Set(enemy, KnockbackComponent{.force = {1, 0}, .timeRemaining = 0.1f, .isKnocking = true});
    const auto& dash = world.Set(enemy, SpeedUpComponent{.timer = 0.2f, .cooldown = 3, .duration = 0.5f});
    const auto& attack = world.Set(enemy, AttackComponent{.attackDuration = 2});
    world.Set(enemy, SlowEffectComponent{0.4f, 0.5f});

    Step();
    // The knocking flag lasts a single frame, while the force stays until its tenth of a second is
    // over.
    EXPECT_FALSE(push.isKnocking);
    EXPECT_EQ(push.force, Vec2(1, 0));
    // Now at 16 frames, about 0.27 seconds: past the push and the dash's timer of 0.2, but not
    // past the slow's 0.4.
    Step(15);
    EXPECT_EQ(push.force, Vec2());
    EXPECT_TRUE(dash.isActive);
    EXPECT_TRUE(world.Has<SlowEffectComponent>(enemy));
    EXPECT_EQ(attack.phase, AttackPhase::NotStarted);
    // Now at 46 frames, about 0.77 seconds: the dash ran from 0.2 to 0.7, and its end starts the
    // attack with the full duration on the timer.
    Step(30);
    EXPECT_FALSE(dash.isActive);
    EXPECT_FALSE(world.Has<SlowEffectComponent>(enemy));
    EXPECT_EQ(attack.phase, AttackPhase::Started);
    EXPECT_EQ(attack.animationTimer, 2);
}

} // namespace
} // namespace vg
