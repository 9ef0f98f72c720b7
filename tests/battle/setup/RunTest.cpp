/*
 * Plays whole runs, from the start of a battle to the return to the menu, and checks what they
 * leave behind: coins, records, checkpoints and revivals. RunTest cuts the chapters down to a few
 * seconds, so a run left alone is won by itself. A test starts a run, alters the hero's statistics
 * or lets it die, waits with ReachesResult, answers the popups by completing their tasks by hand,
 * and waits with ReturnsToMenu. Saved data and the recorded popups outlast a battle, so tests that
 * play several runs put the chosen chapter and the last result back in between.
 */
#include "base/Error.h"
#include "base/Subscription.h"
#include "base/signals/Router.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/ActiveWaves.h"
#include "battle/context/GameplayServices.h"
#include "battle/context/IBattleControls.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/IHeroPresenter.h"
#include "battle/context/IPauseController.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/context/RunHandlers.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "battle/setup/modes/HeroPreviewGameMode.h"
#include "battle/setup/revival/RevivalCoinFlowHandler.h"
#include "battle/setup/revival/RevivalService.h"
#include "battle/setup/run/SessionRestoreController.h"
#include "combat/components/Damage.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Pickups.h"
#include "combat/components/Waves.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "config/effects/EquipmentEffectsCsvLoader.h"
#include "config/effects/HeroEffectsCsvLoader.h"
#include "config/effects/RuneEffectsCsvLoader.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/CoinCaveDifficulty.h"
#include "config/tables/HeroRows.h"
#include "config/tables/SheetDatabase.h"
#include "core/actions/ActionManager.h"
#include "core/flow/GameModeSelector.h"
#include "core/messages/EventBus.h"
#include "core/messages/GameModeMessages.h"
#include "core/messages/SaveMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/time/ITimestampProvider.h"
#include "data/battle/DynamicDifficultyDataRepo.h"
#include "data/battle/GameplaySessionRepo.h"
#include "data/battle/RevivalDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/ecs/Filter.h"
#include "engine/scene/Stage.h"
#include "meta/model/loadout/IPlayerStatService.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/services/heroes/SelectedHeroProvider.h"
#include "tests/battle/support/BattleFixture.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::ElementsAre;

/// A hero whose fall lasts until the test ends it.
struct SlowHero final : IHeroPresenter {
    struct Deps {
        World& world;
    } deps;
    explicit SlowHero(Deps given) : deps(given) {}
    // The death stays pending until a test calls Complete or Fail on this, which lets other things
    // happen during the fall.
    TaskSource<> fall;

    // The hero is a bare entity with just what Hero and Statistics look for.
    void SpawnCharacter(Node&) override { deps.world.CreateWith(PlayerTagComponent{}, GameDataComponent{}); }
    Task<> PlayDeathAsync(int) override { return fall.GetFuture(); }
    Task<> PlayUndeathAsync(RevivalSource) override { return {}; }
    void ShowTutorialTooltip() override {}
    void HideTutorialTooltip() override {}
};

/// What reports a run's end, written down in order.
std::vector<std::string> endReports;
// Writes to the same list as EndSmoothness, which is what makes the order between the two
// reporters visible. The list outlasts a run, so a test clears it before each one.
struct EndAnalytics final : IGameplayAnalytics {
    void LogGameEnd(std::string_view type) override { endReports.push_back(std::string("end ") + std::string(type)); }
    void LogCoinEarn(int, std::string_view) override { endReports.emplace_back("coins"); }
};
struct EndSmoothness final : IPerformanceReporter {
    void StartSession() override {}
    void OnWaveCompleted(int) override {}
    void OnWaveStarted(int) override {}
    void EndSession(std::string_view type) override {
        endReports.push_back(std::string("smoothness ") + std::string(type));
    }
};

