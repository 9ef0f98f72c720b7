/*
 * Steps the meteor system at 60 steps a second to check when meteors land, whom they hit and how
 * many random draws they cost. The fixture sets one caster against one opponent in a match with a
 * fixed seed, and Impacts turns the requests of each step into a list of landings. The draws are
 * checked against a copy of the match's generator that the test advances by hand.
 */
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/strikes/Pvp_MeteorStrikeSystem.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/sim/PlainEntities.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg {
namespace {

constexpr float Step = 1 / 60.f;

/// Meteors of the item, on plain fighters.
class MeteorsTest : public ::testing::Test {
protected:
    MeteorsTest() {
        match = world.CreateWith(Pvp_MatchComponent{.rng = Pvp_SeededRng(21)});
        group.Add(meteors);
        // The meteor timer starts at half a step, so the first step already calls a meteor. A fire
        // rate of 0.5 then gives 1 / 0.5 = 2 s between calls.
        caster = world.CreateWith(Pvp_TeamComponent{0, 0}, MovementComponent{{0, -5}}, DamageStatComponent{100, 100},
                                  MeteorDamageStatComponent{{1, 1}}, AoeDamageStatComponent{{1, 1}},
                                  AOEStatComponent{{1, 1}}, FireRateStatComponent{{0.5f, 0.5f}},
                                  MeteorBulletsComponent{Step / 2});
        target = world.CreateWith(Pvp_TeamComponent{1, 0}, MovementComponent{{0, 5}});
    }
    /// The steps in which meteors land, with the fighters they hit.
    std::vector<std::pair<int, std::size_t>> Impacts(int steps) {
        std::vector<std::pair<int, std::size_t>> impacts;
        for (int step = 1; step <= steps; ++step) {
            group.Update(Step);
            const auto hits = world.Consume<BulletHitRequest>();
            const auto craters = world.Consume<Pvp_SpawnMeteorRotZoneRequest>();
            (void)world.Consume<EnemyHitRequest>();
            // A crater marks the landing, so a meteor that hits nobody would still be listed, with
            // 0 hits.
            if (!craters.empty()) impacts.emplace_back(step, hits.size());
        }
        return impacts;
    }
    Pvp_MatchComponent& State() { return world.Get<Pvp_MatchComponent>(match); }

    World world{World::UnreadRequests::Keep};
    GameplayConfig gameplay;
    PvpModeConfig mode;
    PlainEntities views{world};
    ElementalEffectApplier elements{{world}};
    Pvp_MeteorStrikeSystem meteors{world, views, gameplay, elements, mode};
    SystemGroup group{world};
    Entity match;
    Entity caster;
    Entity target;
};

TEST_F(MeteorsTest, AMeteorFallsOnADrawnOpponentAndLandsWhenItsFuseOfStepsRunsOut) {
    Pvp_SeededRng twin = State().rng;
    // Called in step 1 at the fire rate's item timer; 0.6 s of steps later it lands, and the next comes 2 s later.
    const auto impacts = Impacts(170);
    // Calls in steps 1 and 122 land 36 steps later, in 37 and 158; a third call would come after
    // step 170.
    ASSERT_EQ(impacts.size(), 2u);
    EXPECT_EQ(impacts[0], std::pair(37, std::size_t{1})) << "on the one it was called on";
    EXPECT_EQ(impacts[1].first - impacts[0].first, 121) << "two seconds are a hair over 120 steps in floats";
    twin.NextUInt();
    twin.NextUInt();
    EXPECT_EQ(State().rng.State(), twin.State()) << "one pick each, and no crit stats, comet or cascade to draw for";
}

TEST_F(MeteorsTest, WithNoOpponentStandingNoTimerRunsAndOutsideARunningRoundNothingLands) {
    world.Add<IsDeadTagComponent>(target);
    EXPECT_TRUE(Impacts(60).empty());
    EXPECT_FLOAT_EQ(world.Get<MeteorBulletsComponent>(caster).timer, Step / 2) << "it waits for an opponent";
    world.Remove<IsDeadTagComponent>(target);
    // This step runs the timer out and puts a meteor in the air. The next 60 steps outlast its
    // fuse of 36, so an empty list shows that the end of the round holds it back.
    group.Update(Step);
    State().state = Pvp_MatchState::RoundEnded;
    EXPECT_TRUE(Impacts(60).empty());
}

} // namespace
} // namespace vg
