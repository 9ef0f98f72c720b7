#include "battle/setup/StandaloneServices.h"

#include "battle/setup/modes/ChapterGameMode.h"
#include "config/tables/EvolutionConfig.h"
#include "config/tables/SheetDatabase.h"
#include "config/tuning/MajorUpgradeEffectsSO.h"
#include "core/flow/GameModeSelector.h"
#include "platform/ads/IAdmonService.h"
#include "platform/ads/IInterstitialGate.h"
#include "shop/offers/RevivalOffers.h"
#include "tests/battle/support/BattleFixture.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

using Settings = MockRushArenaRunResultProvider::Settings;

// Ranks start at 1, so 0 can only mean that no row is marked local.
int LocalRank(const std::vector<RushArenaLeaderboardViewItemData>& rows) {
    for (const auto& row : rows)
        if (row.isLocal) return row.rank;
    return 0;
}

// Rivals sit at equal steps below a top mark, which here follows from the new score. With the
// defaults it is 400 * 6 / 5 + 50 = 530, cut into 31 steps for 30 rivals, so Rival 1 scores 530 *
// 30 / 31 = 512.9, rounded to 513. Rival 7 gets 410 and Rival 8 gets 393, which puts the score of
// 400 at rank 8.
TEST(StandaloneRushArenaResultTest, BoardSpreadsTheRivalsEvenlyAroundTheNewScore) {
    struct Case {
        const char* name;
        Settings settings;
        std::size_t rows;
        int bestRival; ///< 0 without rivals.
        int localRank;
        int oldRank;
    };
    // A negative rival count acts as zero: the local row stands alone and both ranks are 1.
    const Case cases[] = {
        {"defaults", {}, 31, 513, 8, 19},
        {"no rivals", {.rivalCount = -3}, 1, 0, 1, 1},
        {"old rank set by hand", {.oldRankOverride = 5}, 31, 513, 8, 5},
        // top 300 * 6 / 5 = 360, step 410: the one rival scores 205, which beats neither score.
        {"one rival", {.oldScore = 100, .newScore = 300, .rivalCount = 1}, 2, 205, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MockRushArenaRunResultProvider provider(c.settings);
        const auto& rows = provider.GetRunBoardRows();
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(LocalRank(rows), c.localRank);
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].rank, static_cast<int>(i) + 1);
        // Without rivals there is no second row to read. With them the local row may hold first
        // place, as in the one-rival case, and then the best rival is in the row below it.
        if (c.bestRival) {
            const auto& best = rows[0].isLocal ? rows[1] : rows[0];
            EXPECT_EQ(best.username, "Rival 1");
            EXPECT_EQ(best.score, c.bestRival);
        }
        const auto old = provider.GetPreRunRow();
        ASSERT_TRUE(old);
        // The old score is ranked against the same rivals as the new one. With one rival at 205,
        // the old 100 comes second while the new 300 comes first.
        EXPECT_EQ(old->rank, c.oldRank);
        EXPECT_TRUE(old->isLocal);
        EXPECT_EQ(old->username, "You");
        EXPECT_EQ(old->score, c.settings.oldScore);
    }
}

TEST(StandaloneRushArenaResultTest, DefaultBoardHasTheRivalsInOrderAroundTheLocalRow) {
    const MockRushArenaRunResultProvider provider;
    const auto& rows = provider.GetRunBoardRows();
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[6].username, "Rival 7");
    EXPECT_EQ(rows[7].username, "You");
    EXPECT_EQ(rows[7].score, 400);
    // The local row takes a place without using up a rival's number, so the names go on with 8 and
    // the last row is Rival 30.
    EXPECT_EQ(rows[8].username, "Rival 8");
    EXPECT_EQ(rows[30].username, "Rival 30");
    // 530 / 31 = 17.1
    EXPECT_EQ(rows[30].score, 17);
    for (const auto& row : rows) EXPECT_FALSE(row.hidden);
}

TEST(StandaloneRushArenaResultTest, WithoutAResultTheBoardIsEmptyUntilARetry) {
    MockRushArenaRunResultProvider provider({.hasResult = false, .hasOldScore = false, .submitFails = true});
    EXPECT_FALSE(provider.IsRunResultReady());
    EXPECT_TRUE(provider.GetRunBoardRows().empty());
    EXPECT_FALSE(provider.GetPreRunRow());

    // The retry turns the same provider into one with a result: it becomes ready, the failure flag
    // clears and the board fills. The task has to be done on return, since its result is read
    // right away.
    const Task<bool> retried = provider.RetrySubmitScoreAsync();
    ASSERT_FALSE(retried.IsPending());
    EXPECT_TRUE(retried.Result());
    EXPECT_TRUE(provider.IsRunResultReady());
    EXPECT_FALSE(provider.IsRunSubmitFailed());
    EXPECT_EQ(provider.GetRunBoardRows().size(), 31u);
}