struct RunTest : BattleFixture {
    /// Every chapter becomes three empty groups of a second each.
    RunTest() {
        // The tables are changed here, before a test starts its battle, so that the battle is set
        // up from the short rows.
        auto& rows = Get<SheetDatabase>().waveV3Configs;
        rows.clear();
        Get<SheetDatabase>().triggerEvents.clear();
        // No enemy comes to meet the kill count of 1, so each group lasts for its maxDuration:
        // three groups make a run of about 3 seconds.
        for (const ItemWeight& chapter : Get<SheetDatabase>().itemWeights)
            for (int group = 1; group <= 3; ++group)
                rows.push_back({.chapter = chapter.chapter,
                                .wave = group,
                                .waveGroup = group,
                                .numberOfEnemiesToKill = 1,
                                .maxDuration = 1,
                                .zoomLevel = 9});
    }

    // Given to StartRunAlone as its setup, so that the battle's own scope holds this presenter and
    // a test can reach it through Get.
    static void UseSlowHero(Scope& battle) { battle.Add<SlowHero>().As<IHeroPresenter>(); }

    // The mark in the world and the call to the death handler are separate things, and both are
    // needed. The mark comes first, so that the handler finds the hero already dead.
    void Die(RevivalSource source = RevivalSource::None) {
        GetWorld().Add<IsDeadTagComponent>(Hero());
        Get<IDeathHandler>().Die(source);
    }
    // The reference leads into the current battle's world, so it must be fetched anew for each
    // run.
    GameDataComponent& Statistics() { return GetWorld().Get<GameDataComponent>(Hero()); }
    bool HasCheckpoint() { return Get<GameplaySessionRepo>().HasValidSession(); }
    // False means that the wait ran out. A result left from an earlier run would end the wait at
    // once, so it has to be reset before the next one.
    [[nodiscard]] bool ReachesResult() {
        return RunUntil([this] { return popups.result.has_value(); });
    }
    [[nodiscard]] bool ReturnsToMenu() {
        return RunUntil([this] { return !IsBattleRunning(); });
    }
};

// A battle has loaders of the effect files of its own, beside the root's.
TEST_F(RunTest, TheBattleHasEffectLoadersOfItsOwn) {
    StartBattle();
    ASSERT_TRUE(IsBattleRunning());
    // Get asks the running battle, while scope is the root; different addresses prove that there
    // are two loaders.
    EXPECT_NE(&Get<EquipmentEffectsCsvLoader>(), &scope.Get<EquipmentEffectsCsvLoader>());
    EXPECT_NE(&Get<RuneEffectsCsvLoader>(), &scope.Get<RuneEffectsCsvLoader>());
    EXPECT_NE(&Get<HeroEffectsCsvLoader>(), &scope.Get<HeroEffectsCsvLoader>());
}

TEST_F(RunTest, AWinPaysUnlocksTheNextChapterAndLeavesNothingBehind) {
    Get<RemoteConfig>().dynamicDifficultyConfigV2 = {.adjustmentRate = 0.1f};
    StartRunAlone();
    EXPECT_EQ(GameplayServices::PlayableArea(), &Get<IPlayableAreaService>()) << "for the bosses";
    Statistics().coinsCollected = 77;
    // The collected chests are what the chest rewards in the result are made from.
    GetWorld().CreateWith(ChestCollectionComponent{.goodCollected = 2});
    ASSERT_TRUE(ReachesResult());

    EXPECT_EQ(popups.result->result, GameResult::Win);
    EXPECT_EQ(popups.result->chapterNumber, 1);
    EXPECT_TRUE(popups.result->isNewRecord) << "a first run sets the chapter's record";
    // The record is the last of the three groups, reached by winning.
    EXPECT_EQ(Get<PlayerDataRepo>().GetData().chapterWaveRecords.Get(1), 3);
    EXPECT_FALSE(popups.result->chestRewards.empty());
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().coins, 77);
    EXPECT_EQ(Get<PlayerDataRepo>().GetData().selectedChapter, 2);
    // One win raises the coefficient by the adjustmentRate set above: 1 + 0.1 = 1.1.
    EXPECT_FLOAT_EQ(Get<DynamicDifficultyDataRepo>().GetCoefficient(), 1.1f);
    EXPECT_FALSE(HasCheckpoint());

    popups.confirmation.Complete(true);
    ASSERT_TRUE(ReturnsToMenu());
    // Gives anything that the battle left running three seconds to show itself before tasks and
    // scenes are counted.
    RunSeconds(3);
    EXPECT_EQ(Get<Scheduler>().TimeScale(), 1);
    EXPECT_EQ(Get<Scheduler>().TaskCount(), 0u);
    EXPECT_EQ(Get<Stage>().Scenes().size(), 1u);
    // These two are reached through static functions, so they would outlast the battle and point
    // at destroyed objects if it did not clear them.
    EXPECT_FALSE(GameplayServices::PlayableArea());
    EXPECT_FALSE(ColliderEntityRegistry::Instance());
}

