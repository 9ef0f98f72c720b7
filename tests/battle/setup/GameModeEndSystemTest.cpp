/*
 * Checks when GameModeEndSystem declares a run won and what it does just before. Begin sets up the
 * run's state and the progress of its waves, and EndLog stands in for both the HUD blocker and the
 * end handler, so a test sees blocks, releases and results in one place. A win by cleared waves
 * goes through a sweep for loot; a win by time does not.
 */
#include "battle/setup/GameModeEndSystem.h"

#include "battle/context/IBattleHud.h"
#include "battle/context/RunHandlers.h"
#include "tests/battle/support/SystemFixture.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct EndLog final : IHUDBlocker, IGameEndHandler {
    int blocks = 0;
    int releases = 0;
    std::vector<GameResult> results;

    void BlockHUD() override { ++blocks; }
    void ReleaseHUD() override { ++releases; }
    void SetResult(GameResult result) override { results.push_back(result); }
};

struct GameModeEndSystemTest : SystemFixture {
    /// A run that ends when its waves are cleared, with every wave done.
    void Begin(GameplayStateComponent run = {}, bool endsOnDuration = false, bool areWavesDone = true) {
        const Entity state = world.CreateWith(run, GameEndWithWavesCompletedComponent{});
        if (endsOnDuration) world.Add<GameEndOnWaveDuration>(state);
        world.CreateWith(EnhancedWaveProgressComponent{.allWavesComplete = areWavesDone});
        // The system is added last, so its first update finds the run and its waves in place.
        AddSystem<GameModeEndSystem>();
    }

    EndLog& log = AddFake<EndLog, IHUDBlocker, IGameEndHandler>();
    Entity hero = AddHero();
};

TEST_F(GameModeEndSystemTest, ClearedWavesSweepTheLootForAtMostThreeSecondsBeforeTheWin) {
    const Entity straggler = AddEnemy({5, 0});
    Begin();
    const Entity orb = world.CreateWith(XPComponent{});
    RunSeconds(1);
    EXPECT_EQ(log.blocks, 0) << "a live enemy holds the end back";

    world.Add<IsDeadTagComponent>(straggler);
    Step();
    EXPECT_EQ(log.blocks, 1);
    EXPECT_TRUE(world.Has<MagnetableComponent>(orb));
    // The pull is multiplied by 100 only for the sweep and must be back at 1 after it.
    EXPECT_EQ(world.Get<MagnetPickupComponent>(hero).targetMultiplier, 100);
    const Entity lateOrb = world.CreateWith(XPComponent{});
    Step();
    EXPECT_TRUE(world.Has<MagnetableComponent>(lateOrb)) << "what falls during the sweep is pulled too";

    RunSeconds(2.8f);
    EXPECT_THAT(log.results, IsEmpty());
    // The sweep has lasted a little over 2.8 seconds by now, and 0.3 more take it past its limit
    // of 3.
    RunSeconds(0.3f);
    EXPECT_THAT(log.results, ElementsAre(GameResult::Win));
    EXPECT_EQ(log.releases, 1);
    EXPECT_EQ(world.Get<MagnetPickupComponent>(hero).targetMultiplier, 1);
    EXPECT_FALSE(world.Has<WinCollectionStateComponent>(hero));
    RunSeconds(1);
    EXPECT_EQ(log.results.size(), 1u) << "one result, once";
}

TEST_F(GameModeEndSystemTest, AnEmptyFieldIsWonAtTheFirstCheck) {
    Begin();
    // The waves are not judged in each frame: three frames bring nothing yet. With no loot about,
    // the win then comes without the three seconds of a sweep.
    Step(3);
    EXPECT_THAT(log.results, IsEmpty());
    RunSeconds(0.1f);
    EXPECT_THAT(log.results, ElementsAre(GameResult::Win));
}

TEST_F(GameModeEndSystemTest, ARunWhoseTimeIsUpIsWonAtOnceWithoutASweep) {
    const Entity orb = world.CreateWith(XPComponent{});
    // 10 of 10 seconds: reaching the length is enough, and one step settles it.
    Begin({.totalDuration = 10, .elapsedTime = 10}, true);
    Step();
    EXPECT_THAT(log.results, ElementsAre(GameResult::Win));
    EXPECT_EQ(log.blocks, 0);
    EXPECT_FALSE(world.Has<MagnetableComponent>(orb));
}

TEST_F(GameModeEndSystemTest, ATimedRunWithNoLengthNeverEndsByTime) {
    // Taken as a limit, 0 would long be passed at 50 seconds. The waves are left undone, so that
    // they cannot end the run either.
    Begin({.totalDuration = 0, .elapsedTime = 50}, true, false);
    RunSeconds(1);
    EXPECT_THAT(log.results, IsEmpty());
}

} // namespace
} // namespace vg
