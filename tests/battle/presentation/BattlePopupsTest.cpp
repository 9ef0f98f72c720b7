/*
 * Drives the popups of a battle as a player would and compares what they show with what reaches
 * the caller. Open spawns the task of a showing and plays on while the popup comes up; its answer
 * lands in a future or an optional, which stays empty as long as the popup waits. The tests hold
 * the coins, adverts and purchases themselves and so decide when each succeeds, fails or comes
 * late. The loader keeps a popup after it is hidden, so several tests open one twice to see that
 * nothing of the first showing is left.
 */
#include "battle/presentation/popups/BattlePopups.h"

#include "base/files/KeyValueSettings.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/presentation/popups/BossResumePopup.h"
#include "battle/presentation/popups/PausePopup.h"
#include "battle/presentation/popups/PausePopupHandler.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/visuals/ItemVisuals.h"
#include "config/visuals/WinLosePopupAnimationConfig.h"
#include "core/messages/SettingsMessages.h"
#include "core/text/Loc.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/PrefabElement.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/ScreenSpace.h"
#include "tests/battle/support/BattleFixture.h"
#include "tests/engine/support/ScreenActions.h"
#include "tests/platform/support/PlatformFakes.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

enum class PauseChoice { Continue, Quit };

class BattlePopupsTest : public BattleFixture, protected ScreenActions {
protected:
    BattlePopupsTest() : ScreenActions(engine) {
        // The callback puts both into the scope of the battle, where Popups and ShowPause look
        // them up.
        StartRunAlone([](Scope& battle) {
            battle.Add<BattlePopups>();
            battle.Add<PausePopupHandler>();
        });
    }

    BattlePopups& Popups() { return Get<BattlePopups>(); }

    /// The pause menu over the run's picks, as the battle opens it.
    Task<> ShowPause(bool isTutorial, std::function<void(PauseChoice)> onChosen = [](PauseChoice) {}) {
        // The handler's two callbacks are folded into one that takes a PauseChoice, so a test can
        // keep the answers in a single list, in order. The picks are read from the log at this
        // call, so they must be logged before it.
        return Get<PausePopupHandler>().Show(
            AcquiredItemsResolver::Resolve(Get<AcquisitionLog>().GetAcquiredEntries(), Get<SheetDatabase>()),
            [onChosen] { onChosen(PauseChoice::Continue); }, [onChosen] { onChosen(PauseChoice::Quit); }, isTutorial);
    }

    // The scope runs the task, so a caller that needs no answer may drop the future. The default
    // half second covers the popup's coming up; tests that watch an animation pass a time of their
    // own.
    template <class T> Future<T> Open(Task<T> showing, float seconds = 0.5f) {
        const Future<T> answer = Get<TaskScope>().Spawn(std::move(showing));
        RunSeconds(seconds);
        return answer;
    }

    // The old answer is cleared before the popup opens, so one from an earlier showing can't be
    // taken for this one's.
    template <class T> void Open(Task<T> showing, std::optional<T>& answer, float seconds = 0.5f) {
        answer.reset();
        Open(Record(std::move(showing), std::ref(answer)), seconds);
    }

    // The half second lets a fade and the answer behind it finish. Where the moment of the press
    // itself matters, the tests call TapOn instead.
    void Tap(std::string_view button) {
        TapOn(button);
        RunSeconds(0.5f);
    }

    // The two plain values are fixed when the option is built, while the lambdas look at the
    // members at each call, so a test can add coins with the popup up. Spending answers whether
    // there was a coin and takes one only then: with 1 it gives true and leaves 0, with 0 the &&
    // stops before the decrement.
    RevivalCoinOption Coins() {
        return {coins > 0, coins, [this] { return coins > 0 && coins--; }, [this] { ++views; }};
    }