// A win reports its end before the payout and a loss after it; how smoothly the run played comes last in both.
TEST_F(RunTest, TheEndOfARunIsReportedAroundItsPayoutInTheOrderOfItsResult) {
    for (const bool isWin : {true, false}) {
        endReports.clear();
        StartRunAlone([](Scope& battle) {
            battle.Add<EndAnalytics>().As<IGameplayAnalytics>();
            battle.Add<EndSmoothness>().As<IPerformanceReporter>();
        });
        Statistics().coinsCollected = 77;
        if (!isWin) {
            Die();
            // Dying opens the offer of a revival first; only its refusal lets the loss go on to
            // the result.
            popups.revivalChoice.Complete(RevivalMethod::None);
        }
        ASSERT_TRUE(ReachesResult());
        if (isWin)
            EXPECT_THAT(endReports, ElementsAre("end win", "coins", "smoothness win"));
        else
            EXPECT_THAT(endReports, ElementsAre("coins", "end fail", "smoothness fail"));
        popups.confirmation.Complete(true);
        ASSERT_TRUE(ReturnsToMenu());
        popups.result.reset();
    }
}

// The result popup shows the coins paid, so it reads the chapter's amount also when more or fewer were collected.
TEST_F(RunTest, TheFirstRunPaysTheChaptersCoinsWhateverWasCollected) {
    const int chapterCoins = Get<SheetDatabase>().itemWeights.front().win;
    // A tenth of the chapter's amount and three times that amount, so both a shortfall and a
    // surplus are tried.
    for (const int collected : {chapterCoins / 10, chapterCoins * 3}) {
        // Adding the negative of what is there brings the experience to 0, so the second pass
        // starts with no more of it than the first.
        Get<InventoryDataRepo>().AddExp(-Get<InventoryDataRepo>().GetData().exp);
        const auto before = Get<InventoryDataRepo>().GetData().coins;
        popups.result.reset();
        StartRunAlone();
        Statistics().coinsCollected = collected;
        ASSERT_TRUE(ReachesResult());
        EXPECT_EQ(Get<InventoryDataRepo>().GetData().coins - before, chapterCoins) << collected;
        EXPECT_EQ(popups.result->rewards.coinsEarned, chapterCoins);
        popups.confirmation.Complete(true);
        ASSERT_TRUE(ReturnsToMenu());
        // The win has moved the selection to chapter 2; without this the second pass would play
        // another chapter with another amount.
        Get<PlayerDataRepo>().SetSelectedChapter(1);
    }
}

TEST_F(RunTest, OnlyARunThatGoesPastAnEarlierRecordIsStamped) {
    // The first pass reaches wave 3 against a record of 2 and raises the record to 3. The second
    // reaches 3 again, and a tie is no new record.
    Get<PlayerDataRepo>().TrySetChapterWaveRecord(1, 2);
    for (const bool isStamped : {true, false}) {
        popups.result.reset();
        StartRunAlone();
        ASSERT_TRUE(ReachesResult());
        EXPECT_EQ(popups.result->isNewRecord, isStamped) << "wave 3 after a record of " << (isStamped ? 2 : 3);
        popups.confirmation.Complete(true);
        ASSERT_TRUE(ReturnsToMenu());
        Get<PlayerDataRepo>().SetSelectedChapter(1);
    }
}

