/*
 * Covers the shadow that a skill timer calls up: where it appears, how long it stays, what it
 * copies and when its clone goes. The summoning system creates the clone and keeps its time, and
 * the mimic system, which runs after it, copies the fighter's aim onto it. ShadowModeComponent on
 * the fighter holds the clone, so the tests find it there and read its ShadowComponent. The last
 * test swaps the spawner for one that records what the clone already has when its view is told of
 * it.
 */
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "combat/components/Gear.h"
#include "combat/components/Melee.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/abilities/Pvp_ShadowSystems.h"
#include "pvp/sim/PlainEntities.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

constexpr float Step = 1 / 60.f;

/// The shadow, called up on its timer at the fighter's back, on a plain fighter.
class ShadowTest : public ::testing::Test {
protected:
    ShadowTest() {
        match = world.CreateWith(Pvp_MatchComponent{});
        group.Add(summons);
        group.Add(mimic);
        // The skill timer starts at half a step, so the first update casts. The 5 s cooldown then
        // keeps a second cast away unless a test winds the timer down again.
        fighter = world.CreateWith(Pvp_TeamComponent{0, 0}, MovementComponent{{2, 3}}, GunDirectionComponent{},
                                   WeaponComponent{}, ShadowModeComponent{},
                                   ActiveSkillComponent{.available = true, .cooldown = 5, .timer = Step / 2});
        auto& ability = world.Set(fighter, HeroAbilityComponent{});
        ability.shadowEnabled = true;
        ability.shadowDuration = 2;
        ability.shadowDurationMult = 0.5f; // Counts as 1: a shadow never lasts less than its duration.
        ability.shadowOffsetX = -1.5f;
        ability.shadowBulletMultiplier = 0.6f;
    }
    const ShadowModeComponent& Mode() { return world.Get<ShadowModeComponent>(fighter); }

    World world{World::UnreadRequests::Keep};
    Scheduler scheduler;
    // Built from the scheduler, so it must stay declared after it: members are constructed in the
    // order of their declaration.
    Router router{scheduler};
    PlainEntities views{world};
    Pvp_ShadowSummonSystem summons{world, views, router};
    Pvp_ShadowMimicSystem mimic{world};
    SystemGroup group{world};
    Entity match;
    Entity fighter;
};

TEST_F(ShadowTest, AShadowTrailsItsFighterForItsTimeAndThenVanishesByTheRulesClock) {
    group.Update(Step);
    const Entity clone = Mode().shadowEntity;
    ASSERT_TRUE(clone);
    EXPECT_TRUE(Mode().isActive);
    EXPECT_FLOAT_EQ(Mode().bulletMultiplier, 0.6f);
    EXPECT_EQ(world.Get<Pvp_BulletOwnerComponent>(clone).owner, fighter);

    world.Get<MovementComponent>(fighter).direction = {0, 1};
    // A second is enough for the clone to glide from beside the fighter, where it came up at x = 2
    // - 1.5, to its place below at (2, 1.5).
    for (int i = 0; i < 60; ++i) group.Update(Step);
    const auto& shadow = world.Get<ShadowComponent>(clone);
    EXPECT_FLOAT_EQ(shadow.position.y, 3 - 1.5f) << "behind, as it walks up";
    EXPECT_NEAR(shadow.position.x, 2, 0.0001f);

    // With the 61 steps before, this makes 123, or 2.05 s, just past the duration of 2 s. The
    // clone is dead by then but stays for its vanishing, for which the next 61 steps leave about a
    // second.
    for (int i = 0; i < 62; ++i) group.Update(Step);
    EXPECT_FALSE(Mode().isActive) << "two seconds";
    EXPECT_TRUE(world.Has<IsDeadTagComponent>(clone));
    for (int i = 0; i < 61; ++i) group.Update(Step);
    // Passes if the entity is gone or is merely marked as destroyed. The order matters: the tag is
    // looked up only on an entity that is still alive.
    EXPECT_FALSE(world.IsAlive(clone) && !world.Has<IsDestroyedComponent>(clone)) << "gone once it has vanished";
}