    int coins = 0;
    int views = 0;
    // Empty means that the popup still waits. Giving the run up is an answer too,
    // RevivalMethod::None.
    std::optional<RevivalMethod> method;

private:
    // The coroutine writes through the reference when the showing ends, long after the call has
    // returned, so the optional must outlive the task. The wrapper makes this plain at the call.
    template <class T> static Task<> Record(Task<T> showing, std::reference_wrapper<std::optional<T>> answer) {
        answer.get() = co_await std::move(showing);
    }
};

// Confirming packs the rewards and hands the run back, with the popup still up: it goes when the battle is left.
TEST_F(BattlePopupsTest, ResultHandsTheRunBackOnConfirmAndTheNextRunStartsClean) {
    int finishes = 0;
    const WinLosePopupData win{GameResult::Win,
                               {.coinsEarned = 120, .xpEarned = 30, .goodChestsCollected = 1, .epicChestsCollected = 2},
                               {Reward::Gem(5), Reward::BasicKey(1)},
                               3,
                               20,
                               412,
                               true,
                               [&finishes] { ++finishes; },
                               [] {}};
    // Shares the counter with the win, so the expected totals run on from 1 to 2.
    const WinLosePopupData loss{GameResult::Lose, {.coinsEarned = 7}, {}, 4, 2, 9, false, [&finishes] { ++finishes; }};
    std::optional<bool> wasShown;
    std::vector<Vec2> bagPlaces;
    // One whole ending. At 0.8 s the run hasn't been told yet, 3 s later it has been told once,
    // and a further tap is refused. The showing ends only when the popup is hidden from outside.
    const auto confirm = [&](int finished) {
        TapOn("confirmButton");
        RunSeconds(0.8f);
        // Taken at the same moment of each showing, to be compared at the end.
        bagPlaces.push_back(Shown("bag").Position());
        EXPECT_EQ(finishes, finished - 1);
        RunSeconds(3);
        EXPECT_EQ(finishes, finished);
        EXPECT_TRUE(TryFindShown("Popup_Win_Loose")) << "it waits to be taken down";
        // Asks whether there is an answer at all, not whether the answer is false.
        EXPECT_FALSE(wasShown);
        ExpectTapRefused("confirmButton");
        RunSeconds(3);
        EXPECT_EQ(finishes, finished) << "once a showing";
        Get<PopupLoader>().FindCached("Popup_Win_Loose")->Hide();
        RunSeconds(0.5f);
        EXPECT_EQ(wasShown, true);
        EXPECT_FALSE(TryFindShown("Popup_Win_Loose"));
    };

    Open(Popups().ShowWinLose(win), wasShown, 2.5f);
    EXPECT_TRUE(TryFindShown("victory") && TryFindShown("newRecord") && TryFindShown("viewItemsButton"));
    // Coins, XP and the two rewards make 4 tiles. The loss further down earned only coins and
    // shows 1.
    EXPECT_EQ(Shown("rewardTiles").Children().size(), 4u);
    // 1 good chest and 2 epic ones.
    EXPECT_EQ(TextOf("chestCountText"), "x3");
    EXPECT_EQ(Shown("chest/open").Get<Image>().GetSprite()->name, "hud/chest_green_open");
    confirm(1);

    Open(Popups().ShowWinLose(loss), wasShown, 2.5f);
    EXPECT_TRUE(TryFindShown("defeat"));
    // The win had all of these up on the same popup, so the second showing must put each of them
    // away.
    for (const char* gone : {"victory", "newRecord", "viewItemsButton", "chest", "bag"})
        EXPECT_FALSE(TryFindShown(gone)) << gone;
    EXPECT_EQ(Shown("rewardTiles").Children().size(), 1u);
    EXPECT_EQ(TextOf("waveText"), "Wave 2");
    confirm(2);
    // The loss shows no bag, but its node must be back at its starting place and move as before;
    // had the second showing begun where the first left it, the places would differ.
    EXPECT_EQ(bagPlaces[0], bagPlaces[1]);
}

