/*
 * Follows poison from the request that applies it to the hits its ticks land, along with its
 * spread to teammates and the strike that applies it on a timer. Poison publishes a request, Steps
 * runs the system and lists each landed tick with its step number, and Pending shows the ticks
 * still to come. The step counter runs on through a whole test, so expected steps are counted from
 * its start. With a poison stat of 0.5, a tick is half of the hit that caused it.
 */
#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Fx.h"
#include "combat/components/Gear.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/statuses/Pvp_PoisonSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg {
namespace {

constexpr float Step = 1 / 60.f;

class PoisonTest : public ::testing::Test {
protected:
    PoisonTest() {
        match = world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(5)});
        group.Add(poison);
        attacker = Fighter(0, 0, {0, -5});
        world.Set(attacker, PoisonStatComponent{{0.5f, 0.5f}});
        world.Set(attacker, FireRateStatComponent{{1, 1}});
    }
    // Carries a WeakenedComponent from the start, since the contagion test reads the poison's
    // weakening from it.
    Entity Fighter(int team, int heroIndex, Vec2 position) {
        return world.CreateWith(Pvp_TeamComponent{team, heroIndex}, MovementComponent{position}, WeakenedComponent{});
    }
    void Poison(Entity target, int hitDamage,
                PoisonValues values = {.fireRateMultiplier = 2, .poisonDurationMultiplier = 1}) {
        Pvp_ApplyPoisonRequest request;
        request.targetEntity = target;
        request.damageContext = DamageContext::Default(hitDamage);
        request.values = values;
        request.attacker = attacker;
        world.Publish(request);
    }
    // A landed tick; comparing whole lists of these checks the time, the target, the damage and
    // that nothing else landed.
    struct Landed {
        int step;
        Entity target;
        int damage;
        bool operator==(const Landed&) const = default;
    };
    std::vector<Landed> Steps(int count) {
        std::vector<Landed> landed;
        for (int i = 0; i < count; ++i) {
            group.Update(Step);
            ++step;
            // Consuming the hits in each step ties them to that step and leaves none over for the
            // next call.
            for (const auto& hit : world.Consume<BulletHitRequest>()) {
                EXPECT_TRUE(hit.damageContext.isPoisoned);
                landed.push_back({step, hit.targetEntity, hit.damageContext.finalDamage});
            }
        }
        return landed;
    }
    std::vector<int> Pending(Entity target) {
        std::vector<int> damage;
        for (const auto& tick : world.Get<PoisonComponent>(target).ticks) damage.push_back(tick.damage);
        return damage;
    }
    Pvp_MatchComponent& State() { return world.Get<Pvp_MatchComponent>(match); }

    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    Pvp_PoisonSystem poison{world, gameplay};
    SystemGroup group{world};
    Entity match;
    Entity attacker;
    int step = 0;
};

TEST_F(PoisonTest, TheDurationGivesTheTicksAndThePhaseRuneMakesThemGrow) {
    struct Case {
        float duration;
        float growth;
        std::vector<int> ticks;
    };
    // A duration multiplier of 1 gives ten ticks and 1.5 gives fifteen, while 0.05 comes to half a
    // tick and still yields one. Growth adds a share of the first tick each time: with 0.1, tick
    // number i, counted from 0, deals 10 * (1 + 0.1 * i), from 10 up to 19.
    for (const Case& c : {Case{1, 0, std::vector<int>(10, 10)}, Case{1.5f, 0, std::vector<int>(15, 10)},
                          Case{0.05f, 0, {10}}, Case{1, 0.1f, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}}}) {
        const Entity victim = Fighter(1, 0, {0, 5});
        world.Set(attacker, PhaseRuneComponent{.poisonTickDamageStepBonus = c.growth});
        Poison(victim, 20, {.fireRateMultiplier = 2, .poisonDurationMultiplier = c.duration});
        // One step applies the poison but lands no tick yet, so Pending still sees the whole list.
        Steps(1);
        EXPECT_EQ(Pending(victim), c.ticks) << c.duration << " " << c.growth;
        world.Destroy(victim);
    }
    // 1000000 * (1 + 1000 * 127) is about 1.27e11, far beyond an int, so the result must stop at
    // the largest int instead of overflowing.
    EXPECT_EQ(Pvp_PoisonSystem::EscalatedTick(1000000, 1000, 127), std::numeric_limits<int>::max());
}

