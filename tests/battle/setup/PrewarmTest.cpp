#include "battle/context/BaseWaveGameMode.h"
#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "combat/views/ViewPools.h"
#include "config/tables/EnemyRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tables/WaveConfig.h"
#include "engine/ecs/Filter.h"
#include "tests/battle/support/BattleFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg {
namespace {

/// What a battle has come to: the kills, the hero's health and where each enemy stands.
struct Outcome {
    int kills = 0;
    float health = 0;
    std::vector<Vec2> enemies;
    bool operator==(const Outcome&) const = default;
};

/// One battle from a fresh start, so that nothing of an earlier one is carried into it.
struct Battle final : BattleFixture {
    /// Heavy enemies that fall to a shot and come in crowds on one spot, so that views are soon handed back and out
    /// again, and a new one's body pushes its neighbours away.
    Battle() {
        for (WaveConfig& wave : Get<SheetDatabase>().waveV3Configs) {
            wave.spawnAmount = {6, 6};
            wave.maxEnemies *= 3;
        }
        for (Enemy& enemy : Get<SheetDatabase>().enemies) {
            enemy.mass = 4;
            enemy.hp = 1;
        }
    }

    /// Plays the start of the first chapter with every enemy pool made `factor` times the size that the battle
    /// would make itself, or with one view each for 0.
    void TestBody() override {}

    Outcome Play(int factor) {
        StartBattle([factor](Scope& battle) {
            PoolSizes sizes = battle.Get<BaseWaveGameMode>().GetEnemyPoolSizes();
            for (auto& [id, size] : sizes) size = factor == 0 ? 1 : size * factor;
            // Pools that exist already are kept when the battle makes its own.
            battle.Get<ViewPools>().Prewarm(sizes);
        });
        EXPECT_FALSE(RunUntil([] { return false; }, 25));
        Outcome outcome;
        outcome.kills = GetWorld().Get<GameDataComponent>(Hero()).totalKillCount;
        outcome.health = GetWorld().Get<HealthStatComponent>(Hero()).current;
        for (auto [enemy, movement] : Filter<MovementComponent>(GetWorld(), With<EnemyTagComponent>))
            outcome.enemies.push_back(movement.worldPosition);
        AbortBattle();
        return outcome;
    }
};

TEST(PrewarmTest, TheBattleIsTheSameHoweverManyViewsWereMadeAhead) {
    const Outcome few = Battle().Play(0);
    EXPECT_GT(few.kills, 20);
    EXPECT_FALSE(few.enemies.empty());
    const Outcome many = Battle().Play(3);
    EXPECT_EQ(few.kills, many.kills);
    EXPECT_EQ(few.health, many.health);
    EXPECT_EQ(few.enemies, many.enemies);
}

} // namespace
} // namespace vg
