/*
 * Plays the wave systems through short scripted runs and checks what they spawn, when groups end
 * and which coins drop. Begin loads the rows, creates the run state, adds the systems and runs the
 * first update, so the effects of that update are already there when a test goes on. From there
 * the tests step frames or raise kill events, then read the change log and take the published
 * requests. A few tests ask the wave list, the pool sizes or the playable area directly, without
 * running a wave.
 */
#include "battle/context/ActiveWaves.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/context/RunHandlers.h"
#include "battle/setup/waves/CoinCaveSystem.h"
#include "battle/setup/waves/SpawnEnemySystem.h"
#include "battle/setup/waves/TriggerEventSystem.h"
#include "battle/setup/waves/WaveCoinRewardSystem.h"
#include "battle/setup/waves/WaveEnemyKeeper.h"
#include "battle/setup/waves/WaveOrchestratorV3System.h"
#include "battle/setup/waves/WaveSpawner.h"
#include "combat/components/Areas.h"
#include "combat/components/Damage.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "config/tables/EnemyRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tuning/CoinCaveTuning.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/EntityProvider.h"
#include "tests/battle/support/SystemFixture.h"

#include <gmock/gmock.h>

#include <map>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Keeps the group changes in the order they are reported. The end of the waves is stored as a
// change to End, which is no group number, so one list shows both kinds in sequence. The start of
// a run appears as a change from 0.
struct WaveLog final : IWaveNotificationHandler {
    static constexpr int End = -1;
    std::vector<std::pair<int, int>> changes;
    void WaveCompleted(int oldWave, int newWave) override { changes.emplace_back(oldWave, newWave); }
    void AllWavesCompleted(int oldWave) override { changes.emplace_back(oldWave, End); }
};

// Gives the ogre's body the tag by which Boss() finds it.
struct BossBody final : EntityProvider {
    using EntityProvider::EntityProvider;
    void Initialize() override { AddAll<BossTagComponent>(); }
};

// The row number equals the group number unless a test changes it. batch is both the amount
// spawned at once and the limit on enemies, and the interval of 100 seconds outlasts the duration
// of 5, so a row brings one batch. With kills at 0 the row has no kill target.
WaveConfig Wave(int group, int kills, int batch = 1) {
    return {.wave = group,
            .waveGroup = group,
            .enemyId = "grub",
            .numberOfEnemiesToKill = kills,
            .maxEnemies = batch,
            .maxDuration = 5,
            .spawnInterval = 100,
            .spawnAmount = Vec2(batch),
            .spawnAngle = {0, 360},
            .spawnDistance = {8, 9},
            .hpMult = 1,
            .damageMult = 1};
}

// Sets no kill target, duration or batch, so what ends the group is the loss of its boss.
WaveConfig BossWave(int group) {
    return {.wave = group, .waveGroup = group, .name = "Boss", .enemyId = "ogre", .hpMult = 1, .damageMult = 1};
}

struct WavesTest : SystemFixture {
    WavesTest() {
        UseBareViews();
        views.Add<BossBody>("ogre").OrPrefab("test/bare");
        Get<SheetDatabase>().enemies = {{.id = "grub", .hp = 100, .contactDamage = 7},
                                        {.id = "grub_elite", .hp = 500},
                                        {.id = "ogre", .hp = 900, .xpDrop = 50}};
        // With an alert of one second, a boss group has no boss after half a second and has one
        // after 1.5 seconds.
        Get<GameplayConfig>().bossAlertDelay = 1;
    }

    // The rows and the run state must be in place before the closing Step, which is the battle's
    // first update. A default run starts at the first group, and a resumed one is passed in as
    // run.
    void Begin(std::vector<WaveConfig> rows, GameplayStateComponent run = {}) {
        mode._waves = std::move(rows);
        world.CreateWith(run);
        battle.Add<WaveSpawner>();
        battle.Add<WaveEnemyKeeper>();
        AddSystem<WaveOrchestratorV3System>();
        AddSystem<TriggerEventSystem>();
        AddSystem<SpawnEnemySystem>();
        AddSystem<CoinCaveSystem>();
        AddSystem<WaveCoinRewardSystem>();
        Step();
    }

