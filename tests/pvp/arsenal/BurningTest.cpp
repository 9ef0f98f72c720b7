/*
 * Drives the burning system step by step and checks when burn ticks land, how hard they hit and
 * when a burn is refused, merged, spread or ended. A test publishes burn requests, and the fixture
 * then updates the group and collects the hits that come out, with the step of each. The
 * attacker's stats and runes are read from its components, so a test changes the outcome by
 * setting those. Where chance is involved, a copy of the match's generator shows how many draws
 * were made.
 */
#include "combat/components/Damage.h"
#include "combat/components/Fx.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/statuses/Pvp_BurningSystem.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace vg {
namespace {

constexpr float Step = 1 / 60.f;

class BurningTest : public ::testing::Test {
protected:
    BurningTest() {
        match = world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(5)});
        group.Add(burning);
        // The attacker is hero 0 of its team, the lead, whose runes the wildfire test relies on.
        attacker = Fighter(0, 0, {0, -5});
        // Half of a hit's damage goes into each tick, so a hit of 40 burns for 20 at a time.
        world.Set(attacker, BurningStatComponent{{0.5f, 0.5f}});
        world.Set(attacker, FireRateStatComponent{{1, 1}});
    }
    Entity Fighter(int team, int heroIndex, Vec2 position) {
        return world.CreateWith(Pvp_TeamComponent{team, heroIndex}, MovementComponent{position});
    }
    // Only queues the request. Nothing burns until the next update, which is why the tests call
    // Steps(1) before they look. With the default multiplier of 2 and the attacker's rate of 1 a
    // burn ticks twice a second, every 30 steps.
    void Burn(Entity target, int hitDamage, BurningValues values = {.fireRateMultiplier = 2}) {
        Pvp_ApplyBurnRequest request;
        request.targetEntity = target;
        request.damageContext = DamageContext::Default(hitDamage);
        request.values = values;
        request.attacker = attacker;
        world.Publish(request);
    }
    /// The burn damage that lands on each target, step by step.
    std::vector<std::pair<int, int>> Steps(int count) {
        // Step numbers begin at 1 again in every call, so a burn that runs across two calls shows
        // its ticks relative to the later one.
        std::vector<std::pair<int, int>> landed;
        for (int step = 1; step <= count; ++step) {
            group.Update(Step);
            // Emptied after each update, so that a hit is booked to the step that made it.
            for (const auto& hit : world.Consume<BulletHitRequest>()) {
                EXPECT_TRUE(hit.damageContext.isBurning);
                landed.emplace_back(step, hit.damageContext.finalDamage);
                // Never cleared between calls: it holds the targets of the whole test in the order
                // they were hit.
                targets.push_back(hit.targetEntity);
            }
        }
        return landed;
    }
    Pvp_MatchComponent& State() { return world.Get<Pvp_MatchComponent>(match); }

    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    Pvp_BurningSystem burning{world, gameplay};
    SystemGroup group{world};
    Entity match;
    Entity attacker;
    std::vector<Entity> targets;
};

TEST_F(BurningTest, TicksEscalateAndSaturate) {
    struct Case {
        int base;
        float escalation;
        int tick;
        int damage;
    };
    // The damage grows by the escalation at each tick: 10 * 1.5 * 1.5 = 22.5 comes out as 23, and
    // 33.75 as 34. In the last case 1000 * 101^127 is far beyond an int, and the result has to
    // stop at the largest one instead of wrapping round.
    for (const Case& c : {Case{10, 0, 3, 10}, Case{10, 0.5f, 0, 10}, Case{10, 0.5f, 1, 15}, Case{10, 0.5f, 2, 23},
                          Case{10, 0.5f, 3, 34}, Case{1000, 100, 127, std::numeric_limits<int>::max()}})
        EXPECT_EQ(Pvp_BurningSystem::CalculateBurnTickDamage(c.base, c.escalation, c.tick), c.damage)
            << c.base << " " << c.escalation << " " << c.tick;
}

TEST_F(BurningTest, ABurnTicksAtTheAttackersRateFromTheStepAfterItLandsAndMergesWithTheNext) {
    const Entity victim = Fighter(1, 0, {0, 5});
    Burn(victim, 40);
    const Pvp_SeededRng twin = State().rng;
    EXPECT_TRUE(Steps(1).empty());
    EXPECT_EQ(State().rng.State(), twin.State()) << "no rune, no crit draw";
    world.Get<FireRateStatComponent>(attacker).effective = 2; // Too late: the rate was taken as the burn landed.
    // The burn landed in the step before this call, so its first tick comes exactly 30 steps
    // later. Had the new rate of 2 been taken, the ticks would be about 15 steps apart.
    EXPECT_EQ(Steps(60), (std::vector<std::pair<int, int>>{{30, 20}, {60, 20}}));
    // Two of the first burn's three ticks are spent, so one of 20 is pending. The merge makes it
    // 20 + 10 = 30 and leaves two of 10 behind it.
    Burn(victim, 20); // Three ticks of 10: the first lands on the one pending, and the next burn's rate holds.
    // A quarter of a second is a hair over 15 steps of 1/60 in floats, and the overshoot is dropped.
    EXPECT_EQ(Steps(70), (std::vector<std::pair<int, int>>{{30, 30}, {46, 10}, {62, 10}}))
        << "the countdown under way ran on, untouched";
    EXPECT_FALSE(world.Has<BurningComponent>(victim));
}