TEST_F(RunTest, PausingStopsTheWorldAndQuittingPaysNothing) {
    StartRunAlone();
    Statistics().coinsCollected = 77;
    // With the speed raised, world time and real time differ, so the checks below also show that a
    // pause gives the chosen speed back: 0.7 seconds must count as 0.7 times the speed step.
    Get<IBattleControls>().OnSpeedUpToggled(true);
    Get<IBattleControls>().OnTogglePause();
    const float time = GetWorld().Time();
    RunSeconds(1);
    EXPECT_EQ(GetWorld().Time(), time);

    popups.pauseContinue();
    RunSeconds(0.7f);
    EXPECT_NEAR(GetWorld().Time() - time, 0.7f * Get<IBattleControls>().CurrentSpeedStep(), 0.1f)
        << "the battle goes on as the popup fades out";
    // Continuing and the closing of the popup are two separate signals. The first has already set
    // the world going, and the second must neither stop it nor change its speed.
    popups.pauseClosed.Complete();
    const float closedAt = GetWorld().Time();
    RunSeconds(0.7f);
    EXPECT_NEAR(GetWorld().Time() - closedAt, 0.7f * Get<IBattleControls>().CurrentSpeedStep(), 0.1f);
    // A checkpoint has to exist here, or its absence after quitting would prove nothing.
    EXPECT_TRUE(HasCheckpoint());

    Get<IBattleControls>().OnTogglePause();
    popups.pauseQuit();
    RunFrames(2);
    ASSERT_TRUE(IsBattleRunning());
    EXPECT_TRUE(Get<IPauseController>().IsPaused()) << "the battle stands still as it is left";
    ASSERT_TRUE(ReturnsToMenu());
    EXPECT_THAT(popups.shown, ElementsAre("pause", "pause"));
    // The 77 coins collected were never paid out.
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().coins, 0);
    EXPECT_FALSE(HasCheckpoint());
}

// The frame in which a pause ends steps the world by no time, and starts the next step in the line.
TEST_F(RunTest, TheFrameInWhichAPauseEndsStepsTheWorldAndStartsTheNextQueuedStep) {
    // Counts as complete as soon as it has been executed, so it does not hold up the queue.
    struct Step final : IAction {
        int Priority() const override { return 0; }
        bool IsComplete() const override { return started; }
        void Execute() override { started = true; }
        bool started = false;
    };
    StartRunAlone();
    // Were anything already waiting, the step below would not be the next in line.
    ASSERT_FALSE(Get<ActionManager>().HasPendingActions());
    IPauseController& pause = Get<IPauseController>();
    pause.AddPause(PauseReason::UserPause);
    RunFrames(2);
    Step step;
    // The manager works on this very object and not on a copy, so started can be read from it
    // afterwards.
    Get<ActionManager>().AddAction(step);
    RunFrames(2);
    EXPECT_FALSE(step.started);
    const auto frame = GetWorld().Frame();
    pause.RemovePause(PauseReason::UserPause);
    RunFrames(1);
    EXPECT_TRUE(step.started);
    EXPECT_EQ(GetWorld().Frame(), frame + 1);
}

