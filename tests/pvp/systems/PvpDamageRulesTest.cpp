/*
 * Sends hits and heals through the damage systems of a match and reads the outcome from health,
 * tags, events and the random generator. A test publishes a request, and Step then runs
 * amplification, mitigation, revival, health and round flow in that order, all on one world.
 * Health is kept as a share of the maximum, so with the usual 100 points one point is 0.01. Events
 * can be read one step after the hit that caused them, which is why some tests take an extra step
 * before they look.
 */
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "combat/components/Damage.h"
#include "combat/components/Debuffs.h"
#include "combat/components/Gear.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Runes.h"
#include "combat/components/Stacks.h"
#include "combat/components/Stats.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "engine/ecs/World.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/components/Messages.h"
#include "pvp/systems/Pvp_DamageAmplifySystem.h"
#include "pvp/systems/Pvp_DamageMitigationSystem.h"
#include "pvp/systems/Pvp_HealthSystem.h"
#include "pvp/systems/Pvp_RevivalSystem.h"
#include "pvp/systems/Pvp_RoundFlowSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vg {
namespace {

/// The road of a hit through one step, on a world with two fighters a side and no views.
class PvpDamageRulesTest : public testing::Test {
protected:
    static constexpr float Dt = 1.f / 60;

    PvpDamageRulesTest() {
        // The order is part of what is tested: bonuses come before reductions, a revival can step
        // in before a death is settled, and the round is judged last.
        for (System* system : std::initializer_list<System*>{&amplify, &mitigation, &revival, &health, &rounds})
            systems.Add(*system);
        // At 3600 ticks the time limit is far beyond the 200 or so steps of the longest test, so
        // no round ends on time unless a test sets the ticks itself.
        matchEntity = world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(1), .roundDurationTicks = 3600});
    }

    // The fighter starts at full health, with no revivals granted by the test, and stands at
    // (team, slot), so no two share a place.
    Entity AddFighter(int team, int slot, int maxHealth = 100) {
        return world.CreateWith(Pvp_TeamComponent{team, slot, slot == 0}, HealthStatComponent{1, maxHealth, maxHealth},
                                MovementComponent{{static_cast<float>(team), static_cast<float>(slot)}},
                                Pvp_ReviveStateComponent{}, RevivalComponent{});
    }
    // Without `from` the hit has no attacker, and so no attacker's bonuses.
    void Hit(Entity target, int damage, Entity from = {}) {
        world.Publish(BulletHitRequest{DamageContext::Default(damage), target, from});
    }
    void Step(int steps = 1) {
        for (int step = 0; step < steps; ++step) {
            systems.Update(Dt);
            systems.LateUpdate(Dt);
            // No PvpMatch runs here to count the ticks, so the step does it, after both updates.
            ++Match().tick;
        }
    }
    Pvp_MatchComponent& Match() { return world.Get<Pvp_MatchComponent>(matchEntity); }
    float HealthOf(Entity fighter) { return world.Get<HealthStatComponent>(fighter).current; }

    Scheduler scheduler;
    Router router{scheduler};
    GameplayConfig gameplay;
    World world{World::UnreadRequests::Keep};
    Pvp_DamageAmplifySystem amplify{world};
    Pvp_DamageMitigationSystem mitigation{world, gameplay, 1, router};
    Pvp_RevivalSystem revival{world};
    Pvp_HealthSystem health{world, 1, router};
    Pvp_RoundFlowSystem rounds{world};
    SystemGroup systems{world};
    Entity matchEntity;
};

TEST_F(PvpDamageRulesTest, DodgeIsCappedAndDrawsOncePerHitThatReachesIt) {
    const Entity nimble = AddFighter(1, 0);
    const Entity clumsy = AddFighter(1, 1);
    AddFighter(0, 0);
    // One chance lies above the cap of 0.8 and the other below zero, to test both ends.
    world.Set(nimble, DodgeStatComponent{{0, 1.5f}});
    world.Set(clumsy, DodgeStatComponent{{0, -0.2f}});
    Step();

    // A copy of the match's generator, drawn from in step with it. Equal states after each step
    // show that the systems made just as many draws as the test, which is what keeps a recorded
    // fight repeatable.
    Pvp_SeededRng expected = Match().rng;
    int dodged = 0;
    for (int hit = 0; hit < 200; ++hit) {
        // No damage, so that 200 hits leave both fighters standing. The nimble one is hit first
        // and so takes the first draw.
        Hit(nimble, 0);
        Hit(clumsy, 0);
        Step();
        dodged += expected.NextFloat01() < 0.8f;
        // The clumsy one can't dodge, but its hit still takes a draw. Skipping it for a chance of
        // zero or less would shift all later draws.
        expected.NextFloat01();
        EXPECT_EQ(Match().rng.State(), expected.State());
    }
    int numbers = 0;
    // The damage numbers of all 200 steps are still waiting here, because the world keeps unread
    // requests. Those of the clumsy fighter are among them, so a dodge of its own would spoil the
    // sum.
    for (const DamageNumberRequest& number : world.Consume<DamageNumberRequest>()) numbers += number.context.isDodged;
    EXPECT_EQ(numbers, dodged);
    // A chance of 0.8 gives about 160 in 200, and 140 leaves room for the luck of the seed.
    EXPECT_GT(dodged, 140);
}

