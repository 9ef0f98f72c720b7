/*
 * Tests what surrounds a boss, one system at a time: its arena, its scaled health and its health
 * bar, and then the life of an effect tied to an owner. BossFightTest prepares the hero's bar and
 * one boss entry in the config, and AddBoss puts a boss into the state of a fresh spawn. Each test
 * adds just the system it is about, so the marks and requests that other systems would handle are
 * set or removed by hand. The effect test needs none of this and uses the plain fixture with a
 * view of its own.
 */
#include "battle/setup/bosses/BarSwapSystem.h"
#include "battle/setup/bosses/BattleMarkers.h"
#include "battle/setup/bosses/BossAreaSystem.h"
#include "battle/setup/bosses/DynamicBossHpSystem.h"
#include "combat/views/FxSystems.h"
#include "combat/views/IViewSpawner.h"
#include "config/tuning/BossSpawnConfig.h"
#include "tests/battle/support/BattleSubstitutes.h"
#include "tests/battle/support/SystemFixture.h"

namespace vg {
namespace {

struct BossFightTest : SystemFixture {
    BossFightTest() {
        InstallBattleSubstitutes(battle);
        battle.Add<BattleMarkers>().As<IPlayableAreaVisualizer>();
        Get<BossSpawnConfig>().bossSpawnData = {{"enemy_bug", {8, 8, 5, true, 1, 0.5f, 0.2f}}};
        world.Add<BarDisplayComponent>(hero);
    }

    // The boss carries its marks and its wave data before BossSpawnedRequest is read in the next
    // step, so a system that answers the request finds them in place.
    Entity AddBoss(std::int64_t health) {
        const Entity boss = AddEnemy({3, 0}, health);
        world.AddAll<BossTagComponent, BossSpawnPhaseComponent>(boss);
        world.Add<FreshlySpawnedComponent>(boss).metadata.waveMetaData.isBoss = true;
        world.Publish(BossSpawnedRequest{boss});
        return boss;
    }

