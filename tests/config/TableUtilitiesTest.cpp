/*
 * Checks sizing sums, level thresholds and fallback lookups on small tables that each test builds
 * for itself, so no test depends on another. The pool tests pass wave rows and triggered bursts to
 * the sizing functions and often compare the whole map, so an extra or missing enemy fails just as
 * a wrong count does. The lookup tests ask for a key that is there and then for one that isn't,
 * which pins down what each table answers on a miss: its first entry, the key itself or a null
 * pointer.
 */
#include "config/tables/EnemyDisplayHelper.h"
#include "config/tables/EnemyRows.h"
#include "config/tables/ItemRows.h"
#include "config/tables/PlayerXp.h"
#include "config/tables/PoolSizingUtil.h"
#include "config/tables/SheetDatabase.h"
#include "config/tables/SheetDatabaseExtensions.h"
#include "config/tables/TriggerEvent.h"
#include "config/tables/WaveConfig.h"
#include "config/visuals/ItemVisuals.h"
#include "config/visuals/LeagueIconDatabaseSo.h"
#include "config/visuals/LimitedTimeOfferBadgeSpriteRegistrySo.h"
#include "config/visuals/LuckyTrainVisuals.h"
#include "tests/base/support/LogCapture.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(PoolSizingUtil, SharesTheBudgetByPeaksOverNeighbouringGroupsAndBursts) {
    const WaveConfig waves[] = {{.waveGroup = 1, .enemyId = "a", .maxEnemies = 20},
                                {.waveGroup = 1, .enemyId = "b", .maxEnemies = 10},
                                {.waveGroup = 9, .enemyId = "b", .maxEnemies = 30},
                                {.waveGroup = 2, .enemyId = "a", .maxEnemies = 15},
                                {.waveGroup = 10, .name = "Boss", .enemyId = "c", .maxEnemies = 1}};
    // Enemy a peaks at 20 + 15 = 35 over groups 1 and 2, and b at 30 in group 9, which is no
    // neighbour of group 1. The budget of 1500 is split by their sum of 65: 35 / 65 gives 807.7
    // and 30 / 65 gives 692.3, each rounded up, so the total may pass the budget, here by one. The
    // row named Boss gets no pool.
    EXPECT_EQ(PoolSizingUtil::BuildEnemyPool(waves, {}), (PoolSizes{{"a", 808}, {"b", 693}}));
    EXPECT_TRUE(PoolSizingUtil::BuildEnemyPool({}, {}).empty());

    // A burst comes on top of its enemy's peak, whichever group it belongs to.
    const TriggerEvent triggers[] = {{.wave = 1, .enemyId = "b", .enemiesToSpawn = 5},
                                     {.wave = 9, .enemyId = "d", .enemiesToSpawn = 5},
                                     {.enemyId = "e"}};
    // The burst lifts b from 30 to 35, and d counts 5 from its burst alone. Out of 75, a share of
    // 35 takes 700 of the 1500 and a share of 5 takes 100. The trigger for e sets no number to
    // spawn, so e has no entry.
    EXPECT_EQ(PoolSizingUtil::BuildEnemyPool(waves, triggers), (PoolSizes{{"a", 700}, {"b", 700}, {"d", 100}}));
    // This sum is the divisor of the shares above. It adds the peaks of all kinds, even where they
    // fall in groups far apart.
    EXPECT_EQ(PoolSizingUtil::MostEnemiesAbout(waves, triggers), 35 + 35 + 5);
}

TEST(PoolSizingUtil, SharesOutTheBudgetEvenBelowThePeaksAndMakesRoomForHalvesAndElites) {
    // Seven kinds take the larger budget.
    std::vector<WaveConfig> waves;
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g"})
        waves.push_back({.waveGroup = 1, .enemyId = id, .maxEnemies = 600});
    waves[0].eliteId = "a";
    // The peaks add up to 7 * 600 = 4200, but the budget stays at 2000, so each kind gets fewer
    // views than its own peak.
    const PoolSizes sizes = PoolSizingUtil::BuildEnemyPool(waves, {});
    EXPECT_EQ(sizes.size(), 7u) << "no elites among them";
    EXPECT_EQ(sizes.at("a"), 286) << "a seventh of 2000, rounded up";
    EXPECT_EQ(PoolSizingUtil::ElitePoolSizes(waves, {}), (PoolSizes{{"a_elite", 1}}));

    const PoolSizes withHalves = PoolSizingUtil::BuildEnemyPoolWithHalves(waves, {});
    // A crowd of 600 with two halves for each makes 600 * 3 = 1800, which replaces the smaller
    // share of 286. The single elite view grows to 3 in the same way.
    EXPECT_EQ(withHalves.at("a"), 1800);
    EXPECT_EQ(withHalves.at("a_elite"), 3);
    // A share larger than the crowd and its halves is kept.
    const WaveConfig few[] = {{.waveGroup = 1, .enemyId = "a", .maxEnemies = 20}};
    // Here 20 * 3 = 60 is far below the 1500 that the only kind gets as its share.
    EXPECT_EQ(PoolSizingUtil::BuildEnemyPoolWithHalves(few, {}), (PoolSizes{{"a", 1500}}));
}

