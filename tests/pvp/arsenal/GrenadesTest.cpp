/*
 * Steps the throwing system and the grenade system together at 60 steps a second and records when
 * explosion requests come out. The fixture's thrower aims at whatever its weapon names as closest
 * target, and throws when its skill timer runs out. Tests move the target, rewind the timer, then
 * call Blasts, which steps the group and empties the explosion queue each time. They check the
 * fuse for several distances, the count of bomblets, the random draws, and what a missing target
 * or a dead thrower changes.
 */
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/abilities/Pvp_GrenadeSystems.h"
#include "pvp/sim/PlainEntities.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg {
namespace {

constexpr float Step = 1 / 60.f;

/// The cluster grenade, thrown on its timer at the thrower's target, on plain fighters.
class GrenadesTest : public ::testing::Test {
protected:
    GrenadesTest() {
        match = world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(8)});
        group.Add(throws);
        group.Add(grenades);
        // Half a step is left on the timer, so the first update runs it out and throws in step 1.
        thrower = world.CreateWith(Pvp_TeamComponent{0, 0}, MovementComponent{{0, 0}}, DamageStatComponent{100, 100},
                                   AoeDamageStatComponent{{1, 1}}, AOEStatComponent{{1, 1}},
                                   ActiveSkillComponent{.available = true, .cooldown = 10, .timer = Step / 2});
        auto& ability = world.Set(thrower, HeroAbilityComponent{});
        ability.clusterGrenadeEnabled = true;
        ability.clusterGrenadeDamageMult = 2;
        target = world.CreateWith(Pvp_TeamComponent{1, 0}, MovementComponent{{0, 5}});
        weapon = world.CreateWith(Pvp_WeaponInstanceComponent{.owner = thrower, .closestTarget = target});
    }
    HeroAbilityComponent& Ability() { return world.Get<HeroAbilityComponent>(thrower); }
    /// The steps in which blasts go off, and how many.
    std::vector<std::pair<int, int>> Blasts(int steps) {
        std::vector<std::pair<int, int>> blasts;
        for (int step = 1; step <= steps; ++step) {
            group.Update(Step);
            const auto published = world.Consume<Pvp_ExplosionRequest>();
            // A step with no blast adds no entry, so the size of the result counts steps with
            // blasts, not blasts.
            if (!published.empty()) blasts.emplace_back(step, static_cast<int>(published.size()));
            for (const auto& blast : published) {
                EXPECT_TRUE(blast.skipBatch);
                EXPECT_TRUE(blast.damageContext.isAoe);
            }
        }
        return blasts;
    }
    Pvp_MatchComponent& State() { return world.Get<Pvp_MatchComponent>(match); }

    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    Scheduler scheduler;
    Router router{scheduler};
    PlainEntities views{world};
    Pvp_ClusterGrenadeSystem throws{world, gameplay, router};
    Pvp_GrenadeBulletSystem grenades{world, views};
    SystemGroup group{world};
    Entity match;
    Entity thrower;
    Entity target;
    Entity weapon;
};

TEST_F(GrenadesTest, TheFuseIsTheFlightCountedInStepsAndTheBlastBreaksIntoBombletsThatBurstInTurn) {
    // Each throw is shown on its thrower alone, not on every fighter of the match.
    std::vector<Entity> casters;
    const Subscription cast = router.Subscribe<ClusterGrenadeCastEvent>(
        [&casters](const ClusterGrenadeCastEvent& event) { casters.push_back(event.owner); });
    struct Case {
        float distance;
        int blastStep; ///< Thrown in step 1, counted from step 2; 0.15 s and 1 s are a hair over their steps in floats.
    };
    // At distance 5 the fuse burns from step 2 through step 31: 30 steps, half a second. Flight
    // time isn't in proportion to distance, as 20 is four times as far but takes only twice as
    // long.
    for (const Case& c : {Case{1, 11}, Case{5, 31}, Case{20, 62}}) {
        world.Get<MovementComponent>(target).worldPosition = {0, c.distance};
        // The last throw refilled the timer with 10 s. Without this rewind the next case would
        // throw nothing within its 70 steps.
        world.Get<ActiveSkillComponent>(thrower).timer = Step / 2;
        const auto blasts = Blasts(70);
        ASSERT_EQ(blasts.size(), 1u) << c.distance;
        EXPECT_EQ(blasts[0], std::pair(c.blastStep, 1)) << c.distance;
    }
    EXPECT_EQ(casters, std::vector<Entity>(3, thrower));

    Ability().bombletCount = 3;
    Ability().bombletRecursion = true;
    world.Get<MovementComponent>(target).worldPosition = {0, 5};
    world.Get<ActiveSkillComponent>(thrower).timer = Step / 2;
    Pvp_SeededRng twin = State().rng;
    int total = 0;
    // Bomblets may burst in the same step, so the counts are summed rather than the entries. 200
    // steps stay well inside the 10 s cooldown, which keeps this to one throw.
    for (const auto& [step, count] : Blasts(200)) total += count;
    EXPECT_EQ(total, 1 + 3 + 9) << "the grenade, its bomblets, and theirs";
    // 3 bomblets and their 9 make 12, at three draws each: 36. The second generation breaks up no
    // further, or both totals would be higher.
    for (int draw = 0; draw < 3 * (3 + 9); ++draw) twin.NextUInt();
    EXPECT_EQ(State().rng.State(), twin.State()) << "three draws a bomblet, and none for a throw with no crit stats";
}

TEST_F(GrenadesTest, WithNoTargetTheCooldownIsSpentAndAFallenThrowersGrenadesNeverBurst) {
    world.Get<Pvp_WeaponInstanceComponent>(weapon).closestTarget = {};
    EXPECT_TRUE(Blasts(5).empty());
    // Refilled to 10, less the few steps since: about 9.9.
    EXPECT_GT(world.Get<ActiveSkillComponent>(thrower).timer, 9) << "spent all the same";

    world.Get<Pvp_WeaponInstanceComponent>(weapon).closestTarget = target;
    world.Get<ActiveSkillComponent>(thrower).timer = Step / 2;
    // Two steps throw the grenade and leave it in flight, as a blast at distance 5 is due in step
    // 31. The 60 steps below would reach it if the thrower lived.
    Blasts(2);
    EXPECT_EQ((Filter<GrenadeBulletComponent>(world).Count()), 2) << "the fuse and its look";
    world.Add<IsDeadTagComponent>(thrower);
    EXPECT_TRUE(Blasts(60).empty());
    EXPECT_EQ((Filter<GrenadeBulletComponent>(world, Without<IsDestroyedComponent>).Count()), 0);
}

} // namespace
} // namespace vg
