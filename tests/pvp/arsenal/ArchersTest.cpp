/*
 * Runs the archers' summoning, following and shooting systems together on a small world and checks
 * what comes out after whole updates. The fixture sets up a match with a fixed seed and one
 * fighter whose skill timer is nearly over, so the first update of each test makes the cast. The
 * tests then read the archers' components, the match's generator and the bullet requests. Random
 * results are checked against a copy of the generator taken before the update, so both the number
 * and the order of draws are part of what is held fixed.
 */
#include "base/math/PortableMath.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "combat/components/Stats.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/abilities/Pvp_ArcherSystems.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/sim/PlainEntities.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg {
namespace {

constexpr float Step = 1 / 60.f;
constexpr float MuzzleReach = 0.45f;

/// The archers, called up on their timer, walking with their fighter and shooting, on plain fighters.
class ArchersTest : public ::testing::Test {
protected:
    ArchersTest() {
        // The seed settles the ring's turn and each archer's place, so a new seed moves the
        // archers in every test here.
        match =
            world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(12), .arenaHalfWidth = 5, .arenaHalfHeight = 10});
        for (System* system : std::initializer_list<System*>{&summons, &follow, &attack}) group.Add(*system);
        // Half a step is left on the timer, so the first update passes it and casts. The cooldown
        // of 20 seconds is far longer than the 126 steps of the longest test, which keeps a second
        // band out of the counts.
        owner = world.CreateWith(Pvp_TeamComponent{0, 0}, MovementComponent{{0, 0}}, FireRateStatComponent{{1, 1}},
                                 ActiveSkillComponent{.available = true, .cooldown = 20, .timer = Step / 2});
        auto& ability = world.Set(owner, HeroAbilityComponent{});
        ability.elvenArchersEnabled = true;
        ability.elvenArchersCount = 3;
        ability.elvenArchersDuration = 2;
        ability.elvenArcherFollowRadius = 3;
        ability.elvenArcherFollowSpeedMult = 1;
        ability.elvenArcherFollowCheckInterval = 1;
        ability.elvenArcherFireRateMult = 2;
        ability.elvenArcherDamageMult = 0.5f;
        ability.elvenArcherRangeMult = 1;
    }
    // Collects the archers by their components at the moment of the call and leaves out those
    // tagged dead, so an empty result means that none is left alive.
    std::vector<Entity> Band() {
        std::vector<Entity> band;
        for (auto [archer, companion, ownership] :
             Filter<CompanionComponent, Pvp_BulletOwnerComponent>(world, Without<IsDeadTagComponent>))
            band.push_back(archer);
        return band;
    }
    Pvp_MatchComponent& State() { return world.Get<Pvp_MatchComponent>(match); }

    // Members are built in the order they are declared and destroyed in reverse. The world has to
    // stay above the systems, the views and the group that take it in their constructors, and the
    // scheduler above the router.
    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    Scheduler scheduler;
    Router router{scheduler};
    PlainEntities views{world};
    Pvp_ElvenArcherSummonSystem summons{world, views, router};
    Pvp_CompanionFollowSystem follow{world};
    Pvp_CompanionAttackSystem attack{world, gameplay, MuzzleReach};
    SystemGroup group{world};
    Entity match;
    Entity owner;
};

TEST_F(ArchersTest, ACastCallsUpTheBandOnARingAndDrawsForItsLooksAndPlaces) {
    // A copy, not a reference: it has to keep the state from before the update to be advanced by
    // hand.
    Pvp_SeededRng twin = State().rng;
    group.Update(Step);
    const std::vector<Entity> band = Band();
    ASSERT_EQ(band.size(), 3u);
    // Eleven draws: one look, one turn and three for each of three archers. One draw more or less
    // in the summoning would shift every later random result of the match.
    for (int draw = 0; draw < 1 + 1 + 3 * 3; ++draw) twin.NextUInt();
    EXPECT_EQ(State().rng.State(), twin.State()) << "the third's look, then the turn and each one's place and pause";
    for (const Entity archer : band) {
        const auto& companion = world.Get<CompanionComponent>(archer);
        EXPECT_EQ(companion.sectorCount, 3);
        EXPECT_LE(Length(companion.targetOffset), 3.0001f);
        EXPECT_GE(Length(companion.targetOffset), 1.4999f) << "half to full radius";
        EXPECT_EQ(world.Get<Pvp_BulletOwnerComponent>(archer).owner, owner);
    }
    // With the update above this makes 126 steps, or 2.1 seconds, a little past the 120 steps that
    // the archers live.
    for (int i = 0; i < 125; ++i) group.Update(Step);
    EXPECT_TRUE(Band().empty()) << "its two seconds are up";
}

