/*
 * Publishes freeze requests and checks what the freezing system stores and publishes over steps of
 * 1/60 s. The fixture holds a match, an attacker whose stat and rune shape the freeze, and a
 * victim on the other team. Freeze only queues a request, so a test must step the group before it
 * looks for the component, the tick hits or the effects. The tests cover tick timing and cooldown,
 * a freeze with no damage share, and a round that has ended.
 */
#include "combat/components/Damage.h"
#include "combat/components/Fx.h"
#include "combat/components/Movement.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/statuses/Pvp_FreezingSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg {
namespace {

class FreezingTest : public ::testing::Test {
protected:
    FreezingTest() {
        match = world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(9)});
        group.Add(freezing);
        attacker = world.CreateWith(Pvp_TeamComponent{0, 0}, MovementComponent{{0, -5}},
                                    PhaseRuneComponent{.permafrostSlowRadius = 1.5f});
        // The share of the hit that each tick deals: 0.25 of a 40 hit is the 10 that TickSteps
        // expects.
        world.Set(attacker, FreezeStatComponent{{0.25f, 0.25f}});
        victim = world.CreateWith(Pvp_TeamComponent{1, 0}, MovementComponent{{0, 5}});
    }
    void Freeze(int hitDamage, float duration = 2) {
        Pvp_ApplyFreezeRequest request;
        request.targetEntity = victim;
        request.damageContext = DamageContext::Default(hitDamage);
        request.values = {.freezeDuration = duration, .cooldownDuration = 1, .brittleDamageMultiplier = 1.5f};
        request.attacker = attacker;
        world.Publish(request);
    }
    /// The steps on which a freeze tick landed, counted from 1.
    std::vector<int> TickSteps(int count) {
        // Steps are numbered afresh from 1 in each call, while killedOn keeps its entries from one
        // call to the next.
        std::vector<int> steps;
        for (int step = 1; step <= count; ++step) {
            group.Update(1 / 60.f);
            for (const auto& hit : world.Consume<BulletHitRequest>()) {
                EXPECT_TRUE(hit.damageContext.isFrozen);
                EXPECT_EQ(hit.damageContext.finalDamage, 10);
                steps.push_back(step);
            }
            if (!world.Consume<KillFxRequest>().empty()) killedOn.push_back(step);
        }
        return steps;
    }
    Pvp_MatchComponent& State() { return world.Get<Pvp_MatchComponent>(match); }

    // Members are built in the order declared, so the World and the config must stand before the
    // system and group that take them.
    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    Pvp_FreezingSystem freezing{world, gameplay};
    SystemGroup group{world};
    Entity match;
    Entity attacker;
    Entity victim;
    std::vector<int> killedOn;
};

TEST_F(FreezingTest, AFreezeTicksOnItsIntervalThenHoldsItsCooldownAndShowsThePermafrostMeanwhile) {
    Freeze(40);
    TickSteps(1);
    const auto fx = world.Consume<SpawnFxRequest>();
    ASSERT_EQ(fx.size(), 1u) << "the side against the victim has permafrost";
    EXPECT_EQ(fx.front().owner, victim);
    EXPECT_FLOAT_EQ(fx.front().radius, 1.5f);
    EXPECT_TRUE(world.Get<FreezingComponent>(victim).skipCurrentFrameBrittle) << "no brittle hit in its first step";

    // Had this replaced the first freeze, its ticks would be 0.25 x 400 = 100 and fail the check
    // for 10 in TickSteps.
    Freeze(400); // Frozen already: nothing.
    // 200 steps leave room for the freeze, about 120, and the 60 of its cooldown.
    EXPECT_EQ(TickSteps(200), (std::vector<int>{30, 60, 90, 120})) << "the remainder carries the ticks on time";
    EXPECT_EQ(killedOn, std::vector<int>{121}) << "single precision leaves a hair of the freeze after 120 steps";
    EXPECT_FALSE(world.Has<FreezingComponent>(victim)) << "a second of cooldown, and then free";
}

TEST_F(FreezingTest, WithoutAShareTheFreezeStillHoldsButDealsNothing) {
    world.Remove<FreezeStatComponent>(attacker);
    world.Set(attacker, PrimalRuneComponent{.elementalCritChance = 1});
    world.Set(attacker, CriticalHitDamageStatComponent{{2, 2}});
    // A copy of the generator, advanced by the expected draws: equal states afterwards show that
    // the system drew just as often.
    Pvp_SeededRng twin = State().rng;
    Freeze(40);
    group.Update(1 / 60.f);
    twin.NextUInt();
    EXPECT_EQ(State().rng.State(), twin.State()) << "the crit is rolled all the same";
    EXPECT_TRUE(world.Has<FreezingComponent>(victim));
    for (int i = 0; i < 200; ++i) group.Update(1 / 60.f);
    EXPECT_TRUE(world.Consume<BulletHitRequest>().empty());
}

TEST_F(FreezingTest, OutsideARunningRoundRequestsAreDroppedAndNoTimerMoves) {
    Freeze(40);
    TickSteps(1);
    State().state = Pvp_MatchState::RoundEnded;
    // Compared for exact equality below, so not even one step may be taken off.
    const float left = world.Get<FreezingComponent>(victim).timeRemaining;
    TickSteps(100);
    EXPECT_EQ(world.Get<FreezingComponent>(victim).timeRemaining, left);
    // The round is still over here, so removing a dead victim's freeze can't depend on a running
    // one.
    world.Add<IsDeadTagComponent>(victim);
    TickSteps(1);
    EXPECT_FALSE(world.Has<FreezingComponent>(victim));
    EXPECT_TRUE(killedOn.empty()) << "a death takes the freeze without a word to the effect";
}

} // namespace
} // namespace vg