    Entity hero = AddHero();
};

TEST_F(BossFightTest, TheArenaStandsFromTheEntranceUntilNoBossIsLeftEvenIfItNeverShowed) {
    AddSystem<BossAreaSystem>();
    const auto& area = Get<IPlayableAreaService>();
    const Entity boss = AddBoss(100);
    RunSeconds(1.2f);
    // At 1.2 seconds the arena already pulls x = 20 back to 8 while the boss is still spawning; by
    // 1.7 seconds the spawning is over as well.
    EXPECT_EQ(area.ClampPosition({20, 0}), Vec2(8, 0));
    EXPECT_TRUE(world.Has<IsSpawningTag>(boss));
    RunSeconds(0.5f);
    EXPECT_FALSE(world.Has<IsSpawningTag>(boss));
    world.Destroy(boss);
    Step();
    EXPECT_FALSE(area.IsRuntimeAreaActive());

    // This boss goes after a single step, so the arena is called off while it is still on its way
    // and must not stay behind without a boss.
    const Entity fleeting = AddBoss(100);
    Step();
    world.Destroy(fleeting);
    Step();
    EXPECT_FALSE(area.IsRuntimeAreaActive());
}

// The ground outlives the world here, as it may wherever one world follows another on it.
TEST_F(BossFightTest, ADisposedWorldTakesItsArenaDownAndTheNextWorldStartsWithout) {
    AddSystem<BossAreaSystem>();
    const auto& area = Get<IPlayableAreaService>();
    AddBoss(100);
    RunSeconds(1.2f);
    ASSERT_EQ(area.ClampPosition({20, 0}), Vec2(8, 0));
    // The boss is still alive here, so it is the disposal and not a death that has to end the
    // arena.
    DisposeSystems();
    EXPECT_FALSE(area.IsRuntimeAreaActive());

    World next;
    SystemGroup systems{next};
    // The new system shares the area service and the visualizer with the old one, but its world
    // has no boss.
    BossAreaSystem system({next, Get<IPlayableAreaService>(), Get<IPlayableAreaVisualizer>()});
    systems.Add(system);
    systems.Update(FrameTime);
    systems.LateUpdate(FrameTime);
    // Without an arena only the level's own bounds limit a position.
    EXPECT_EQ(area.ClampPosition({20, 0}), area.GetLevelBounds().ClosestPoint({20, 0}));
}

TEST_F(BossFightTest, HealthIsScaledToAFairFightWithinLimits) {
    AddSystem<DynamicBossHpSystem>();
    world.Set(hero, DamageStatComponent{.effective = 100});
    world.Add<FireRateStatComponent>(hero).effective = 2;
    world.Add<CriticalHitChanceStatComponent>(hero).effective = 0.25f;
    world.Add<CriticalHitDamageStatComponent>(hero).effective = 2;

    // The hero's stats stay the same, so the given health alone makes the difference: 2500 is
    // doubled, 250 tripled, 10,000 kept, and 1,000,001 halved, with 500,000.5 going up to 500,001.
    for (const auto& [given, fair] : {std::pair{2500, 5000}, {250, 750}, {10'000, 10'000}, {1'000'001, 500'001}}) {
        const Entity boss = AddBoss(given);
        Step();
        EXPECT_EQ(world.Get<HealthComponent>(boss).amount, fair) << given;
        world.Destroy(boss);
    }
}

TEST_F(BossFightTest, ASplittingBossHasOneBarThatOnlyFalls) {
    AddSystem<BarSwapSystem>();
    const auto& bar = world.Get<BarDisplayComponent>(hero);
    const Entity blob = AddBoss(1000);
    world.Set(blob, BouncerBossComponent{.maxSplits = 2, .childCount = 2, .healthScaleFactor = 0.5f});
    Step();
    world.Remove<FreshlySpawnedComponent>(blob);
    // The total counts the splits still to come, not only the 1000 that the blob has now.
    EXPECT_EQ(bar.totalMaxHealth, 4000);

    world.Get<HealthComponent>(blob).amount = -50;
    Step();
    // A child stands before the next step, so the bar never sees a moment without a boss, which
    // would turn it back to experience as at the end of this test.
    const Entity child = world.CreateWith(BossTagComponent{}, BouncerBossComponent{1}, HealthComponent{500});
    world.Destroy(blob);
    Step();
    // 0.75 of 4000 is 3000, the total less the blob's own 1000. Counting its health down to -50
    // would give 2950, or 0.7375.
    EXPECT_EQ(bar.bossHealthNormalized, 0.75f);
    world.Destroy(child);
    Step();
    EXPECT_EQ(bar.mode, BarDisplayMode::Xp);
}

struct Glow final : EntityProvider, IFxView {
    using EntityProvider::EntityProvider;
    // The times are short, so that a second is enough to reach the loop and 0.4 seconds are enough
    // to fade out of it.
    void Initialize() override { Set(FxStateComponent{FxState::Enter, 0.1f, 0.1f, 0.1f, 0.2f, 0.3f}); }
    void Place(Vec2, float) override {}
};

using EffectsTest = SystemFixture;

TEST_F(EffectsTest, AnEffectLoopsUntilItsOwnerDiesAndThenReturnsToItsPool) {
    UseBareViews();
    views.Add<Glow>("glow").OrPrefab("test/bare");
    AddSystem<FxOwnerLifecycleSystem>();
    AddSystem<SpawnFxSystem>();
    AddSystem<FxStateSystem>();
    const Filter<FxStateComponent> effects(world);
    const Entity owner = AddEnemy({});

    world.Publish(SpawnFxRequest{"glow", {}, 1, owner});
    // The right owner but another effect's id, so the glow must go on.
    world.Publish(KillFxRequest{owner, "other"});
    RunSeconds(1);
    EXPECT_EQ(effects.Single()->state, FxState::Loop);
    world.Add<IsDeadTagComponent>(owner);
    RunSeconds(0.4f);
    // The effect is only marked at this point and still matches the filter; releasing the entity
    // is what empties it.
    ASSERT_TRUE(world.Has<IsDestroyedComponent>(effects.First()));
    ReleaseEntity(world, effects.First());
    EXPECT_TRUE(effects.IsEmpty());
}

} // namespace
} // namespace vg