TEST_F(BattlePopupsTest, TheResultsButtonsComeOnceThePiggyBankHasCounted) {
    WinLosePopupData win{GameResult::Win, {.coinsEarned = 120}, {}, 3, 20, 3000, false, {}, [] {}};
    win.piggyBank = {.isActive = true,
                     .fromFill = 0.2f,
                     .toFill = 0.9f,
                     .fromPayout = 560,
                     .toPayout = 945,
                     .startGemAmount = 450,
                     .fullGemAmount = 1000};
    std::optional<bool> wasShown;
    // At 2.1 s the bank is still counting, so the payout is short of its end and the button's
    // parent is scaled to nothing. The next 3 s bring both to their end.
    Open(Popups().ShowWinLose(win), wasShown, 2.1f);
    EXPECT_NE(TextOf("piggyBubbleText"), "945");
    EXPECT_EQ(Shown("confirmButton").Parent()->Scale(), Vec2(0, 0));
    RunSeconds(3);
    EXPECT_EQ(TextOf("piggyBubbleText"), "945");
    EXPECT_EQ(Shown("confirmButton").Parent()->Scale(), Vec2(1, 1));
}

// A run that fills the bank past full fills the bar to its end on the way, while the payout still counts up.
TEST_F(BattlePopupsTest, APiggyBankFilledPastFullFillsItsBarWhileThePayoutCounts) {
    WinLosePopupData win{GameResult::Win, {.coinsEarned = 120}, {}, 3, 20, 0, false, {}, [] {}};
    win.piggyBank = {.isActive = true, .fromFill = 0.5f, .toFill = 3, .fromPayout = 700, .toPayout = 2000};
    std::optional<bool> wasShown;
    // Opened for a moment only, so that the loop below sees the count from near its start.
    Open(Popups().ShowWinLose(win), wasShown, 0.1f);
    const std::string full = Loc::Get("PiggyBank/FULL");
    float fullestWhileCounting = 0;
    for (int frame = 0; frame < 400; ++frame) {
        RunFrames();
        // The bubble changes from a number to this word when the count is over, so any other text
        // means that the payout is still running. The bar is sampled frame by frame because its
        // peak may last only briefly.
        if (TextOf("piggyBubbleText") != full)
            fullestWhileCounting = std::max(fullestWhileCounting, Shown("piggyFillBar").Get<FillBar>().Value());
    }
    // The fill goes from 0.5 to 3, but the bar must stop at 1.
    EXPECT_EQ(fullestWhileCounting, 1.f);
    EXPECT_EQ(TextOf("piggyBubbleText"), full);
}

TEST_F(BattlePopupsTest, GemsThatBounceOffAFullPiggyBankLeavePastTheWindowsLeftEdge) {
    // In a window this wide the left edge lies far from the middle, so a gem that went only a
    // fixed short way would still be in view.
    host.screen.Resize({2560, 1080});
    // Eased out, a gem's last frames lie close to where it ends.
    Get<WinLosePopupAnimationConfig>().piggyDeflectEase = Ease::OutQuad;
    WinLosePopupData win{GameResult::Win, {.coinsEarned = 120}, {}, 3, 20, 40};
    // Full before and after, so no gem finds room.
    win.piggyBank = {.isActive = true, .fromFill = 1, .toFill = 1, .fromPayout = 1000, .toPayout = 1000};
    std::optional<bool> wasShown;
    Open(Popups().ShowWinLose(win), wasShown, 0.1f);
    float furthestLeft = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        // The right edge of each gem is measured, so the check asks for a gem wholly outside. If
        // none ever appeared, the value would stay at the largest float and the check would fail.
        for (const Node* gem : Shown("piggyGems").Children())
            furthestLeft = std::min(furthestLeft, ScreenRect(*gem).max.x);
    }
    EXPECT_LT(furthestLeft, Get<Screen>().DeviceRect().min.x);
}

