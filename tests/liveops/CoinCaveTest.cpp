#include "config/tables/CoinCaveDifficulty.h"
#include "core/flow/GameModeSelector.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/QuestMessages.h"
#include "core/messages/SceneMessages.h"
#include "core/text/Loc.h"
#include "data/events/CoinCaveDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "liveops/coincave/CoinCaveHandler.h"
#include "liveops/coincave/CoinCavePopup.h"
#include "liveops/coincave/CoinCaveService.h"
#include "liveops/ports/SideModePorts.h"
#include "tests/liveops/support/SideModesFixture.h"
#include "tests/meta/support/RewardFields.h"
#include "ui/lobby/HeaderOverlay.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

class CoinCaveTest : public SideModesFixture {
protected:
    CoinCaveTest() {
        Tables().coinCaveDifficulties.clear();
        for (int difficulty = 1; difficulty <= 5; ++difficulty)
            Tables().coinCaveDifficulties.push_back({difficulty, 1000 * difficulty, 1, 1});
        Boot();
    }

    Future<> OpenPopup() {
        Future<> opening = Factory<CoinCaveHandler>(scope).Execute();
        Settle();
        return opening;
    }
    void Tap(std::string_view button) {
        TapOn(button);
        Settle();
    }

    CoinCaveService& cave = Get<CoinCaveService>();
    CoinCaveDataRepo& data = Get<CoinCaveDataRepo>();
    InventoryDataRepo& inventory = Get<InventoryDataRepo>();
};

// Confirming a raid's result packs its coins and hands the run back, with the popup still up; a loss hands it back at
// once. Whoever leaves the battle takes the popup down.
TEST_F(CoinCaveTest, ItsResultHandsTheRunBackOnConfirmAndStaysUp) {
    for (const GameResult result : {GameResult::Win, GameResult::Lose}) {
        SCOPED_TRACE(result == GameResult::Win ? "win" : "loss");
        int finishes = 0;
        const Future<bool> showing = Get<TaskScope>().Spawn(Get<ISideModeResultPopups>().ShowResult(
            {GameModeType::CoinCave, result, 12, 300, 2, [&finishes] { ++finishes; }}));
        RunSeconds(3);
        TapOn("Popup_Win_Lose_CoinCave/confirmButton");
        RunSeconds(4);
        EXPECT_EQ(finishes, 1);
        EXPECT_TRUE(TryFindShown("Popup_Win_Lose_CoinCave"));
        EXPECT_TRUE(showing.IsPending());
        Popups().FindCached("Popup_Win_Lose_CoinCave")->Hide();
        RunSeconds(0.5f);
        EXPECT_FALSE(showing.IsPending());
    }
}

TEST_F(CoinCaveTest, EachGameDaySetsTwoTicketsAndTheAdvertOnceWhateverWasLeft) {
    EXPECT_EQ(cave.GetTicketCount(), 2);
    EXPECT_EQ(data.GetLastRefreshTimestamp(), DateTime(2026, 1, 5, 16).ToUnixSeconds());

    ASSERT_TRUE(cave.TrySpendTicket("coin_cave_win"));
    ASSERT_TRUE(cave.WatchAdForTicket().IsPending());
    RunFrames(2);
    EXPECT_EQ(cave.GetTicketCount(), 2);
    EXPECT_FALSE(cave.HasRewardedAd());

    SetClock(DateTime(2026, 1, 6, 15, 59, 30));
    EXPECT_EQ(cave.GetTicketCount(), 2);
    EXPECT_EQ(cave.TryGetTimeUntilNextRefresh(), TimeSpan::FromSeconds(30));
    SetClock(DateTime(2026, 1, 6, 16));
    EXPECT_EQ(cave.TryGetTimeUntilNextRefresh(), TimeSpan::FromHours(24));
    ASSERT_TRUE(cave.TrySpendTicket("coin_cave_win"));
    EXPECT_EQ(cave.GetTicketCount(), 1) << "the leftover and the advert's ticket are gone, not added";
    EXPECT_TRUE(cave.HasRewardedAd());

    // A clock set back, or none that can be trusted, refills nothing.
    SetClock(DateTime(2026, 1, 4, 20));
    EXPECT_EQ(cave.GetTicketCount(), 1);
    Clock().trusted = false;
    SetClock(DateTime(2026, 1, 9, 20));
    EXPECT_EQ(cave.GetTicketCount(), 1);
    EXPECT_FALSE(cave.TryGetTimeUntilNextRefresh());
}

