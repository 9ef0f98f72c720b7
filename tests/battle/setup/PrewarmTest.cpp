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
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/battle/support/BattleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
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

/// The battle of the first chapter, as the game sets it up, with its waves `crowding` times as full.
struct FirstChapter final : BattleFixture {
    explicit FirstChapter(int crowding = 1) {
        for (WaveConfig& wave : Get<SheetDatabase>().waveV3Configs) wave.maxEnemies *= crowding;
    }
    void TestBody() override {}
    using BattleFixture::Get;
    using BattleFixture::GetWorld;
    using BattleFixture::Hero;
    using BattleFixture::RunFrames;
    using BattleFixture::RunUntil;
    using BattleFixture::StartBattle;

    /// The views that a pool has made, handed out or resting.
    std::size_t Made(std::string_view id) {
        const Node& pool = Get<Scene>().Root().Find("Views").Find(std::string(id) + " pool");
        return pool.Children().size();
    }
};

TEST(PrewarmTest, ViewsThatComeOneForEachEnemyAreMadeAheadOnlyAsManyAsTheWavesBring) {
    FirstChapter battle;
    battle.StartBattle();
    const int most = battle.Get<BaseWaveGameMode>().GetMostEnemiesAbout();
    ASSERT_GT(most, 0);
    ASSERT_LT(most, 960) << "a chapter this crowded no longer shows the cap";
    EXPECT_EQ(battle.Made("aoe_corpse_explosion"), static_cast<std::size_t>(most));
    EXPECT_EQ(battle.Made("enemy_poof"), static_cast<std::size_t>(most));
    // Gems outlast the enemies that dropped them.
    EXPECT_GT(battle.Made("xp"), static_cast<std::size_t>(most));
}

TEST(PrewarmTest, AChapterThatBringsMoreEnemiesThanTheUsualGemsHasAGemMadeAheadForEach) {
    FirstChapter battle(6);
    battle.StartBattle();
    const int most = battle.Get<BaseWaveGameMode>().GetMostEnemiesAbout();
    ASSERT_GT(most, 960);
    EXPECT_EQ(battle.Made("xp"), static_cast<std::size_t>(most));
    EXPECT_EQ(battle.Made("aoe_corpse_explosion"), 960u);
}

TEST(PrewarmTest, TakingTheKatanaMakesEachEnemyPoolRoomyEnoughForTheHalvesOfItsCrowd) {
    FirstChapter battle(6);
    battle.StartBattle();
    const PoolSizes sizes = battle.Get<BaseWaveGameMode>().GetEnemyPoolSizes();
    const PoolSizes withHalves = battle.Get<BaseWaveGameMode>().GetEnemyPoolSizesWithHalves();
    const auto grown = std::ranges::find_if(withHalves, [&](const auto& entry) {
        return sizes.contains(entry.first) && entry.second > sizes.at(entry.first);
    });
    ASSERT_NE(grown, withHalves.end()) << "the crowd no longer outgrows the shares of the budget";
    EXPECT_EQ(battle.Made(grown->first), static_cast<std::size_t>(sizes.at(grown->first)));

    // The room is made a share at a time, not all in the frame after the katana is taken.
    battle.GetWorld().Set(battle.Hero(), KatanaComponent{0.5f});
    battle.RunFrames(2);
    EXPECT_LT(battle.Made(grown->first), static_cast<std::size_t>(grown->second));
    EXPECT_FALSE(battle.RunUntil([] { return false; }, 1));
    for (const auto& [id, size] : withHalves) EXPECT_EQ(battle.Made(id), static_cast<std::size_t>(size)) << id;
}

} // namespace
} // namespace vg