    // Reports deaths without removing anyone, so the number of enemies in the world stays as it
    // was. The events of one call fall into the same update.
    void ReportKills(int waveNumber, int count) {
        for (int i = 0; i < count; ++i) world.Raise(EnemyKilledEvent{waveNumber, {3, 4}, {}, "grub"});
        Step();
    }

    // Gives an empty entity while no boss is out, which tests also use as a check.
    Entity Boss() { return Filter<>(world, With<BossTagComponent>).First(); }

    // Taking the requests removes them, so a call returns the coins dropped since the call before
    // it.
    std::vector<int> DroppedCoins() {
        std::vector<int> values;
        for (const SpawnCoinRequest& coin : Take<SpawnCoinRequest>()) values.push_back(coin.coinValue);
        return values;
    }

    WaveLog& waves = AddFake<WaveLog, IWaveNotificationHandler>();
    Entity hero = AddHero();
    // Visits the newest enemy first, which is why tests can read the one just spawned through
    // First().
    Filter<HealthComponent> enemies{world, With<EnemyTagComponent>};
};

// Group 1 counts its row of 45 seconds and not the one of 30, and group 2 adds 60: 45 + 60 = 105.
TEST(ActiveWavesTest, TheRunLastsAsLongAsTheLongestRowOfEachGroupTogether) {
    const auto row = [](int group, int seconds) { return WaveConfig{.waveGroup = group, .maxDuration = seconds}; };
    const ActiveWaves waves({row(1, 30), row(2, 60), row(1, 45)});
    EXPECT_EQ(waves.ComputeTotalWaveDuration(), 105);
    EXPECT_EQ(waves.GetWaveConfig(1)->maxDuration, 30) << "a group's first row in table order";
    EXPECT_EQ(waves.GetWaveConfig(3), nullptr);
    EXPECT_EQ(ActiveWaves(std::vector<WaveConfig>{}).ComputeTotalWaveDuration(), 0);
}

// Group 1 ends by its three kills, group 2 by its 5 seconds because 99 kills never come, and group
// 3 by its boss. The drops of 200, 250 and 550 add up to the purse of 1000.
TEST_F(WavesTest, GroupsEndByKillsByTimeAndByTheBossAndPayTheWholePurse) {
    mode._itemWeight.win = 1000;
    Begin({Wave(1, 3), Wave(2, 99), BossWave(3)});
    Step();
    ReportKills(1, 3);
    EXPECT_THAT(DroppedCoins(), ElementsAre(200, 250));

    // Group 2 uses up 5 of these seconds, which leaves the boss group half a second into its alert
    // of one second.
    RunSeconds(5.5f);
    EXPECT_THAT(waves.changes, ElementsAre(Pair(0, 1), Pair(1, 2), Pair(2, 3)));
    EXPECT_FALSE(Boss()) << "the alert is still on";
    RunSeconds(1);
    EXPECT_EQ(Take<ClearEnemiesRequest>().size(), 1u);
    // The ogre's row grants 50 xp, but no group follows this boss to make use of it, so neither xp
    // nor a magnet drops.
    EXPECT_EQ(world.Get<DropXPComponent>(Boss()).xp, 0) << "the last boss";
    EXPECT_FALSE(world.Has<DropMagnetComponent>(Boss()));

    // Tests kill the boss by marking its entity. The kill event after the step then gives the
    // coins still owed a death to drop at.
    world.Add<IsDestroyedComponent>(Boss());
    Step();
    ReportKills(3, 1);
    EXPECT_THAT(waves.changes.back(), Pair(3, WaveLog::End));
    EXPECT_THAT(DroppedCoins(), ElementsAre(550)) << "the share that waited for a death is in the remainder, once";
    // The boss is counted from its marked entity, while the grubs are counted from the events: 3 +
    // 1 = 4.
    EXPECT_EQ(world.Get<GameDataComponent>(hero).bossKillCount, 1);
    EXPECT_EQ(world.Get<GameDataComponent>(hero).killsByEnemyId.ValueOr("grub"), 4);
}