// The look flashes at every burn, and a ring that is full takes no more ticks: it tells them by their count.
TEST_F(BurningTest, EveryBurnIsCountedThoughAFullRingTakesNoMoreTicksAndATickIsNot) {
    const Entity victim = Fighter(1, 0, {0, 5});
    // A burn has three ticks before any extra, so asking for this many more is sure to overfill
    // the ring.
    const BurningValues full{.fireRateMultiplier = 2, .extraBurnTicks = MaxPendingTicks};
    const auto counts = [&] {
        const auto& burn = world.Get<BurningComponent>(victim);
        return std::pair(std::ssize(burn.ticks), burn.applications);
    };
    Burn(victim, 40, full);
    Steps(1);
    EXPECT_EQ(counts(), std::pair(std::ptrdiff_t{MaxPendingTicks}, 1));
    Burn(victim, 40, full);
    Steps(1);
    EXPECT_EQ(counts(), std::pair(std::ptrdiff_t{MaxPendingTicks}, 2));
    // One step went by in the second update above, and 29 more complete the 30 to the first tick.
    // It frees one place in the ring and leaves the count of burns alone.
    EXPECT_EQ(Steps(29).size(), 1u);
    EXPECT_EQ(counts(), std::pair(std::ptrdiff_t{MaxPendingTicks - 1}, 2));
}

TEST_F(BurningTest, NoBurnWithoutAShareOrARateButTheCritDrawStays) {
    const Entity victim = Fighter(1, 0, {0, 5});
    world.Set(attacker, PrimalRuneComponent{.elementalCritChance = 0.5f});
    world.Set(attacker, CriticalHitDamageStatComponent{{2, 2}});
    Burn(victim, 1); // Half of 1 rounds up to a tick of 1.
    // A rate of 0 gives no burn, yet the crit is rolled before that is found out, so this request
    // still costs a draw.
    Burn(victim, 10, {.fireRateMultiplier = 0});
    // Copied after the requests are published but before the update, which is where the draws
    // happen.
    Pvp_SeededRng twin = State().rng;
    Steps(1);
    twin.NextUInt();
    twin.NextUInt();
    EXPECT_EQ(State().rng.State(), twin.State()) << "one crit draw each";
    EXPECT_TRUE(world.Has<BurningComponent>(victim));
    // Without the share the request is dropped before the roll, so the generator must stand still.
    world.Remove<BurningStatComponent>(attacker);
    Burn(victim, 100);
    twin = State().rng;
    Steps(1);
    EXPECT_EQ(State().rng.State(), twin.State()) << "no share: nothing to roll for";
}

TEST_F(BurningTest, TheOpposingLeadsWildfireScorchesAndSpreadsToTheVictimsTeammatesWithinItsRadius) {
    world.Set(attacker, PhaseRuneComponent{.wildfireAreaRadius = 2});
    const Entity victim = Fighter(1, 0, {0, 5});
    // Exactly 2 away from the victim, so the radius includes its edge. The next fighter, at 2.01,
    // is just beyond it.
    const Entity atEdge = Fighter(1, 1, {2, 5});
    const Entity outside = Fighter(1, 2, {-2.01f, 5});
    Burn(victim, 40, {.fireRateMultiplier = 2, .contagionEnabled = true});
    // One step to land the burn and 30 to its first tick, so exactly one tick falls within the
    // run.
    Steps(31);
    EXPECT_EQ(targets, (std::vector<Entity>{victim, atEdge})) << "the tick, then its copy on the one at the edge";
    ASSERT_TRUE(world.Has<BurningComponent>(atEdge)) << "caught on the first contagion attempt";
    EXPECT_TRUE(world.Has<BurningContagionCooldownComponent>(atEdge));
    EXPECT_FALSE(world.Has<BurningComponent>(outside));
    const auto rings = world.Consume<ShowFxRequest>();
    ASSERT_EQ(rings.size(), 1u) << "one ring for the one tick";
    EXPECT_EQ(rings[0].fxId, Pvp_BurningSystem::WildfireFxId);
    EXPECT_EQ(rings[0].scale, 1.25f) << "five eighths of its reach";
}

TEST_F(BurningTest, OutsideARunningRoundRequestsAreDroppedAndTheDeadStopBurning) {
    const Entity victim = Fighter(1, 0, {0, 5});
    Burn(victim, 40);
    Steps(1);
    world.Add<IsDeadTagComponent>(victim);
    State().state = Pvp_MatchState::RoundEnded;
    Burn(victim, 40);
    Steps(1);
    EXPECT_FALSE(world.Has<BurningComponent>(victim));
    // Unread requests are kept in this world, so an empty queue shows that the system took the
    // request and threw it away.
    EXPECT_TRUE(world.Consume<Pvp_ApplyBurnRequest>().empty());
    // The tag comes off so that death cannot be what refuses the next burn: only the stopped round
    // is left to do it.
    world.Remove<IsDeadTagComponent>(victim);
    Burn(victim, 40);
    Steps(60);
    EXPECT_FALSE(world.Has<BurningComponent>(victim)) << "a request in a stopped round is gone for good";
}

} // namespace
} // namespace vg