// In the arena the shadow comes up on the side away from where the fighter walks, whatever its gun aims at.
TEST_F(ShadowTest, AShadowComesUpBehindTheWayItsFighterWalks) {
    struct Case {
        Vec2 walk;
        Vec2 aim;
        float cloneX;
    };
    world.Get<HeroAbilityComponent>(fighter).shadowFollowSpeed = 0; // It stays where it came up.
    // The sideways part of the walk alone picks the side: going left puts the clone at 2 + 1.5 =
    // 3.5, going right at 0.5. Standing still or walking straight up counts as going right, even
    // with the gun aimed left.
    for (const Case& c : {Case{{-1, 0.5f}, {1, 0}, 2 + 1.5f}, Case{{1, 0}, {-1, 0}, 2 - 1.5f},
                          Case{{0, 0}, {-1, 0}, 2 - 1.5f}, Case{{0, 1}, {-1, 0}, 2 - 1.5f}}) {
        SCOPED_TRACE(testing::Message() << c.walk.x << "," << c.walk.y << " aiming " << c.aim.x);
        // The old clone and the reference to it must both go before the next case, because a cast
        // while a shadow lives renews that shadow instead of bringing up a new one.
        if (const Entity out = Mode().shadowEntity) world.Destroy(out);
        world.Get<ShadowModeComponent>(fighter).shadowEntity = {};
        world.Get<MovementComponent>(fighter).direction = c.walk;
        world.Get<GunDirectionComponent>(fighter).direction = c.aim;
        world.Get<ActiveSkillComponent>(fighter).timer = Step / 2;
        group.Update(Step);
        const Entity clone = Mode().shadowEntity;
        ASSERT_TRUE(clone);
        const auto& shadow = world.Get<ShadowComponent>(clone);
        EXPECT_FLOAT_EQ(shadow.position.x, c.cloneX);
        EXPECT_FLOAT_EQ(shadow.position.y, 3);
    }
}

TEST_F(ShadowTest, ACastWhileTheShadowLivesMakesItLastAfreshAndNothingCountsOutsideARunningRound) {
    group.Update(Step);
    const Entity clone = Mode().shadowEntity;
    // Cut short by hand, so that a timer of 2 after the cast can only come from the renewal.
    world.Get<ShadowComponent>(clone).timer = 0.5f;
    world.Get<ActiveSkillComponent>(fighter).timer = Step / 2;
    group.Update(Step);
    EXPECT_EQ(Mode().shadowEntity, clone);
    EXPECT_FLOAT_EQ(world.Get<ShadowComponent>(clone).timer, 2);

    world.Get<Pvp_MatchComponent>(match).state = Pvp_MatchState::RoundEnded;
    // 300 steps are 5 s, more than twice the shadow's time, so a timer that ran on would have
    // ended it.
    for (int i = 0; i < 300; ++i) group.Update(Step);
    EXPECT_FLOAT_EQ(world.Get<ShadowComponent>(clone).timer, 2);
    EXPECT_TRUE(Mode().isActive);
}

/// Gives clones a view that notes what it finds when it is told that its entity is ready.
struct WatchedClones final : IEntitySpawner, IEntityView {
    explicit WatchedClones(World& world) : world(world) {}
    Entity SpawnEntity(std::string_view, Vec2) override {
        // The clone carries this object as its view and is remembered here, so that
        // OnViewInitialized can look up what the system has added to it by then.
        clone = world.CreateWith(EntityViewComponent{this});
        return clone;
    }
    void OnViewInitialized() override {
        // A clone told too early would have no owner component. Find then gives null and the owner
        // stays empty, so the test fails on its comparison.
        const auto* owner = world.Find<Pvp_BulletOwnerComponent>(clone);
        ownerAtStart = owner ? owner->owner : Entity{};
        timerAtStart = world.Get<ShadowComponent>(clone).timer;
    }
    void OnViewUpdated() override {}

    World& world;
    Entity clone;
    Entity ownerAtStart;
    float timerAtStart = 0;
};

TEST_F(ShadowTest, TheCloneIsToldOnceItHasItsOwnerAndTimeAndCopiesTheAimButNeverTheSwing) {
    WatchedClones watched{world};
    // These systems are driven directly and the fixture's group is never updated here, so its own
    // summoning system cannot answer the same cast.
    Pvp_ShadowSummonSystem watchedSummons{world, watched, router};
    Pvp_ShadowMimicSystem watchedMimic{world};
    // The direction has a length of 5 on purpose to show that the aim is copied as it is, without
    // being normalised.
    world.Get<GunDirectionComponent>(fighter) = {.direction = {3, 4}, .offset = {0.5f, 0.25f}};
    // The fighter is halfway through a swing, 0.2 of 0.4, so there is a swing to copy if the mimic
    // system did so.
    world.Set(fighter, MeleeAttackComponent{.swingProgress = 0.2f, .swingDuration = 0.4f});
    world.Commit();
    watchedSummons.OnUpdate(Step);
    // Without a group the test commits by hand between the two systems, so that the mimic system
    // works on a world that already has the clone.
    world.Commit();
    watchedMimic.OnUpdate(Step);

    ASSERT_EQ(Mode().shadowEntity, watched.clone);
    EXPECT_EQ(watched.ownerAtStart, fighter);
    EXPECT_FLOAT_EQ(watched.timerAtStart, 2) << "the duration, its multiplier counted as 1";
    const auto& aim = world.Get<GunDirectionComponent>(watched.clone);
    EXPECT_EQ(aim.direction, Vec2(3, 4));
    EXPECT_EQ(aim.offset, Vec2(0.5f, 0.25f));
    const auto& shadow = world.Get<ShadowComponent>(watched.clone);
    EXPECT_FALSE(shadow.isSwinging);
    EXPECT_FLOAT_EQ(shadow.swingDuration, 0);
}

} // namespace
} // namespace vg