TEST_F(WavesTest, ARunResumedInABossGroupMustStillBeatTheBossAndIsPaidForIt) {
    mode._itemWeight.win = 1000;
    Begin({Wave(1, 1), BossWave(2), Wave(3, 1)},
          {.isRestoredSession = true, .restoredWaveCount = 2, .startingWaveGroup = 2});
    Step(5);
    // One change leads from 0 straight to 2: group 1 is not played again, and the updates so far
    // do not end the boss group.
    EXPECT_THAT(waves.changes, ElementsAre(Pair(0, 2)));

    world.Add<IsDestroyedComponent>(Boss());
    Step();
    ReportKills(3, 1);
    // These drops make 550 of the 1000. The other 450 match what group 1 brings in the fresh run
    // above, 200 + 250, so a resumed run is not paid for it again.
    EXPECT_THAT(DroppedCoins(), ElementsAre(300, 250));
}

TEST_F(WavesTest, TheBossesGoneEndsItsGroupByTheNewestRowAndLeavesTheOthersPlaying) {
    // The escort shares the boss's group but has its own row number, 20, by which the two rows are
    // told apart below.
    WaveConfig escort = Wave(2, 0);
    escort.wave = 20;
    Begin({Wave(1, 0), BossWave(2), escort, Wave(3, 1)});
    RunSeconds(1.5f);
    ASSERT_TRUE(Boss());

    world.Add<IsDestroyedComponent>(Boss());
    Step();
    // A map sorts by row number, so the check does not depend on the order in which the filter
    // visits the rows.
    std::map<int, EnhancedWaveStatus> statuses;
    for (auto [entity, wave] : Filter<EnhancedWaveStateComponent>(world))
        if (wave.waveGroup == 2) statuses[wave.waveNumber] = wave.status;
    // Only the newest row of the group is completed. The boss's own row stays active although the
    // group is over and group 3 has begun.
    EXPECT_THAT(statuses, ElementsAre(Pair(2, EnhancedWaveStatus::Active), Pair(20, EnhancedWaveStatus::Completed)));
    EXPECT_THAT(waves.changes.back(), Pair(2, 3));
    EXPECT_EQ(world.Get<GameDataComponent>(hero).bossKillCount, 1);
}

TEST_F(WavesTest, AShareLeftByTimeGivesWayToTheNextAndTheLastGroupPaysTheRest) {
    mode._itemWeight.win = 1000;
    Begin({Wave(1, 99), Wave(2, 99), Wave(3, 99)});
    RunSeconds(5.5f);
    EXPECT_THAT(DroppedCoins(), ElementsAre(200)) << "the first group's share waits for a death";

    // The second group runs out of time in the frame in which an enemy dies: that death is before its end.
    const auto groupTime = [this] {
        for (auto [entity, wave] : Filter<EnhancedWaveStateComponent>(world))
            if (wave.waveGroup == 2) return wave.elapsedTime;
        // Without a row of group 2 the time reads 0, so the loop below would keep stepping until
        // one appears.
        return 0.f;
    };
    while (groupTime() + FrameTime < 5) Step();
    // The loop stopped one frame short of 5 seconds, so the step in here ends the group in the
    // same update as the death. That death releases nothing, and the share of group 1 that was
    // still waiting gives way to that of group 2.
    ReportKills(2, 1);
    EXPECT_THAT(waves.changes.back(), Pair(2, 3));
    EXPECT_THAT(DroppedCoins(), ElementsAre());
    // The first death in group 3 releases one share of 166, not two. What group 1 missed is not
    // lost but part of the last payment: 200 + 166 + 634 = 1000.
    ReportKills(3, 1);
    EXPECT_THAT(DroppedCoins(), ElementsAre(166));

    RunSeconds(5.5f);
    ReportKills(3, 1);
    EXPECT_THAT(DroppedCoins(), ElementsAre(634)) << "the last group pays what is left of the chapter's coins";
}

