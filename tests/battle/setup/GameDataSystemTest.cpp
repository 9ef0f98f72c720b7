/*
 * Checks that GameDataSystem adds up the coins of a step for the hero and drops those that come
 * while there is none.
 */
#include "battle/setup/GameDataSystem.h"

#include "tests/battle/support/SystemFixture.h"

#include <limits>

namespace vg {
namespace {

using GameDataSystemTest = SystemFixture;

TEST_F(GameDataSystemTest, CoinsCountOnlyWhileThereIsAHeroAndNeverWrapAround) {
    AddSystem<GameDataSystem>();
    world.Publish(AddCoinsRequest{100});
    Step();

    const GameDataComponent& statistics = world.Get<GameDataComponent>(AddHero());
    world.Publish(AddCoinsRequest{5});
    world.Publish(AddCoinsRequest{7});
    Step();
    EXPECT_EQ(statistics.coinsCollected, 12);

    world.Publish(AddCoinsRequest{std::numeric_limits<int>::max()});
    Step();
    // 12 more than the largest int would overflow, so the total stops there.
    EXPECT_EQ(statistics.coinsCollected, std::numeric_limits<int>::max());
}

} // namespace
} // namespace vg