TEST_F(BattlePopupsTest, RevivalStaysOpenUntilSomethingIsReallyPaid) {
    auto& ads = Get<FakeAds>();
    Open(Popups().ShowRevival({Coins(), true, 3, 100}), method);
    EXPECT_EQ(views, 1) << "the popup is seen once it has loaded";
    EXPECT_FALSE(TryFindShown("revivalCoinButton"));
    // First no advert is ready, then one runs without a reward; after both, the popup must still
    // wait.
    ads.ready = false;
    Tap("reviveButton");
    ads.ready = true;
    ads.result.rewarded = false;
    Tap("reviveButton");
    EXPECT_FALSE(method);
    ads.result.rewarded = true;
    Tap("reviveButton");
    EXPECT_EQ(method, RevivalMethod::AdBased);

    // The gem callback is asked at the tap, so the same offer fails now and succeeds once this
    // turns true.
    bool hasGems = false;
    Open(Popups().ShowRevival({Coins(), false, 0, 100, {}, [&] { return hasGems; }}), method);
    Tap("reviveButton");
    RunSeconds(8.5f);
    EXPECT_EQ(TextOf("countdownText"), "0");
    // Once the count has run out it stays at 0, and the offer holds.
    RunSeconds(5);
    EXPECT_EQ(TextOf("countdownText"), "0");
    EXPECT_FALSE(method);
    hasGems = true;
    Tap("reviveButton");
    EXPECT_EQ(method, RevivalMethod::GemBased);

    Open(Popups().ShowRevival({Coins(), true}), method);
    Tap("closeButton");
    EXPECT_EQ(method, RevivalMethod::None);
}

// While an advert or a purchase runs, only its own button waits: the others still answer, and the first decision
// stands. An advert that rewards after the player gave up still counts against today's.
TEST_F(BattlePopupsTest, WhileAnAdvertOrAPurchaseRunsOnlyItsOwnButtonWaits) {
    coins = 1;
    // Stays pending until the test completes it, which holds the popup in the middle of a
    // purchase.
    const TaskSource<bool> purchase;
    Open(Popups().ShowRevivalAdFree(
             {Coins(), {}, {.price = "$4.99", .purchaseRewardGems = 300}, [&] { return purchase.GetFuture(); }}),
         method);
    Tap("buyButton");
    ExpectTapRefused("buyButton");
    Tap("revivalCoinButton");
    EXPECT_EQ(method, RevivalMethod::RevivalCoinBased);
    EXPECT_EQ(coins, 0);
    // The popup has already answered with the coin. The frames let the code that waited for the
    // purchase run on after that.
    purchase.Complete(true);
    RunFrames();

    int late = 0;
    // The two taps below take about 1 s, so the advert is still running when the popup is closed,
    // and 2 s more carry it past its end.
    Get<FakeAds>().seconds = 2;
    Open(Popups().ShowRevival({Coins(), true, 3, 100, {}, {}, [&late] { ++late; }}), method);
    Tap("reviveButton");
    ExpectTapRefused("reviveButton");
    Tap("closeButton");
    EXPECT_EQ(method, RevivalMethod::None);
    EXPECT_EQ(late, 0);
    RunSeconds(2);
    EXPECT_EQ(late, 1) << "the advert watched to its end still counts";
    EXPECT_EQ(method, RevivalMethod::None) << "and the player's first decision stands";
}