TEST_F(WavesTest, ALargeBatchComesTenAFrameFromTheBattlesFirstUpdateAndStopsAtTheLimit) {
    Begin({Wave(1, 99, 25)});
    // The first entry is the state after Begin, which has already run one update.
    std::vector<int> counts{enemies.Count()};
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        counts.push_back(enemies.Count());
    }
    // Spawning 10, 10 and 5 reaches the row's limit of 25, and the two updates after that must add
    // none.
    EXPECT_THAT(counts, ElementsAre(10, 20, 25, 25, 25));
}

TEST_F(WavesTest, WithoutRowsTheBattlesFirstUpdateEndsTheWaves) {
    // With no group to play, the start is still reported before the end, so a handler sees both in
    // order.
    Begin({});
    EXPECT_THAT(waves.changes, ElementsAre(Pair(0, 1), Pair(1, WaveLog::End)));
}

TEST_F(WavesTest, TheStartGroupPlaysInTheFirstUpdateAndAGapInTheGroupNumbersEndsTheWaves) {
    Begin({Wave(1, 0), Wave(2, 0), Wave(4, 0)});
    EXPECT_THAT(waves.changes, ElementsAre(Pair(0, 1), Pair(1, 2))) << "a group without a kill target ends at once";
    Step();
    // One group ends per update, so group 2 ends here. The next number, 3, has no rows, which ends
    // the waves, and group 4 is never reached.
    EXPECT_THAT(waves.changes, ElementsAre(Pair(0, 1), Pair(1, 2), Pair(2, WaveLog::End)));
}

TEST_F(WavesTest, EnemiesAreScaledInTheWrittenPrecisionAndBadRowsLeaveNothingBehind) {
    mode.chapterMultipliers = {1.1f, 1.1f};
    Get<SheetDatabase>().enemies.push_back({.id = "enemy_sheriff",
                                            .hp = 1,
                                            .contactDamage = 0,
                                            .skillName1 = "Shot",
                                            .projectile = "enemy_sheriff_projectile"});
    Get<SheetDatabase>().skills = {{.name = "Shot", .damage = 5}};
    // Without rows no wave spawns anything, so the enemies below are just those the test requests.
    Begin({});

    world.Publish(SpawnEnemyRequest{"grub", {}, 1.5f, 1.3f});
    Step();
    // 1.1f lies slightly above 1.1, so 100 * 1.5 * 1.1f is a hair above 165 and rounds up to 166.
    // The excess must survive the multiplication: if it were lost on the way, the result would be
    // 165.
    EXPECT_EQ(enemies.Single()->amount, 166);
    // 7 * 1.3 * 1.1 = 10.01, rounded up to 11.
    EXPECT_EQ(world.Get<CollisionDamageComponent>(enemies.First()).damage, 11);

    world.Publish(SpawnEnemyRequest{"enemy_sheriff"});
    world.Publish(SpawnEnemyRequest{"nobody"});
    Step();
    // The two are the grub and the sheriff. The id without a row leaves no entity, only the one
    // error taken from the log below.
    EXPECT_EQ(enemies.Count(), 2);
    EXPECT_EQ(world.Get<AutoFireComponent>(enemies.First()).projectileDamageMultiplier, 0);
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
}