// A watched advert pays its ticket even when the day's advert was marked used while it played (a save that arrived
// meanwhile, say).
TEST_F(CoinCaveTest, AWatchedAdvertPaysItsTicketWhateverChangedWhileItPlayed) {
    const Future<bool> watching = cave.WatchAdForTicket();
    ASSERT_TRUE(watching.IsPending());
    data.MarkRewardedAdUsed(DateTime(2026, 1, 5, 20));
    RunFrames(2);
    ASSERT_FALSE(watching.IsPending());
    EXPECT_TRUE(watching.Result());
    EXPECT_EQ(cave.GetTicketCount(), 3);
}

TEST_F(CoinCaveTest, ASpendWithoutTicketsChangesNothing) {
    ASSERT_TRUE(cave.TrySpendTicket("coin_cave_raid"));
    ASSERT_TRUE(cave.TrySpendTicket("coin_cave_raid"));
    EXPECT_FALSE(cave.TrySpendTicket("coin_cave_raid"));
    EXPECT_EQ(data.GetTickets(), 0);
    EXPECT_EQ(Analytics().Named("econ_spend").size(), 2U);
}

TEST_F(CoinCaveTest, TheLadderOpensOneStepBeyondTheHardestBeatenUpToTheTable) {
    const auto& quests = Record<TrackQuestCommand>();
    struct Case {
        int beaten;
        int maxBeaten;
        int selectable;
    };
    for (const Case& step : {Case{0, 0, 1}, Case{2, 2, 3}, Case{7, 5, 5}, Case{3, 5, 5}}) {
        if (step.beaten > 0) cave.OnDifficultyBeaten(step.beaten);
        EXPECT_EQ(cave.GetMaxBeatenDifficulty(), step.maxBeaten) << step.beaten;
        EXPECT_EQ(cave.GetMaxSelectableDifficulty(), step.selectable) << step.beaten;
    }
    EXPECT_EQ(quests, std::vector(3, TrackQuestCommand{ChallengeType::BeatCoinCave, 1}));
    EXPECT_FALSE(cave.GetDifficultyConfig(0));
    EXPECT_FALSE(cave.GetDifficultyConfig(6));
    EXPECT_EQ(cave.GetDifficultyConfig(5)->coinReward, 5000);
}

TEST_F(CoinCaveTest, ARaidPaysTheHardestBeatenForOneTicketAndNothingForNothing) {
    const auto& quests = Record<TrackQuestCommand>();
    EXPECT_TRUE(cave.Raid().empty());
    EXPECT_EQ(cave.GetTicketCount(), 2) << "nothing beaten, nothing to raid";

    cave.OnDifficultyBeaten(2);
    const std::int64_t coins = inventory.GetData().coins;
    ASSERT_TRUE(cave.TrySpendTicket("coin_cave_win"));
    EXPECT_EQ(cave.Raid(), std::vector{Reward::Coin(2000)});
    EXPECT_EQ(inventory.GetData().coins, coins + 2000);
    EXPECT_EQ(cave.GetTicketCount(), 0);
    EXPECT_EQ(cave.GetMaxBeatenDifficulty(), 2);
    EXPECT_EQ(quests.size(), 2U);
    EXPECT_TRUE(cave.Raid().empty());
    EXPECT_EQ(inventory.GetData().coins, coins + 2000);
}