TEST_F(RunTest, AnInterruptedRunResumesOnlyInItsOwnChapter) {
    StartRunAlone();
    // Taken as a copy, because the session data belongs to a battle that is about to be aborted.
    const std::string gameId = Get<WaveGameModeSessionData>().gameId;
    Get<AcquisitionLog>().AddAcquiredEntry("item_steak", AcquiredEntryType::Item);
    Statistics().totalKillCount = 12;
    // With groups of one second, 1.5 seconds end in the second group, which is where the resumed
    // run has to begin.
    RunSeconds(1.5f);
    // Aborting breaks the battle off without ending the run, so the checkpoint stays, unlike after
    // quitting from the pause popup.
    AbortBattle();

    StartRunAlone();
    EXPECT_EQ(Get<WaveGameModeSessionData>().gameId, gameId);
    EXPECT_EQ(Get<WaveGameModeSessionData>().waveGroup, 2);
    // item_default was not added by this test. It appears once, so resuming does not add a second
    // one to the restored list.
    EXPECT_THAT(Get<AcquisitionLog>().GetAcquiredItemIds(AcquiredEntryType::Item),
                ElementsAre("item_default", "item_steak"));
    EXPECT_EQ(Statistics().totalKillCount, 12);
    // The checkpoint writes over the one it resumed, and a pick with an id longer than most still reaches it whole.
    Get<AcquisitionLog>().AddAcquiredEntry(std::string(60, 'x'), AcquiredEntryType::Bargain);
    Get<SessionRestoreController>().SaveSessionCheckpoint();
    EXPECT_EQ(Get<GameplaySessionRepo>().GetData().acquiredEntries, Get<AcquisitionLog>().GetAcquiredEntries());
    AbortBattle();

    Get<PlayerDataRepo>().SetSelectedChapter(2);
    StartRunAlone();
    EXPECT_EQ(Get<WaveGameModeSessionData>().waveGroup, 1);
    // Starting another chapter does not merely pass over the checkpoint, it removes it.
    EXPECT_FALSE(HasCheckpoint());
}

TEST_F(RunTest, OneRevivalIsForSaleAndTheNextDeathIsTheEnd) {
    StartRunAlone();
    Die();
    ASSERT_TRUE(popups.revival);
    EXPECT_TRUE(Get<IPauseController>().IsPaused());
    // Without gems the purchase is refused and the offer stays open; the same call succeeds once
    // there are 100.
    EXPECT_FALSE(popups.revival->onGemRevival());
    Get<InventoryDataRepo>().AddGems(100);
    EXPECT_TRUE(popups.revival->onGemRevival());

    // Paying and answering the popup are two steps: onGemRevival only reports whether the gems
    // sufficed, and the run goes on when the choice completes.
    popups.revivalChoice.Complete(RevivalMethod::GemBased);
    // The test takes the request itself and then removes the mark of death by hand, so the hero is
    // alive again for the second death. The request asks for half of the health.
    EXPECT_EQ(GetWorld().Consume<ResurrectRequest>().front().healthRecoveryPercent, 0.5f);
    GetWorld().Remove<IsDeadTagComponent>(Hero());
    RunSeconds(0.3f);
    // The sale is noted in the saved session and not just in the running battle, so it belongs to
    // the run even when that is resumed.
    EXPECT_TRUE(Get<GameplaySessionRepo>().GetData().coinRevivalUsed);

    Die();
    ASSERT_TRUE(ReachesResult());
    // The second death leads straight to the result, with no second offer between them.
    EXPECT_THAT(popups.shown, ElementsAre("revival", "result"));
    EXPECT_EQ(popups.result->result, GameResult::Lose);
    EXPECT_EQ(Get<PlayerDataRepo>().GetData().level, 1);
}

/// The revival pack on sale from chapter 2, and the pack that ends adverts on sale or not.
struct SettableOffers final : IAdFreeOffer, IRevivalPackProvider {
    bool isPackOn = false;
    bool isAdFreeForSale = false;

    bool ShouldShowPopup() const override { return isAdFreeForSale; }
    AdFreeSection BuildAdFreeSection() const override { return {}; }
    Future<bool> HandlePurchase() override { return Purchase(); }
    bool IsEnabled() const override { return isPackOn; }
    int MinLevel() const override { return 2; }
    int CoinRewardAmount() const override { return 5; }
    std::string GetPrice() const override { return "$1"; }
    Future<bool> Purchase() override { return TaskSource<bool>().GetFuture(); }
};