TEST_F(WavesTest, AKindsQuirkIsTheTuningItsRowNamesAndHalvesKeepItOnlyWhereTheRowSays) {
    // The second factor doubles damage, as the bomb shows below: 6 * 2 = 12.
    mode.chapterMultipliers = {1, 2};
    GameplayConfig& config = Get<GameplayConfig>();
    config.mechaBatEnemyConfig.speedUpCooldown = 7;
    config.bloaterEnemyConfig.bombBaseDamage = 6;
    auto& rows = Get<SheetDatabase>().enemies;
    rows.push_back({.id = "darter", .quirk = "mechaBatEnemyConfig", .quirkInHalves = true});
    rows.push_back({.id = "grub", .quirk = "miniChargerEnemyConfig"}); // The later row of an id counts.
    rows.push_back({.id = "bomber", .quirk = "bloaterEnemyConfig", .quirkInHalves = true});
    rows.push_back({.id = "oddity", .quirk = "rotRadius"});
    Begin({});

    // A multiplier above 0 asks for a child enemy, and the default of 0 for an ordinary one. The
    // request is handled in the step, after which the first entity of the filter is the new one.
    const auto spawn = [&](std::string id, float mult = 0) {
        if (mult > 0)
            world.Publish(SpawnChildEnemyRequest{std::move(id), {}, mult});
        else
            world.Publish(SpawnEnemyRequest{std::move(id)});
        Step();
        return Filter<>(world, With<EnemyTagComponent>).First();
    };
    EXPECT_EQ(world.Get<SpeedUpComponent>(spawn("darter")).cooldown, 7);
    // A half made with 0.5 keeps the quirk with its cooldown scaled: 7 * 0.5 = 3.5.
    EXPECT_EQ(world.Get<SpeedUpComponent>(spawn("darter", 0.5f)).cooldown, 3.5f);
    const Entity charger = spawn("grub");
    EXPECT_EQ(world.Get<AttackComponent>(charger).attackType, AttackType::GroundSlam);
    EXPECT_TRUE(world.Has<SpeedUpComponent>(charger));
    // The later grub row does not set quirkInHalves, so its halves come without the quirk.
    EXPECT_FALSE(world.Has<SpeedUpComponent>(spawn("grub", 0.5f)));
    EXPECT_EQ(world.Get<SpawnBombOnDeathComponent>(spawn("bomber")).damage, 12);
    EXPECT_FALSE(world.Has<SpawnBombOnDeathComponent>(spawn("bomber", 0.5f))) << "a bomb doesn't split";

    // The name given as this quirk belongs to no kind's tuning. The enemy still spawns, without
    // any extra behaviour, and one error is logged.
    const Entity oddity = spawn("oddity");
    EXPECT_FALSE(world.Has<SpeedUpComponent>(oddity) || world.Has<RotComponent>(oddity));
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
}

TEST_F(WavesTest, AScriptedEventSendsItsEliteAndItsStreamAndTakesThemAway) {
    mode._triggerEvents = {{.wave = 1,
                            .triggerType = "kill_count",
                            .triggerValue = 2,
                            .enemyId = "grub",
                            .eliteEnemyId = "grub",
                            .loot = " Meat,coin",
                            .enemiesToSpawn = 3,
                            .spawnFrequency = 1,
                            .eventDuration = 3}};
    // This event sets no trigger value and no duration, so it fires at once and its elite stays to
    // the end of the test.
    mode._triggerEvents.push_back({.wave = 1, .triggerType = "kill_count", .eliteEnemyId = "grub"});
    // A batch of 0 keeps the wave itself from spawning, so the enemies counted below come from the
    // events.
    Begin({Wave(1, 99, 0)});
    EXPECT_EQ(enemies.Count(), 1) << "an event without a kill target fires in the update that makes it";
    ReportKills(1, 1);
    EXPECT_EQ(enemies.Count(), 1);
    ReportKills(1, 1);
    // The second kill meets the target of 2: the elite and the first enemy of the stream join the
    // one already there.
    EXPECT_EQ(enemies.Count(), 3);

    RunSeconds(2.5f);
    // The stream of three comes one second apart, starting at once, so the remaining two have
    // arrived by now.
    EXPECT_EQ(enemies.Count(), 5);
    // The loot list is read despite its leading space and capital letter, and both drops go to the
    // same single enemy.
    EXPECT_EQ(Filter<>(world, With<DropMeatComponent, DropCoinComponent>).Count(), 1);
    RunSeconds(1);
    // The event has now outlasted its 3 seconds, so its elite and its three stream enemies are
    // marked. The other event's elite is not.
    EXPECT_EQ(Filter<>(world, With<IsDestroyedComponent>).Count(), 4);
}