// Majors are found by walking the rows that cost coins and stopping after startingItemUpgradeCount
// of them. The row at 0 coins is passed over, so the "free" mapping must not show up in any
// result.
TEST(StandaloneEvolutionTest, FixedEffectsAndTheMajorsOfTheFirstPricedSteps) {
    SheetDatabase tables;
    tables.evolutionConfigsV2 = {
        {.index = 1, .requiredCoins = 0, .majorUniqueId = "free"},
        {.index = 2, .requiredCoins = 100, .majorUniqueId = "sword"},
        {.index = 3, .requiredCoins = 200},
        {.index = 4, .requiredCoins = 300, .majorUniqueId = "shield"},
    };
    MajorUpgradeEffectsSO majors;
    majors.mappings = {
        {"free", {{StatType::Damage, EffectType::Add, 9}}, {"free_item"}},
        {"sword", {{StatType::Damage, EffectType::Add, 1}}, {"blade", "blade"}},
        {"shield", {{StatType::MaxHealth, EffectType::Add, 2}}, {"wall"}},
    };

    // Default settings give the health and damage additions but no majors, even with the table and
    // the asset at hand.
    MockEvolutionMultiplierService defaults({}, &tables, &majors);
    EXPECT_EQ(defaults.GetEvolutionEffects(), (std::vector<ItemEffect>{{StatType::MaxHealth, EffectType::Add, 0.2f},
                                                                       {StatType::Damage, EffectType::Add, 1.0f}}));
    EXPECT_TRUE(defaults.GetMajorUpgradeEffects().empty());

    // The row without an id counts, so two rows reach only the sword, and three the shield as well.
    MockEvolutionMultiplierService two({.healthAddition = 0, .startingItemUpgradeCount = 2}, &tables, &majors);
    // An addition of 0 leaves its effect out of the list instead of adding one that does nothing.
    EXPECT_EQ(two.GetEvolutionEffects(), (std::vector<ItemEffect>{{StatType::Damage, EffectType::Add, 1.0f}}));
    EXPECT_EQ(two.GetMajorUpgradeEffects(), (std::vector<ItemEffect>{{StatType::Damage, EffectType::Add, 1}}));
    // The mapping names "blade" twice, but an unlocked item is listed once.
    EXPECT_EQ(two.GetUnlockedItems(), std::vector<std::string>{"blade"});
    // Both counts follow the setting of 2, not the single major found within those two rows.
    EXPECT_EQ(two.GetStartingItemCount(), 2);
    EXPECT_EQ(two.GetUnlockedMajorEvoCount(), 2);

    MockEvolutionMultiplierService three({.startingItemUpgradeCount = 3}, &tables, &majors);
    EXPECT_EQ(three.GetUnlockedItems(), (std::vector<std::string>{"blade", "wall"}));

    // A null asset is allowed: the rows still name majors, but there is nothing to look them up
    // in, so both lists stay empty.
    MockEvolutionMultiplierService noAsset({.startingItemUpgradeCount = 3}, &tables, nullptr);
    EXPECT_TRUE(noAsset.GetMajorUpgradeEffects().empty());
    EXPECT_TRUE(noAsset.GetUnlockedItems().empty());
}

using StandaloneBattleTest = BattleFixture;

TEST_F(StandaloneBattleTest, OnlyABattleWithoutTheMenuPlaysAChapterWithStandIns) {
    // Without first: the menu, once there, stays.
    for (const bool withoutMenu : {true, false}) {
        SCOPED_TRACE(withoutMenu ? "without the menu" : "with the menu");
        // The loop variable hides the fixture's member of the same name, so the member is reached
        // through this. It has to be set before StartBattle.
        this->withoutMenu = withoutMenu;
        // Both passes ask for the arena, which shows that a battle without the menu plays a
        // chapter even when another mode was chosen.
        Get<GameModeSelector>().SetGameMode(GameModeType::RushArena);
        StartBattle();
        ASSERT_TRUE(IsBattleRunning());

        EXPECT_EQ(dynamic_cast<ChapterGameMode*>(&Get<BaseWaveGameMode>()) != nullptr, withoutMenu);
        EXPECT_EQ(dynamic_cast<MockAnalyticsService*>(&Get<IAnalyticsService>()) != nullptr, withoutMenu);
        EXPECT_EQ(dynamic_cast<MockRushArenaRunResultProvider*>(Get<Scope>().TryGet<IRushArenaRunResultProvider>()) !=
                      nullptr,
                  withoutMenu);
        if (withoutMenu) {
            EXPECT_FALSE(Get<IRevivalPackProvider>().IsEnabled());
            EXPECT_EQ(Get<IRevivalPackProvider>().GetPrice(), "---");
            EXPECT_TRUE(Get<IAdmonService>().IsRewardedReady());
            // A rewarded ad counts as watched at once, so the revival behind it can go on, while
            // the interstitial below reports that none was shown.
            const Task<bool> paid = Get<IAdmonService>().ShowRewardedAsync("revive");
            ASSERT_FALSE(paid.IsPending());
            EXPECT_TRUE(paid.Result());
            const Task<bool> shown = Get<IInterstitialGate>().TryShowInterstitialAsync(InterstitialPlacement::RunWin);
            ASSERT_FALSE(shown.IsPending());
            EXPECT_FALSE(shown.Result());
            EXPECT_EQ(Get<IPiggyBankBannerProvider>().GetRunBannerData().toPayout, 0);
            // The mode asked for stays with the menu.
            EXPECT_EQ(Get<GameModeSelector>().GameMode(), GameModeType::RushArena);
        }
        // Ends this battle so that the next pass can start its own with the other setting.
        AbortBattle();
    }
}

} // namespace
} // namespace vg