TEST_F(RunTest, EachDeathIsOfferedTheOnePopupThatSuitsThePlayer) {
    struct Case {
        bool isPackOn;
        int maxPlayedLevel;
        bool hasAdRevivalLeft;
        bool isAdFreeForSale;
        const char* popup;
    };
    // The pack needs three things at once: being on, a played chapter of at least 2, and no advert
    // revival left. The offer to end adverts needs an advert revival left, which is why the last
    // case falls back to the plain popup although that offer is for sale.
    for (const Case& c : {
             Case{true, 3, false, true, "pack"},
             Case{true, 1, false, true, "revival"}, // Below the pack's chapter: gems.
             Case{true, 3, true, true, "ad-free"},  // An advert is left, so no pack.
             Case{true, 3, true, false, "revival"},
             Case{false, 3, false, true, "revival"},
         }) {
        SCOPED_TRACE(c.popup);
        SettableOffers offers;
        offers.isPackOn = c.isPackOn;
        offers.isAdFreeForSale = c.isAdFreeForSale;
        Get<PlayerDataRepo>().GetData().maxPlayedLevel = c.maxPlayedLevel;
        RevivalService& revival = Get<RevivalService>();
        revival.CanReviveWithAd(Get<ITimestampProvider>().GetUtcNow()); // Today's revivals are given.
        // This must follow the call above, which would otherwise refill the day's count over the
        // value set here.
        Get<RevivalDataRepo>().GetData().dailyRevivalsRemaining = c.hasAdRevivalLeft ? revival.MaxDailyRevivals() : 0;
        popups.shown.clear();
        popups.revival.reset();
        // The battle uses the local object itself, so the battle must be aborted at the end of the
        // pass, before offers is destroyed.
        StartRunAlone([&](Scope& battle) { battle.AddInstance(offers).As<IAdFreeOffer, IRevivalPackProvider>(); });
        Die();
        // No frame has run since the death: the popup is chosen within the call to Die.
        EXPECT_THAT(popups.shown, ElementsAre(c.popup));
        if (popups.revival) {
            EXPECT_EQ(popups.revival->canUseAd, c.hasAdRevivalLeft);
            EXPECT_EQ(popups.revival->dailyRevivalsRemaining, c.hasAdRevivalLeft ? revival.MaxDailyRevivals() : 0);
        }
        AbortBattle();
    }
}

TEST_F(RunTest, AWinWhileTheHeroFallsSellsNoRevivalAndNoCheckpointSavesTheDead) {
    StartRunAlone(UseSlowHero);
    Die();
    // A living run would have saved a checkpoint by now, as its first group is over. The waves go
    // on during the fall and can still win the run.
    RunSeconds(1.5f);
    EXPECT_FALSE(HasCheckpoint());
    ASSERT_TRUE(ReachesResult());
    // The fall ends only after the win. The death flow wakes up to a run that is already decided
    // and must open no popup.
    Get<SlowHero>().fall.Complete();
    RunFrames(5);
    EXPECT_THAT(popups.shown, ElementsAre("result"));
    EXPECT_EQ(popups.result->result, GameResult::Win);
}

// The result popup hands the run back as the player confirms it: the battle is left then, with the popup still up,
// and a loss is saved once more on the way out.
TEST_F(RunTest, ConfirmingTheResultLeavesTheBattleAndALossSavesOnTheWay) {
    for (const bool isWin : {true, false}) {
        SCOPED_TRACE(isWin ? "win" : "loss");
        popups.result.reset();
        Get<PlayerDataRepo>().SetSelectedChapter(1);
        StartRunAlone();
        if (!isWin) {
            Die();
            popups.revivalChoice.Complete(RevivalMethod::None);
        }
        ASSERT_TRUE(ReachesResult());
        ASSERT_TRUE(popups.result->onFinish);
        int saves = 0;
        // Subscribed only once the result is up, so the saves that belong to the payout are not
        // counted. The subscription ends with the pass.
        const Subscription counting = Get<Router>().Subscribe<SaveAllCommand>([&saves] { ++saves; });
        RunSeconds(2);
        EXPECT_TRUE(IsBattleRunning()) << "the battle waits for the player";
        popups.result->onFinish();
        // The second call stands for a repeated confirmation. It must change nothing, or the loss
        // would be saved twice.
        popups.result->onFinish();
        EXPECT_TRUE(ReturnsToMenu());
        EXPECT_EQ(saves, isWin ? 0 : 1);
    }
}