TEST(PoolSizingUtil, ElitesHaveViewsOfTheirOwnAsTheirWavesCome) {
    const WaveConfig waves[] = {{.waveGroup = 1, .enemyId = "a", .maxEnemies = 20, .eliteId = "a"},
                                {.waveGroup = 2, .enemyId = "a", .maxEnemies = 20, .eliteId = "b"},
                                {.waveGroup = 2, .enemyId = "b", .maxEnemies = 20, .eliteId = "b"}};
    const TriggerEvent triggers[] = {{.wave = 2, .eliteEnemyId = "a"}};
    // One view of a_elite comes from the row of group 1 and one from the trigger in wave 2, while
    // b_elite gets one from each of the two rows of group 2.
    EXPECT_EQ(PoolSizingUtil::ElitePoolSizes(waves, triggers), (PoolSizes{{"a_elite", 2}, {"b_elite", 2}}));
}

TEST(LimitedTimeOfferBadgeSpriteRegistrySo, AKeyThatItLacksFallsBackToTheFirstPictureWithAWarning) {
    LogCapture log;
    const LimitedTimeOfferBadgeSpriteRegistrySo registry{{{"generic", "icons/gift"}, {"rune", "icons/random_rune"}}};
    EXPECT_EQ(registry.Get("rune"), "icons/random_rune");
    EXPECT_EQ(registry.Get(""), "icons/gift");
    // This has to be checked before the unknown key is asked for, so that the one warning counted
    // below can only come from "hero".
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_EQ(registry.Get("hero"), "icons/gift");
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(LimitedTimeOfferBadgeSpriteRegistrySo{}.Get("rune"), "");
}

TEST(SheetDatabaseExtensions, AccountLevelsCountFromZeroAndBattleLevelsFromOne) {
    SheetDatabase tables;
    for (const int cumulative : {10, 30, 60}) {
        tables.playerXp.push_back({.cumulative = cumulative});
        tables.levelXp.push_back({.cumulativeXp = cumulative});
    }
    // Experience equal to a threshold already reaches the level: 10 gives account level 1 and
    // battle level 2. Past the last threshold both stop at 3, the number of rows, so the battle
    // level doesn't go on to 4.
    for (const auto [exp, account, battle] : {std::array{0, 0, 1}, {10, 1, 2}, {999, 3, 3}}) {
        EXPECT_EQ(GetLevelFromXp(tables, exp), account);
        EXPECT_EQ(GetInGameLevelFromXp(tables, static_cast<float>(exp)), battle);
    }
}

TEST(EnemyDisplayHelper, NamesAnEnemyByItsLastRowAndAnUnknownOneByItsId) {
    SheetDatabase tables;
    tables.enemies = {{.name = "Old Toad", .id = "toad"},
                      {.name = "Toad (Elite)", .id = "toad_elite"},
                      {.name = "Grave Toad", .id = "toad"}};
    // Two rows share this id, and the later one wins although another enemy's row stands between
    // them.
    EXPECT_EQ(EnemyDisplayHelper::GetDisplayName(tables, "toad"), "Grave Toad");
    EXPECT_EQ(EnemyDisplayHelper::GetDisplayName(tables, "toad_elite"), "Toad (Elite)");
    EXPECT_EQ(EnemyDisplayHelper::GetDisplayName(tables, "frog"), "frog");
}

TEST(PresentationAssets, ALeagueWithoutArtShowsTheFirstLeaguesArtUnderItsOwnName) {
    const LeagueIconDatabaseSo leagues{{{.league = LeagueType::League_2, .icon = "gold", .displayName = "Gold"},
                                        {.league = LeagueType::League_3, .icon = "diamond", .displayName = "Diamond"}}};
    EXPECT_EQ(leagues.GetIcon(LeagueType::League_3), "diamond");
    EXPECT_EQ(leagues.GetIcon(LeagueType::League_4), "gold");
    EXPECT_EQ(LeagueIconDatabaseSo::LocKey(LeagueType::League_4), "PvpArenaRewards/MasterLeague");
    // Without a text for its key, the art's own name stands in; a number that is no league has no key at all.
    EXPECT_EQ(leagues.GetDisplayName(LeagueType::League_4), "Gold");
    EXPECT_EQ(LeagueIconDatabaseSo::LocKey(static_cast<LeagueType>(7)), "");
    // The icon falls back to the first entry even for a number outside the enumeration, so a bad
    // value still shows some art.
    EXPECT_EQ(leagues.GetIcon(static_cast<LeagueType>(7)), "gold");
    EXPECT_EQ(LeagueIconDatabaseSo{}.GetIcon(LeagueType::League_0), "");
    EXPECT_EQ(LeagueIconDatabaseSo{}.GetDisplayName(LeagueType::League_0), "");

    const BargainRarityConfigSo bargains{{{.quality = "Epic", .cardBackground = "purple"}}};
    ASSERT_NE(bargains.GetVisuals("Epic"), nullptr);
    // Qualities are matched by exact case, and a miss gives a null pointer instead of a first
    // entry, so callers have to check the result.
    EXPECT_EQ(bargains.GetVisuals("epic"), nullptr);

    const LuckyTrainItemBackgroundSo tiles{.fineBackground = "fine", .legendaryBackground = "legendary"};
    EXPECT_EQ(tiles.GetBackgroundForRarity(ItemRarity::Legendary), "legendary");
    // Only Legendary has a tile of its own here; the rarities tried below, Mythic among them,
    // share the fine one.
    for (const ItemRarity other : {ItemRarity::Fine, ItemRarity::None, ItemRarity::Mythic})
        EXPECT_EQ(tiles.GetBackgroundForRarity(other), "fine");
}

} // namespace
} // namespace vg