TEST_F(PoisonTest, ATickAStepAtTheAttackersRateAndALaterPoisonMergesAndMayEndContagion) {
    const Entity victim = Fighter(1, 0, {0, 5});
    // The multiplier of 0.2 gives two ticks of 10. At a rate of 1 * 2 a second they are 30 steps
    // apart, so a poison applied in step 1 first ticks in step 31.
    Poison(victim, 20, {.fireRateMultiplier = 2, .contagionEnabled = true, .poisonDurationMultiplier = 0.2f});
    EXPECT_TRUE(Steps(1).empty());
    world.Get<FireRateStatComponent>(attacker).effective = 4; // Too late for the poison that has landed.
    EXPECT_EQ(Steps(30), (std::vector<Landed>{{31, victim, 10}}));
    // One tick of 10 is left, and the new poison brings two of 40 * 0.5 = 20. They are added place
    // by place from the next tick on: 10 + 20 = 30, then 20.
    Poison(victim, 40, {.fireRateMultiplier = 1, .poisonDurationMultiplier = 0.2f});
    // The next tick was due at 61: the merge keeps that countdown, and the new rate (now 4) follows it. A quarter of
    // a second is a hair over 15 steps of 1/60 in floats, and the overshoot is dropped.
    EXPECT_EQ(Steps(30), (std::vector<Landed>{{61, victim, 30}}));
    // The later poison's values replace the earlier ones, so one without contagion also ends the
    // contagion already running.
    EXPECT_FALSE(world.Get<PoisonComponent>(victim).values.contagionEnabled);
    EXPECT_EQ(Steps(20), (std::vector<Landed>{{77, victim, 20}}));
    EXPECT_FALSE(world.Has<PoisonComponent>(victim));
}

TEST_F(PoisonTest, NoPoisonWithoutTicksButTheCritDrawStays) {
    const Entity victim = Fighter(1, 0, {0, 5});
    world.Set(attacker, PrimalRuneComponent{.elementalCritChance = 0.5f});
    world.Set(attacker, CriticalHitDamageStatComponent{{2, 2}});
    // One request has no duration and the other no rate, so neither can tick. The crit draw must
    // still come before they are dropped: skipping it would shift each later draw from the match's
    // generator.
    Poison(victim, 20, {.fireRateMultiplier = 2, .poisonDurationMultiplier = 0});
    Poison(victim, 20, {.fireRateMultiplier = 0, .poisonDurationMultiplier = 1});
    Pvp_SeededRng twin = State().rng;
    Steps(1);
    twin.NextUInt();
    twin.NextUInt();
    EXPECT_EQ(State().rng.State(), twin.State()) << "one crit draw each";
    EXPECT_FALSE(world.Has<PoisonComponent>(victim));
}

TEST_F(PoisonTest, ContagionPassesTenEqualTicksToNearTeammatesWhoAreThenImmune) {
    world.Set(attacker, PhaseRuneComponent{.poisonTickDamageStepBonus = 0.5f});
    world.Set(attacker, CoreRuneComponent{.poisonWeakenDamageReduction = 0.15f});
    const Entity victim = Fighter(1, 0, {0, 5});
    // Exactly 2 away still catches the poison, while 2.01 does not. The reviving fighter is well
    // within reach at 1, so it is the tag that spares it.
    const Entity atEdge = Fighter(1, 1, {2, 5});
    const Entity outside = Fighter(1, 2, {-2.01f, 5});
    const Entity reviving = Fighter(1, 3, {1, 5});
    world.Add<Pvp_RevivingTagComponent>(reviving);
    Poison(victim, 20, {.fireRateMultiplier = 2, .contagionEnabled = true, .poisonDurationMultiplier = 1});
    Steps(1);
    EXPECT_FLOAT_EQ(world.Get<WeakenedComponent>(victim).poisonDamageReduction, 0.15f);
    // Eleven steps in, the source has not ticked yet, as its first tick is due in step 31. Its
    // next tick is therefore still 10, and that is the value passed on. Growth of 0.5 would have
    // made a fresh poison run 10, 15, 20.
    Steps(10);
    ASSERT_TRUE(world.Has<PoisonComponent>(atEdge));
    EXPECT_EQ(Pending(atEdge), std::vector<int>(10, 10)) << "ten of the source's next tick, none grown";
    EXPECT_TRUE(world.Get<PoisonComponent>(atEdge).values.contagionEnabled);
    EXPECT_TRUE(world.Has<PoisonContagionCooldownComponent>(atEdge));
    EXPECT_FLOAT_EQ(world.Get<WeakenedComponent>(atEdge).poisonDamageReduction, 0.15f)
        << "the opposing lead's rune weakens the one who caught it";
    EXPECT_FALSE(world.Has<PoisonComponent>(outside));
    EXPECT_FALSE(world.Has<PoisonComponent>(reviving));
}