TEST_F(PvpDamageRulesTest, TheAttackersBonusesFollowTheTargetsShareOfHealth) {
    const Entity attacker = AddFighter(0, 0);
    const Entity target = AddFighter(1, 0);
    world.Set(attacker, AmuletComponent{.fullHpEnemyDamageBonus = 0.5f, .woundedEnemyDamageBonus = 0.25f});
    world.Set(attacker, PrimalRuneComponent{.critExecuteHpThreshold = 0.3f});
    Step();
    Hit(target, 10, attacker);
    Step();
    EXPECT_FLOAT_EQ(HealthOf(target), 0.85f); // Full: +50 %.
    Hit(target, 10, attacker);
    Step();
    EXPECT_FLOAT_EQ(HealthOf(target), 0.72f); // Wounded: +25 %, 12.5 rounded up.
    EXPECT_EQ(world.Get<Pvp_LastAttackerComponent>(target).attacker, attacker);

    // Below the execution threshold of 0.3. The hit of 1 point grows to 1.25 and rounds up to 2,
    // far from the 25 points left, so only the execution can kill.
    world.Get<HealthStatComponent>(target).current = 0.25f;
    DamageContext critical = DamageContext::Default(1);
    critical.isCritical = true;
    critical.isAoe = true;
    world.Publish(BulletHitRequest{critical, target, attacker});
    Step();
    EXPECT_TRUE(world.Has<IsDeadTagComponent>(target)); // Executed: exactly what was left.
    EXPECT_EQ(world.Consume<ApplyAoeVulnerabilityRequest>().size(), 1u);
}

TEST_F(PvpDamageRulesTest, ReductionIsCappedAndEveryMultiplicationRoundsUp) {
    const Entity armoured = AddFighter(1, 0);
    AddFighter(0, 0);
    world.Set(armoured, BeltComponent{.endurancePerStackDamageReduction = 0.3f});
    // Three stacks of 0.3 make 0.9, above the cap of 0.8. Without the cap the 7 points would
    // shrink to 0.7, round up to 1 and leave 0.99.
    world.Add<EnduranceComponent>(armoured).activeStacks = 3;
    Step();
    Hit(armoured, 7);
    Step();
    EXPECT_FLOAT_EQ(HealthOf(armoured), 0.98f); // 7 × (1 − 0.8) = 1.4, rounded up to 2.
    Step();                                     // Events show in the step after.
    ASSERT_EQ(world.Events<Pvp_FighterDamagedEvent>().size(), 1u);
    EXPECT_EQ(world.Events<Pvp_FighterDamagedEvent>()[0].finalDamage, 2);
}

TEST_F(PvpDamageRulesTest, TheBulwarkSavesOnceAndTheArmourRevives) {
    const Entity guarded = AddFighter(1, 0);
    const Entity attacker = AddFighter(0, 0);
    world.Set(guarded, BulwarkComponent{.cooldown = 10, .invulnerabilityDuration = 1});
    world.Get<RevivalComponent>(guarded).remainingSanctuaryArmorReviveCount = 1;
    Step();

    Hit(guarded, 500, attacker);
    Step();
    // The bulwark leaves one point of the 100, not zero.
    EXPECT_FLOAT_EQ(HealthOf(guarded), 0.01f);
    // A death in the last step would show its event now.
    Step();
    EXPECT_TRUE(world.Events<Pvp_FighterKilledEvent>().empty());
    Hit(guarded, 500, attacker); // Inside the invulnerability: dropped.
    Step();
    EXPECT_FLOAT_EQ(HealthOf(guarded), 0.01f);

    // 70 steps are about 1.17 s: past the invulnerability of 1 s, but well inside the cooldown of
    // 10 s.
    Step(70);
    Hit(guarded, 500, attacker); // The bulwark is cooling down: the armour brings the fighter back.
    Step();
    EXPECT_EQ(HealthOf(guarded), 1);
    EXPECT_TRUE(world.Has<Pvp_RevivingTagComponent>(guarded));
    Step(120);
    EXPECT_TRUE(world.Has<Pvp_RevivingTagComponent>(guarded));
    Step();
    EXPECT_FALSE(world.Has<Pvp_RevivingTagComponent>(guarded)); // 2 s of steps, summed in floats: the 121st.

    // The one revival is spent, and only some 3 s of the bulwark's cooldown have passed, so
    // nothing stops this hit.
    Hit(guarded, 500, attacker);
    Step();
    EXPECT_TRUE(world.Has<IsDeadTagComponent>(guarded));
    Step();
    ASSERT_EQ(world.Events<Pvp_FighterKilledEvent>().size(), 1u);
    EXPECT_EQ(world.Events<Pvp_FighterKilledEvent>()[0].killer, attacker);
    EXPECT_EQ(world.Events<Pvp_FighterKilledEvent>()[0].killerTeamId, 0);
}