TEST_F(CoinCaveTest, ThePopupOpensOnTheHighestStepAndExplainsItsEnds) {
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    int raised = 0;
    const Subscription header =
        Get<HeaderOverlay>().OnRaisedChanged.Subscribe([&raised](bool up, bool /*ease*/) { raised += up; });
    cave.OnDifficultyBeaten(5);
    OpenPopup();
    EXPECT_EQ(raised, 0) << "the header stays under the popup's shade";
    EXPECT_EQ(TextOf("Popup_CoinCave/difficultyText"), "5");
    Tap("increaseDifficultyButton");
    for (int step = 0; step < 4; ++step) Tap("decreaseDifficultyButton");
    EXPECT_EQ(TextOf("Popup_CoinCave/difficultyText"), "1");
    Tap("decreaseDifficultyButton");
    ASSERT_EQ(toasts.size(), 2U);
    EXPECT_EQ(toasts[0].text, Loc::Get("CoinCave/FinishCurrentDifficultyToUnlock"));
    EXPECT_EQ(toasts[1].text, Loc::Get("CoinCave/AlreadyAtTheLowestDifficulty"));
}

TEST_F(CoinCaveTest, WithoutTheTableThePlayIsRefusedRatherThanAChapterPaidAsACave) {
    Tables().coinCaveDifficulties.clear();
    const auto& scenes = Record<SceneTransitionCommand>();
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    OpenPopup();
    Tap("playButton");
    EXPECT_TRUE(scenes.empty());
    ASSERT_EQ(toasts.size(), 1U);
    EXPECT_EQ(toasts[0].text, Loc::Get("CoinCave/NotAvailable"));
}

// The ad-free card shows below the content, which rises to make room, only while the advert stands for the play.
TEST_F(CoinCaveTest, TheContentRisesOverTheAdFreeCardOnlyWhileTheAdvertTakesThePlaysPlace) {
    AdFree().onSale = true;
    ASSERT_TRUE(cave.TrySpendTicket("coin_cave_win"));
    ASSERT_TRUE(cave.TrySpendTicket("coin_cave_win"));
    OpenPopup();
    ASSERT_NE(TryFindShown("Popup_CoinCave/adFreeCard"), nullptr);
    EXPECT_EQ(TryFindShown("Popup_CoinCave/content")->Position().y, CoinCavePopup::ContentYWithAdFree);
    Tap("rewardedAdButton");
    EXPECT_EQ(TryFindShown("Popup_CoinCave/adFreeCard"), nullptr);
    EXPECT_EQ(TryFindShown("Popup_CoinCave/content")->Position().y, CoinCavePopup::ContentYWithoutAdFree);
}

TEST_F(CoinCaveTest, TheAdvertsTicketIsKeptWhenThePopupClosesDuringIt) {
    ASSERT_TRUE(cave.TrySpendTicket("coin_cave_win"));
    ASSERT_TRUE(cave.TrySpendTicket("coin_cave_win"));
    const Future<> opening = OpenPopup();
    TapOn("rewardedAdButton");
    TapOn("Popup_CoinCave/closeButton");
    Settle();
    EXPECT_FALSE(opening.IsPending());
    EXPECT_EQ(cave.GetTicketCount(), 1);
    EXPECT_FALSE(cave.HasRewardedAd());
}

TEST_F(CoinCaveTest, ARaidIsPaidBeforeItsRewardsAreShownAndSurvivesTheirPopupClosing) {
    cave.OnDifficultyBeaten(3);
    const std::int64_t coins = inventory.GetData().coins;
    OpenPopup();
    Tap("raidButton");
    EXPECT_EQ(inventory.GetData().coins, coins + 3000);
    PressBack();
    PressBack();
    RunSeconds(3);
    EXPECT_EQ(cave.GetTicketCount(), 1);
    EXPECT_EQ(inventory.GetData().coins, coins + 3000);
}

} // namespace
} // namespace vg