TEST_F(RunTest, NoFailureStrandsThePlayerInTheBattle) {
    const auto failure = std::make_exception_ptr(Error("broken"));
    StartRunAlone(UseSlowHero);
    Die();
    // Each wait on the way out is broken in turn: the fall, the choice of a revival and the
    // confirmation of the result. The flow has to treat each as over and carry on to the menu.
    Get<SlowHero>().fall.Fail(failure);
    popups.revivalChoice.Fail(failure);
    ASSERT_TRUE(ReachesResult());
    popups.confirmation.Fail(failure);
    EXPECT_TRUE(ReturnsToMenu());
    // The failures are expected to be logged, so the log is emptied before the fixture ends.
    log.errors.clear();
}

// A paid revival gives the battle and its music back; a refusal leaves both as the death left them, for the loss.
TEST_F(RunTest, OnlyAPaidRevivalLiftsTheDeathsPause) {
    StartRunAlone();
    IPauseController& pause = Get<IPauseController>();
    for (const RevivalMethod choice : {RevivalMethod::None, RevivalMethod::GemBased}) {
        // A completed source cannot be answered again, so each pass gets a fresh one.
        popups.revivalChoice = {};
        Task<bool> answer = Get<RevivalCoinFlowHandler>().TryRevive();
        EXPECT_TRUE(pause.HasPauseReason(PauseReason::PlayerDeath));
        popups.revivalChoice.Complete(choice);
        // The answer is ready within the call to Complete, without a frame being run.
        ASSERT_FALSE(answer.IsPending());
        EXPECT_EQ(answer.Result(), choice != RevivalMethod::None);
        // The refusal in the first pass leaves the pause in place, so the second pass begins with
        // it already there, and the paid revival must still clear it.
        EXPECT_EQ(pause.HasPauseReason(PauseReason::PlayerDeath), choice == RevivalMethod::None);
    }
}

TEST_F(RunTest, AdvertRevivalsComeBackAtTheStartOfTheGameDay) {
    RevivalService& revival = Get<RevivalService>();
    // Nine in the morning two days ahead, so that no revival used earlier can belong to the same
    // game day.
    const DateTime morning = host.Clock().UtcNow().Date().AddDays(2).AddHours(9);
    int used = 0;
    while (revival.ConsumeAdRevival(morning)) ++used;
    // The loop stops at the first refusal, so it has counted just the revivals that were granted.
    EXPECT_EQ(used, revival.MaxDailyRevivals());
    EXPECT_FALSE(revival.CanReviveWithAd(morning.AddHours(6)));
    // 9:00 and 6 hours is 15:00, still the same game day; one hour more is 16:00 UTC, where the
    // next one begins.
    EXPECT_TRUE(revival.CanReviveWithAd(morning.AddHours(7)));
}

TEST_F(RunTest, ACorridorsZoomFitsTheScreenWithoutTouchingTheTable) {
    Get<SheetDatabase>().itemWeights.front().type = "Vertical";
    // The rows say 9 and the fit makes it 16. Were that written back to the table, the second
    // battle would start from the fitted value instead of 9.
    for (int battle = 0; battle < 2; ++battle) {
        StartRunAlone();
        EXPECT_FLOAT_EQ(Get<ActiveWaves>().Rows().front().zoomLevel, 16);
        AbortBattle();
    }
}

TEST_F(RunTest, AChaptersAnalyticsTypeIsTheLayoutItsFieldTakes) {
    // The names are matched by case: Box is a layout, while box is not and is reported as the open
    // field.
    for (const auto& [type, reported] : {std::pair{"Box", "box"}, {"Vertical", "vertical"}, {"box", "open"}}) {
        Get<SheetDatabase>().itemWeights.front().type = type;
        StartRunAlone();
        EXPECT_EQ(Get<BaseWaveGameMode>().GetAnalyticsChapterType(), reported) << type;
        AbortBattle();
    }
}