TEST_F(BattlePopupsTest, ClosingAfterBuyingThePackRevivesAndStaysOpenWhileNoCoinCanBeSpent) {
    const TaskSource<bool> purchase;
    Open(Popups().ShowRevivalPack(
             {Coins(), "$0.99", Reward::RevivalCoin(1), Reward::RevivalCoin(4), [&] { return purchase.GetFuture(); }}),
         method);
    // With no coin, the coin button shows the count it lacks, in its own look, and can't revive.
    EXPECT_EQ(TextOf("revivalCoinButton/priceText"), "0/1");
    EXPECT_FALSE(AnyGroup(Shown("revivalCoinButton"), &PanelGroup::IsGreyed, true));
    Tap("revivalCoinButton");
    EXPECT_FALSE(method);
    Tap("purchaseButton");
    // The purchase succeeds but the test adds no coins yet, so there is still nothing to spend.
    purchase.Complete(true);
    RunFrames();
    EXPECT_FALSE(TryFindShown("purchaseBanner"));
    // The coins haven't come: closing neither revives nor gives the run up.
    Tap("closeButton");
    RunSeconds(0.5f);
    EXPECT_FALSE(method);
    EXPECT_TRUE(TryFindShown("closeButton"));

    // The 1 and 4 coins that the pack names. After the purchase, closing spends one of them, 5 to
    // 4, and revives, where without a purchase it would not.
    coins = 5;
    Tap("closeButton");
    EXPECT_EQ(method, RevivalMethod::RevivalCoinBased);
    EXPECT_EQ(coins, 4);
}

TEST_F(BattlePopupsTest, BossResumeWaitsForThePlayerAndReportsOnceAShowing) {
    int resumes = 0;
    const BossResumePopupData data{"Boss defeated!", "Get ready.", [&] { ++resumes; }, true, {.price = "$4.99"}, {}};
    const Future<> closed = Open(Popups().ShowBossResume(data));
    EXPECT_EQ(resumes, 0);
    // The run hears it as the button is pressed, before the popup has faded out.
    TapOn("resumeButton");
    EXPECT_EQ(resumes, 1);
    EXPECT_TRUE(closed.IsPending());
    RunSeconds(0.5f);
    EXPECT_FALSE(closed.IsPending());
    EXPECT_EQ(resumes, 1);

    Open(Popups().ShowBossResume(data));
    // Hidden without a press, the popup still reports, so the run is told to go on.
    Get<PopupLoader>().GetOrLoad<BossResumePopup>()->Hide();
    RunSeconds(0.5f);
    EXPECT_EQ(resumes, 2);
}

// The content rises to make room for the card below it, and comes down once the pass is bought; buying it is no
// answer, and going on still works while the purchase runs.
TEST_F(BattlePopupsTest, BossResumeContentStandsAboveTheAdFreeCardUntilThePassIsBought) {
    int resumes = 0;
    const TaskSource<bool> purchase;
    BossResumePopupData data{"Boss defeated!",   "Get ready.",
                             [&] { ++resumes; }, true,
                             {.price = "$4.99"}, [&] { return purchase.GetFuture(); }};
    Open(Popups().ShowBossResume(data));
    // Reads the node's present place, so the steps below can follow it up and down.
    const auto contentY = [this] {
        return Get<PopupLoader>().GetOrLoad<BossResumePopup>()->GetNode().Find("content").Position().y;
    };
    EXPECT_TRUE(TryFindShown("adFreeCard"));
    EXPECT_EQ(contentY(), BossResumePopup::ContentYWithAdFree);
    Tap("buyButton");
    purchase.Complete(true);
    RunFrames();
    EXPECT_FALSE(TryFindShown("adFreeCard"));
    EXPECT_EQ(contentY(), BossResumePopup::ContentYWithoutAdFree);
    // The card and the place have changed, but the run must not have been told to go on.
    EXPECT_EQ(resumes, 0);
    Tap("resumeButton");
    EXPECT_EQ(resumes, 1);

    // Left pending while the player resumes, and declined only after the popup has answered.
    const TaskSource<bool> declined;
    data.onAdFreePurchase = [&] { return declined.GetFuture(); };
    Open(Popups().ShowBossResume(data));
    // The popup itself doesn't remember the purchase: the data asks for the card again, so the
    // content stands high again.
    EXPECT_EQ(contentY(), BossResumePopup::ContentYWithAdFree);
    Tap("buyButton");
    Tap("resumeButton");
    EXPECT_EQ(resumes, 2);
    declined.Complete(false);
    RunFrames();

    data.showAdFreeCard = false;
    Open(Popups().ShowBossResume(data));
    EXPECT_FALSE(TryFindShown("adFreeCard"));
    EXPECT_EQ(contentY(), BossResumePopup::ContentYWithoutAdFree);
}