// The enemy pools are made ahead for what the waves and bursts bring at their peak; an elite's pool grows as it comes.
TEST_F(WavesTest, TheEnemyPoolsMadeAheadAreThoseOfTheWavesAndBurstsAlone) {
    WaveConfig wave = Wave(1, 10, 20);
    wave.eliteId = "grub";
    // The sizes are worked out from the mode's rows alone, so no system is added and no frame
    // runs.
    mode._waves = {wave, Wave(2, 10, 30)};
    mode._triggerEvents = {{.wave = 1, .enemyId = "grub", .eliteEnemyId = "grub", .enemiesToSpawn = 3}};
    EXPECT_EQ(mode.GetEnemyPoolSizes(), (PoolSizes{{"grub", 1500}}));
}

TEST_F(WavesTest, TheCoinCaveGildsExactlyItsShareOfAWave) {
    mode.coinReward = 1000;
    WaveConfig wave = Wave(1, 30, 40);
    wave.coinWeight = 0.2f;
    Begin({wave});
    // A batch of 40 at ten per update is complete after four updates, the first of them in Begin,
    // so these ten cover it with room to spare.
    Step(10);

    const Filter<DropMultipleCoinComponent> golden(world, With<GoldenEnemyTagComponent>);
    ASSERT_EQ(golden.Count(), 6);
    // The wave's coins are 1000 * 0.2 = 200, and 200 / 6 is cut to 33 for a golden enemy. Six of
    // them take 198 from the budget, which leaves 802; the 2 lost to rounding stay in it.
    EXPECT_EQ(golden.Single()->bags.front().value, 33);
    EXPECT_EQ(Get<CoinCaveSystem>().RemainingBudget(), 802);
    EXPECT_THAT(Take<SpawnCoinWheelRequest>().at(0).selection.options,
                ElementsAre(50, 250, 75, 125, 75, 125, 50, 1250));
    // The second number is the value of the whole bag, not of one coin in it: 201 + 140 + 60 =
    // 401, so splitting loses nothing.
    EXPECT_THAT(SplitIntoBags(401, Get<CoinCaveSpawnConfig>().bossDrop),
                ElementsAre(testing::FieldsAre(1, 201, CoinType::Big), testing::FieldsAre(2, 140, CoinType::Medium),
                            testing::FieldsAre(2, 60, CoinType::Small)));
}

TEST_F(WavesTest, TheAreaKeepsSpawnsAndArenasInsideTheLevel) {
    IPlayableAreaService& area = Get<IPlayableAreaService>();
    area.SetLevelType("Box");
    // 15 lies beyond the wall at 10 and is 7 to the right of the given x of 8, so it is mirrored
    // to 8 - 7 = 1. The y of 3 is inside the level and stays. With the flag set, as below, the
    // point passes unchanged.
    EXPECT_EQ(area.GetEnemySpawnPosition({15, 3}, false, {8, 0}), Vec2(1, 3));
    EXPECT_EQ(area.GetEnemySpawnPosition({15, 3}, true, {8, 0}), Vec2(15, 3));

    // An arena wider than the level is cut to it, here from 30 to 20. One that fits is moved
    // instead: a height of 6 around y = 9 would reach from 6 to 12, so it slides down to 4 to 10.
    area.UpdateBossArea({2, 9}, {30, 6}, AreaShape::Rectangular);
    EXPECT_EQ(area.GetCurrentAreaBounds(), (Rect{{-10, 4}, {10, 10}}));
    area.UpdateBossArea({1, 1}, {.bossRectRadius = 5}, AreaShape::Circular);
    // The margin of 1 shrinks the circle's radius from 5 to 4, so a point straight above the
    // centre (1, 1) is pulled back to y = 5.
    EXPECT_EQ(area.ClampPosition({1, 20}, 1), Vec2(1, 5));
    // Dropping the arena brings back the level's own bounds of -10 to 10, and with a margin of 1
    // the far corner clamps to 9 and -9.
    area.DeactivateRuntimeArea();
    EXPECT_EQ(area.ClampPosition({50, -50}, 1), Vec2(9, -9));
}

} // namespace
} // namespace vg
