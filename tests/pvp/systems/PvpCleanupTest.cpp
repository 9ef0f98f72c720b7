/*
 * Runs the two cleanup systems on a bare world and checks in which step an entity leaves it. A
 * bullet whose owner is dead or missing is gone by the end of the same step, while a timed life
 * that runs out is only marked, and goes in the step after. The match entity matters to both the
 * setup and the first test, since the state of its round decides whether owned things may stay.
 */
#include "combat/components/Lifecycle.h"
#include "engine/ecs/SystemGroup.h"
#include "engine/ecs/World.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/systems/Pvp_CleanupSystem.h"
#include "pvp/systems/Pvp_OwnerCleanupSystem.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

/// The end of a step: what a fighter owns goes with it, timed lives run out, and the destroyed are let go in batches.
class PvpCleanupTest : public testing::Test {
protected:
    static constexpr float Dt = 1.f / 60;

    PvpCleanupTest() {
        systems.Add(owners, SystemPhase::Cleanup);
        systems.Add(cleanup, SystemPhase::Cleanup);
        matchEntity = world.CreateWith(Pvp_MatchComponent{});
    }

    Entity Bullet(Entity owner) { return world.CreateWith(Pvp_BulletOwnerComponent{owner, 0}); }
    void Step() {
        systems.Update(Dt);
        systems.LateUpdate(Dt);
    }
    int Marked() { return Filter<IsDestroyedComponent>{world}.Count(); }

    // Declared before the systems and the group that are built on it, so that it is made first and
    // destroyed last.
    World world{World::UnreadRequests::Keep};
    Pvp_OwnerCleanupSystem owners{world};
    Pvp_CleanupSystem cleanup{world};
    SystemGroup systems{world};
    Entity matchEntity;
};

TEST_F(PvpCleanupTest, ABulletGoesInTheStepItsOwnerDiesAndStaysWhileItsOwnerRevives) {
    const Entity dying = world.CreateWith(Pvp_TeamComponent{0, 0, true});
    // Reviving is a tag of its own, without the dead tag, and that is why this owner's bullet
    // stays.
    const Entity reviving = world.CreateWith(Pvp_TeamComponent{1, 0, true}, Pvp_RevivingTagComponent{});
    const Entity lost = Bullet(dying);
    const Entity kept = Bullet(reviving);
    // An owner that is no entity counts as lost from the start, so this one goes in the first
    // step.
    const Entity orphan = Bullet(Entity{});
    Step();
    EXPECT_TRUE(world.IsAlive(lost));
    EXPECT_FALSE(world.IsAlive(orphan));

    world.Add<IsDeadTagComponent>(dying);
    Step();
    EXPECT_FALSE(world.IsAlive(lost));
    EXPECT_TRUE(world.IsAlive(kept));

    // Once the round is over, everything owned goes, whoever owns it.
    world.Get<Pvp_MatchComponent>(matchEntity).state = Pvp_MatchState::RoundEnded;
    Step();
    EXPECT_FALSE(world.IsAlive(kept));
}

TEST_F(PvpCleanupTest, ATimedLifeEndsOneStepAfterItRunsOutAndADeadOnesClockStands) {
    // One and a half steps: the first leaves 0.5 Dt, and the second would reach -0.5 Dt but stops
    // at exactly 0, which is checked below.
    const Entity timed = world.CreateWith(TimedDeathComponent{1.5f * Dt});
    const Entity dead = world.CreateWith(TimedDeathComponent{Dt}, IsDeadTagComponent{});
    Step();
    EXPECT_TRUE(world.IsAlive(timed));
    Step();
    EXPECT_TRUE(world.IsAlive(timed)) << "marked in this pass, let go in the next";
    EXPECT_EQ(world.Get<TimedDeathComponent>(timed).countdown, 0);
    Step();
    EXPECT_FALSE(world.IsAlive(timed));
    EXPECT_EQ(world.Get<TimedDeathComponent>(dead).countdown, Dt);
}

TEST_F(PvpCleanupTest, APassLetsGoOfFiveHundredAndLeavesTheRestMarked) {
    // One full batch of 500 and a rest of 100, so that the limit shows after the first pass.
    for (int i = 0; i < 600; ++i) world.CreateWith(IsDestroyedComponent{});
    Step();
    EXPECT_EQ(Marked(), 100);
    Step();
    EXPECT_EQ(Marked(), 0);
    EXPECT_EQ(world.EntityCount(), 1) << "only the match is left";
}

} // namespace
} // namespace vg