TEST_F(BattlePopupsTest, PauseSwitchesAllSoundAndOffersNoWayOutOfTheTutorial) {
    auto& settings = Get<KeyValueSettings>();
    // Music is off and sound is on, and the button shows the "on" icon for that mix. The first tap
    // therefore turns sound off, and the second turns music on too, though it began off.
    settings.SetBool(SettingsKeys::Music, false);
    std::vector<PauseChoice> chosen;
    const auto listen = [&chosen](PauseChoice choice) { chosen.push_back(choice); };
    const Future<> quitting = Open(ShowPause(false, listen));
    EXPECT_TRUE(TryFindShown("soundOnIcon"));
    // Nothing is picked up yet: one empty row, and no words in it.
    const Node* well = TryFindShown("itemsWell");
    ASSERT_TRUE(well);
    // Both heights are read from the element's own attributes, so a new row height needs no change
    // here.
    EXPECT_EQ(well->Size().y, well->Source()->Float("data-base-height") + well->Source()->Float("data-row-height"));
    EXPECT_TRUE(well->GetAllInChildren<Label>().empty());
    Tap("soundButton");
    // The fallback is true, so this passes only if the tap really stored false.
    EXPECT_FALSE(settings.GetBool(SettingsKeys::Sound, true));
    Tap("soundButton");
    EXPECT_TRUE(settings.GetBool(SettingsKeys::Music));
    Tap("quitButton");
    EXPECT_EQ(chosen, std::vector{PauseChoice::Quit});
    EXPECT_TRUE(TryFindShown("quitButton")) << "the run ends with the popup up";
    // The popup is still up, so the button can be pressed again; the choice must not be reported
    // twice.
    TapOn("quitButton");
    EXPECT_EQ(chosen.size(), 1u);
    Get<PopupLoader>().GetOrLoad<PausePopup>()->Hide();
    RunSeconds(0.5f);
    EXPECT_FALSE(quitting.IsPending());

    chosen.clear();
    // The tutorial shows no quit button, and Escape counts as going on.
    const Future<> continuing = Open(ShowPause(true, listen));
    EXPECT_FALSE(TryFindShown("quitButton"));
    TypeKey(Key::Escape);
    EXPECT_EQ(chosen, std::vector{PauseChoice::Continue}) << "as the popup begins to fade";
    EXPECT_TRUE(continuing.IsPending());
    RunSeconds(0.5f);
    EXPECT_FALSE(continuing.IsPending());
}