TEST_F(PvpDamageRulesTest, AHealShowsOnlyOnAWoundedFighterAndSkipsTheDeadAndTheEmpty) {
    struct Case {
        const char* name;
        float before;
        int maxHealth;
        float runeBonus;
        bool dead;
        float amount;     ///< Points, when above 0.
        float percentage; ///< Otherwise this share of the maximum.
        float after;
        int effects;
    };
    // The first heals 10 × 1.5 = 15 points, from 0.5 to 0.65. The second would reach 1.05 and
    // stops at 1. The last has no maximum to turn points into a share, so its health must stay as
    // it was.
    const Case cases[] = {
        {"points, grown by the rune", 0.5f, 100, 0.5f, false, 10, 0, 0.65f, 1},
        {"a share, up to full", 0.95f, 100, 0, false, 0, 0.1f, 1, 1},
        {"already full", 1, 100, 0, false, 5, 0, 1, 0},
        {"dead", 0, 100, 0, true, 0, 0.5f, 0, 0},
        {"no maximum, by points", 0.5f, 0, 0, false, 5, 0, 0.5f, 0},
    };
    std::map<std::uint32_t, int> effects;
    const Subscription shown =
        router.Subscribe<PlayerHealEvent>([&](const PlayerHealEvent& event) { ++effects[event.owner.index]; });
    AddFighter(0, 0);
    std::vector<Entity> fighters;
    for (const Case& c : cases) {
        const Entity fighter = AddFighter(1, static_cast<int>(fighters.size()), c.maxHealth);
        world.Get<HealthStatComponent>(fighter).current = c.before;
        if (c.runeBonus > 0) world.Set(fighter, PrimalRuneComponent{.hpEffectivenessBonus = c.runeBonus});
        if (c.dead) world.Add<IsDeadTagComponent>(fighter);
        if (c.amount > 0)
            world.Publish(Pvp_HealByAmountRequest{fighter, c.amount});
        else
            world.Publish(Pvp_HealByPercentageRequest{fighter, c.percentage});
        fighters.push_back(fighter);
    }
    // All cases heal in this one step, so a heal that reached the wrong fighter would show as
    // well.
    Step();
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_FLOAT_EQ(HealthOf(fighters[i]), cases[i].after);
        // A fighter that had no heal event gets a zero from the map here.
        EXPECT_EQ(effects[fighters[i].index], cases[i].effects);
    }
}

TEST_F(PvpDamageRulesTest, ARoundGoesToWhoeverStandsOrHasMoreHealthLeft) {
    struct Case {
        const char* name;
        std::vector<float> player; ///< Health of each fighter; 0 for a dead one.
        std::vector<float> opponent;
        bool timeUp;
        int winner; ///< -1 while the round goes on.
    };
    // The two draws go opposite ways: a double wipe goes to the opponent, equal health on time to
    // the player. In the third case 0.9 beats 0.4 + 0.4 = 0.8, so having more fighters standing
    // does not win by itself.
    const Case cases[] = {
        {"both wiped in one step", {0}, {0}, false, 1},
        {"opponent wiped", {0.2f}, {0, 0}, false, 0},
        {"time up, one strong against two weak", {0.9f}, {0.4f, 0.4f}, true, 0},
        {"time up, opponent ahead", {0.3f}, {0.4f}, true, 1},
        {"time up, equal", {0.5f}, {0.5f}, true, 0},
        {"before the time", {0.3f}, {0.4f}, false, -1},
    };
    for (const Case& test : cases) {
        // A fresh component clears the state and the winner that the case before left behind.
        world.Get<Pvp_MatchComponent>(matchEntity) = {.rng = Pvp_SeededRng(1), .roundDurationTicks = 10};
        for (auto [fighter, team] : Filter<Pvp_TeamComponent>(world)) world.Destroy(fighter);
        // The old fighters have to be gone before the new ones are added, or they would be counted
        // in this case's round.
        world.Commit();
        for (int team = 0; team < 2; ++team) {
            const std::vector<float>& side = team == 0 ? test.player : test.opponent;
            for (std::size_t slot = 0; slot < side.size(); ++slot) {
                const Entity fighter = AddFighter(team, static_cast<int>(slot));
                world.Get<HealthStatComponent>(fighter).current = side[slot];
                if (side[slot] == 0) world.Add<IsDeadTagComponent>(fighter);
            }
        }
        // The limit is 10 ticks, so tick 10 is already time up.
        Match().tick = test.timeUp ? 10 : 3;
        systems.Update(Dt);
        systems.LateUpdate(Dt);
        const Pvp_MatchComponent& match = Match();
        if (test.winner < 0) {
            EXPECT_EQ(match.state, Pvp_MatchState::Running) << test.name;
        } else {
            EXPECT_EQ(match.state, Pvp_MatchState::RoundEnded) << test.name;
            EXPECT_EQ(match.lastRoundWinnerTeamId, test.winner) << test.name;
        }
    }
}

} // namespace
} // namespace vg