TEST_F(RunTest, EachSideModeIsPlayedOnceAndEndsByItsOwnRules) {
    SheetDatabase& tables = Get<SheetDatabase>();
    const WaveConfig wave{
        .heroName = "default", .wave = 1, .waveGroup = 1, .numberOfEnemiesToKill = 1, .maxDuration = 1};
    // The three side modes get the same single wave of one second, so any difference in the
    // outcome comes from their rules.
    tables.coinCaveWaveConfigs = tables.heroPreviewWaveConfigs =
        Get<RemoteConfig>().rushArenaConfig.waveConfigs = {wave};
    tables.coinCaveDifficulties = {{1, 500, 1, 1}};
    int score = 0;
    const Subscription scores = EventBus::Subscribe<SubmitRushArenaScoreCommand>(
        [&](const SubmitRushArenaScoreCommand& run) { score = run.score; });
    // Plays one run in the given mode and returns the hero that was selected during the battle
    // together with the coins gained. The mode is set each time, because it falls back to Chapter
    // after a run.
    const auto play = [this](GameModeType mode, bool dies) {
        Get<GameModeSelector>().SetGameMode(mode);
        const auto coinsBefore = Get<InventoryDataRepo>().GetData().coins;
        StartRunAlone();
        const std::string heroId = Get<SelectedHeroProvider>().GetSelectedOrDefaultHeroId();
        Statistics() = {.coinsCollected = 40, .totalKillCount = 9};
        if (dies) Die();
        // No popup is answered here: the side modes find their own way back to the menu.
        EXPECT_TRUE(ReturnsToMenu());
        return std::pair{heroId, Get<InventoryDataRepo>().GetData().coins - coinsBefore};
    };

    Get<HeroPreviewSelector>().SetHero("hero_mia");
    // The previewed hero gives the selection back as the battle asks to be left, while it still stands.
    std::string heroAsTheBattleIsLeft;
    const Subscription leaving = EventBus::Subscribe<SceneUnloadTransitionCommand>(
        [&](const auto&) { heroAsTheBattleIsLeft = Get<SelectedHeroProvider>().GetSelectedOrDefaultHeroId(); });
    EXPECT_THAT(play(GameModeType::HeroPreview, false), testing::Pair("hero_mia", 40));
    EXPECT_EQ(heroAsTheBattleIsLeft, "hero_joe");
    EXPECT_THAT(play(GameModeType::CoinCave, false), testing::Pair("hero_joe", 40));
    // Dying in the cave forfeits the 40 coins that the run before was paid.
    EXPECT_EQ(play(GameModeType::CoinCave, true).second, 0);
    // The arena pays no coins; its 9 kills are handed in as the score instead.
    EXPECT_EQ(play(GameModeType::RushArena, false).second, 0);
    EXPECT_EQ(score, 9);
    EXPECT_EQ(Get<GameModeSelector>().GameMode(), GameModeType::Chapter);
}

TEST_F(RunTest, AHeroPreviewTakesTheBackgroundOfItsHerosFirstRowElseTheDefaults) {
    struct Case {
        std::vector<HeroBackgroundConfig> rows;
        std::string expected;
    };
    // Only the first row of a hero counts: bg_mia_later and bg_default_later come second for
    // theirs and are never the answer.
    const Case cases[] = {
        {{{"default", "bg_default"}, {"hero_mia", "bg_mia"}}, "bg_mia"},
        {{{"hero_mia", ""}, {"hero_mia", "bg_mia_later"}, {"default", "bg_default"}}, "bg_default"},
        {{{"hero_mia", ""}, {"default", ""}, {"default", "bg_default_later"}}, ""},
    };
    for (const Case& given : cases) {
        Get<SheetDatabase>().heroPreviewBackgrounds = given.rows;
        // The mode is built straight from its services without a battle, after the rows are set,
        // since the background is all that is asked of it.
        const HeroPreviewGameMode mode(
            {Get<SheetDatabase>(), Get<IPlayerStatService>(), Get<HeroService>(), Get<SelectedHeroProvider>()},
            "hero_mia");
        EXPECT_EQ(mode.GetBackgroundImageId(), given.expected) << given.rows.size() << " rows";
    }
    log.warnings.clear();
}

} // namespace
} // namespace vg