// The ring's sums, in the rules' own units and order, so that a match places its archers alike everywhere.
TEST_F(ArchersTest, TheRingIsLaidOutInRadiansFromOneTurnForTheBand) {
    Pvp_SeededRng twin = State().rng;
    group.Update(Step);
    twin.NextFloat01(); // the third's look
    const float b = twin.NextFloat01();
    const float turn = (b + b) * 3.1415927f;
    // Each archer has a third of the circle, about 120 degrees, and strays at most a quarter of
    // that, 30 degrees, to either side. Neighbours therefore stay at least 60 degrees apart.
    const float d = 6.2831855f / 3;
    std::vector<Vec2> expected;
    for (int i = 0; i < 3; ++i) {
        const float u = twin.NextFloat01();
        const float v = twin.NextFloat01();
        twin.NextFloat01(); // its pause
        // Compared for exact equality below, so the grouping of the terms matters: a tidier form
        // of the same sum could round to another last bit.
        const float angle = (turn + d * static_cast<float>(i)) + (d * -0.25f + (d * 0.25f - d * -0.25f) * u);
        // A draw of 0 gives a radius of 1.5, a draw of 0.5 gives 2.25, and draws near 1 come close
        // to 3.
        const float radius = 3 * (v * 0.5f + 0.5f);
        expected.push_back({PortableMath::Cos(angle) * radius, PortableMath::Sin(angle) * radius});
    }
    for (const Entity archer : Band()) {
        const auto& companion = world.Get<CompanionComponent>(archer);
        EXPECT_EQ(companion.formationAngle, turn);
        // The archers are matched by their sector, since the order in which the filter yields them
        // need not be that of the draws.
        EXPECT_EQ(companion.targetOffset, expected.at(static_cast<std::size_t>(companion.sectorIndex)))
            << companion.sectorIndex;
    }
}

TEST_F(ArchersTest, AnArcherShootsTheNearestOpponentFromAReachAlongItsAimAtItsFightersRate) {
    // The nearer opponent is not the lead, so a choice by hero index would fail here. Halfway
    // between the two lies y = -1.5: the archer must stand above that line for this one to be the
    // closer.
    const Entity near = world.CreateWith(Pvp_TeamComponent{1, 1}, MovementComponent{{0, 6}});
    world.CreateWith(Pvp_TeamComponent{1, 0}, MovementComponent{{0, -9}});
    // Both values are changed before the first update, because that is when the cast reads them.
    world.Get<HeroAbilityComponent>(owner).elvenArchersCount = 1;
    world.Get<HeroAbilityComponent>(owner).elvenArchersDuration = 10;
    std::vector<int> shotSteps;
    for (int step = 1; step <= 70; ++step) {
        group.Update(Step);
        for (const Pvp_SpawnBulletRequest& shot : world.Consume<Pvp_SpawnBulletRequest>()) {
            shotSteps.push_back(step);
            const auto& archer = world.Get<CompanionComponent>(Band().front());
            EXPECT_NEAR(Distance(shot.position, archer.position), MuzzleReach, 0.0001f);
            // A dot product of 0.96 between unit vectors allows about 16 degrees off the straight
            // line.
            EXPECT_GT(Dot(Normalized(shot.direction),
                          Normalized(world.Get<MovementComponent>(near).worldPosition - archer.position)),
                      0.96f)
                << "toward the nearer, within the deviation";
            // The bonus is the multiplier less one: 0.5 - 1 = -0.5.
            EXPECT_FLOAT_EQ(shot.damageBonus, -0.5f);
            EXPECT_EQ(shot.owner, owner);
        }
    }
    // Guards the indexing below. At 30 steps a shot, three shots fit into 70 steps if the first
    // comes by step 10.
    ASSERT_GE(shotSteps.size(), 3u);
    EXPECT_EQ(shotSteps[1] - shotSteps[0], 30) << "twice its fighter's rate of one a second";
}

} // namespace
} // namespace vg