TEST_F(BattlePopupsTest, ThePauseMenusItemCardNamesTheItemAndSaysWhatItDoes) {
    auto& log = Get<AcquisitionLog>();
    // The last tile is the one that a path finds.
    for (const char* id :
         {"item_shoot_faster", "item_hit_harder", "item_hit_harder", "item_default", "item_hit_harder"})
        log.AddAcquiredEntry(id, AcquiredEntryType::Item);
    Open(ShowPause(false));
    // Five picks give two tiles: the default item is left out, and the three equal picks share one
    // tile with "x3".
    ASSERT_EQ(Shown("itemsGrid").Children().size(), 2u);
    EXPECT_EQ(TextOf("itemsGrid/cell/amountText"), "x3");
    Tap("itemsGrid/cell");
    EXPECT_EQ(TextOf("itemDetail/itemName"), Loc::Get("Item/item_hit_harder/Name"));
    EXPECT_EQ(TextOf("itemDetail/itemDescription"), Loc::Get("Item/item_hit_harder/Description"));
    EXPECT_FALSE(TryFindShown("itemDetail/itemStatDescription"));

    // Only the card and its close button put it away: what lies around it takes its own taps.
    const auto isOpen = [this] { return TryFindShown("itemDetail/container") != nullptr; };
    // A point 30 units off the corner of the button, so the press goes beside the card without
    // continuing the game.
    PressAt(ScreenRect(Shown("continueButton")).min - Vec2{0, 30});
    ReleasePointer();
    RunSeconds(0.5f);
    EXPECT_TRUE(isOpen()) << "a tap beside the card";
    Tap("itemDetail/container");
    EXPECT_FALSE(isOpen());
    Tap("itemsGrid/cell");
    ASSERT_TRUE(isOpen());
    Tap("cardCloseButton");
    EXPECT_FALSE(isOpen());
    Tap("itemsGrid/cell");

    // Left open, the card goes with the tiles; the next opening lets it fade out.
    auto& popup = *Get<PopupLoader>().GetOrLoad<PausePopup>();
    popup.Hide();
    RunSeconds(0.5f);
    EXPECT_TRUE(popup.GetNode().Find("itemsGrid").Children().empty());
    // Spawned directly and not through Open, so no time passes before the next check, which has to
    // catch the card while it is still fading.
    Get<TaskScope>().Spawn(ShowPause(false));
    EXPECT_TRUE(popup.GetNode().Find("itemDetail").IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(popup.GetNode().Find("itemDetail").IsActiveSelf());
}

// The pause menu reads every rarity by its own name, a mythic item's too: its tile and its card take the mythic look
// where there is one. Where a rarity has no look of its own, the tile has no frame and the card stays as it was.
TEST_F(BattlePopupsTest, ThePauseMenuShowsAMythicItemByItsOwnLookAndLeavesTheCardWhereThereIsNone) {
    // Only the row in the loaded sheet changes. The rarity is given as text there, so the menu has
    // to find it by that name.
    for (Item& item : Get<SheetDatabase>().items)
        if (item.id == "item_hit_harder") item.quality = "Mythic";
    std::vector<ItemRarityVisuals>& looks = Get<ItemRarityConfigSo>().rarityVisuals;
    // Added at the end of the list, so that pop_back further down removes just this one.
    looks.push_back({.rarity = ItemRarity::Mythic, .header = "ui/tag_purple", .itemFrame = "ui/tile_purple"});
    auto& log = Get<AcquisitionLog>();
    log.AddAcquiredEntry("item_shoot_faster", AcquiredEntryType::Item);
    // The last tile is the one that a path finds.
    log.AddAcquiredEntry("item_hit_harder", AcquiredEntryType::Item);
    // Looks the tile up anew at each call, since every showing builds its own; a null sprite means
    // that the tile has no frame.
    const auto frame = [this] { return Shown("itemsGrid/cell/itemFrame").Get<Image>().GetSprite(); };
    Open(ShowPause(false));
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->name, "ui/tile_purple");
    Tap("itemsGrid/cell");
    EXPECT_EQ(TextOf("itemDetail/headerText"), "Mythic");
    Tap("cardCloseButton");
    Get<PopupLoader>().GetOrLoad<PausePopup>()->Hide();
    RunSeconds(0.5f);

    // The item stays mythic, but now its rarity has no look.
    looks.pop_back();
    Open(ShowPause(false));
    EXPECT_EQ(frame(), nullptr);
    const std::span<Node* const> tiles = Shown("itemsGrid").Children();
    ASSERT_EQ(tiles.size(), 2u);
    // The fine item's card is opened first, so the card holds a known look before the mythic item
    // is tapped.
    TapOn(*tiles[0]);
    RunSeconds(0.5f);
    ASSERT_EQ(TextOf("itemDetail/headerText"), "Fine");
    Tap("cardCloseButton");
    TapOn(*tiles[1]);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("itemDetail/itemName"), Loc::Get("Item/item_hit_harder/Name"));
    EXPECT_EQ(TextOf("itemDetail/headerText"), "Fine") << "the card as the fine item left it";
}

} // namespace
} // namespace vg
