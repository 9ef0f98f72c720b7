#include "combat/components/Lifecycle.h"
#include "engine/ecs/SystemGroup.h"
#include "pvp/arsenal/stacks/Pvp_StackSystems.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

constexpr float Step = 0.25f; // Exact in binary, so stacks run out on the step they should.

/// The four buffs on one fighter: rage and feral from hits, endurance and rush from kills.
class StacksTest : public ::testing::Test {
protected:
    StacksTest() {
        match = world.CreateWith(Pvp_MatchComponent{});
        for (System* system : std::initializer_list<System*>{&rage, &feral, &endurance, &rush}) group.Add(*system);
        fighter = world.CreateWith(Pvp_TeamComponent{0, 0}, RageComponent{{.maxStacks = 3, .stackDuration = 1}},
                                   FeralComponent{{.maxStacks = 99, .stackDuration = 1}},
                                   EnduranceComponent{{.maxStacks = 2, .stackDuration = 2}},
                                   RushComponent{{.maxStacks = 0, .stackDuration = 2}});
    }
    void Hit(std::string_view bulletId) {
        Pvp_EnemyHitEvent hit;
        hit.sourceBulletConfigId = bulletId;
        hit.owner = fighter;
        world.Raise(hit);
    }
    void Tick() {
        group.Update(Step);
        ++world.Get<Pvp_MatchComponent>(match).tick;
    }

    World world{World::UnreadRequests::Keep};
    Pvp_RageSystem rage{world};
    Pvp_FeralSystem feral{world};
    Pvp_EnduranceSystem endurance{world};
    Pvp_RushSystem rush{world};
    SystemGroup group{world};
    Entity match;
    Entity fighter;
};

TEST_F(StacksTest, EachHitOrKillGivesAStackUpToTheCapAndAFullBuffRenewsTheOneWithLeastTimeLeft) {
    for (int i = 0; i < 40; ++i) Hit("bullet");
    Hit(""); // A hit of nothing that has a bullet kind gives nothing.
    world.Raise(Pvp_FighterKilledEvent{{}, fighter});
    world.Add<IsDeadTagComponent>(fighter); // The fallen gain stacks too.
    Tick();
    EXPECT_EQ(world.Get<RageComponent>(fighter).activeStacks, 3);
    EXPECT_EQ(world.Get<FeralComponent>(fighter).activeStacks, 30) << "as many as the buff has slots";
    EXPECT_EQ(world.Get<EnduranceComponent>(fighter).activeStacks, 1);
    EXPECT_EQ(world.Get<RushComponent>(fighter).activeStacks, 0) << "boots of no stacks";

    Tick();
    Tick();
    Hit("bullet"); // At 0.75 s: renews the first of the three, which would have run out at 1 s.
    Tick();
    Tick();
    const auto& buff = world.Get<RageComponent>(fighter);
    EXPECT_EQ(buff.activeStacks, 1) << "by the match's clock, the others ran out at 1 s";
    EXPECT_EQ(buff.expiries[0], 1.75f);
}

TEST_F(StacksTest, OutsideARunningRoundNoStackComesButTheyStillRunOut) {
    Hit("bullet");
    Tick();
    world.Get<Pvp_MatchComponent>(match).state = Pvp_MatchState::RoundEnded;
    Hit("bullet");
    for (int i = 0; i < 4; ++i) Tick();
    EXPECT_EQ(world.Get<RageComponent>(fighter).activeStacks, 0);
}

} // namespace
} // namespace vg