TEST_F(PoisonTest, TheVenomStrikeWaitsItsIntervalThenPoisonsADrawnOpponentOrAllAroundIt) {
    world.Set(attacker, DamageStatComponent{40, 40});
    world.Set(attacker, PhaseRuneComponent{.poisonStrikeTimerInterval = 0.5f, .poisonStrikeTimer = 0.5f});
    const Entity near = Fighter(1, 0, {0, 5});
    const Entity far = Fighter(1, 1, {0, 9});
    // Stands on the same spot as near, so distance cannot be what keeps it from being poisoned.
    const Entity reviving = Fighter(1, 2, {0, 5});
    world.Add<Pvp_RevivingTagComponent>(reviving);
    Pvp_SeededRng twin = State().rng;
    // The interval of 0.5 s is 30 steps: 29 of them must pass without a draw, and the strike comes
    // in the thirtieth.
    Steps(29);
    EXPECT_EQ(State().rng.State(), twin.State()) << "nothing drawn before the interval is up";
    EXPECT_EQ(Steps(1), std::vector<Landed>{});
    twin.NextUInt();
    EXPECT_EQ(State().rng.State(), twin.State()) << "one draw for the target";
    const auto struck = Steps(1);
    ASSERT_EQ(struck.size(), 1u) << "its first tick in the step after";
    EXPECT_TRUE(struck[0].target == near || struck[0].target == far);
    EXPECT_EQ(struck[0].damage, 20);
    EXPECT_TRUE(world.Consume<ShowFxRequest>().empty()) << "no area, no effect";

    // The two opponents stand 4 apart, so a radius of 10 reaches both, whichever of them is drawn.
    world.Get<PhaseRuneComponent>(attacker).poisonStrikeAreaRadius = 10;
    Steps(30);
    EXPECT_TRUE(world.Has<PoisonComponent>(near) && world.Has<PoisonComponent>(far));
    EXPECT_FALSE(world.Has<PoisonComponent>(reviving));
    const auto shown = world.Consume<ShowFxRequest>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].fxId, Pvp_PoisonSystem::PoisonAreaFxId);
    EXPECT_FLOAT_EQ(shown[0].scale, 4);
}

TEST_F(PoisonTest, OutsideARunningRoundRequestsDropAndTheVenomWaitsButImmunityRunsOut) {
    const Entity victim = Fighter(1, 0, {0, 5});
    world.Set(victim, PoisonContagionCooldownComponent{1, Step, 60});
    world.Set(attacker, DamageStatComponent{40, 40});
    // At 0.01 the timer is shorter than one step, so in a running round the strike would come at
    // once.
    world.Set(attacker, PhaseRuneComponent{.poisonStrikeTimerInterval = 0.5f, .poisonStrikeTimer = 0.01f});
    State().state = Pvp_MatchState::RoundEnded;
    Poison(victim, 20);
    Steps(2);
    EXPECT_FALSE(world.Has<PoisonComponent>(victim));
    EXPECT_FALSE(world.Has<PoisonContagionCooldownComponent>(victim));
    EXPECT_FLOAT_EQ(world.Get<PhaseRuneComponent>(attacker).poisonStrikeTimer, 0.01f);
    // The request is taken in the ended round rather than left waiting, so it cannot poison anyone
    // when the next round starts.
    EXPECT_TRUE(world.Consume<Pvp_ApplyPoisonRequest>().empty()) << "dropped for good";
}

} // namespace
} // namespace vg
