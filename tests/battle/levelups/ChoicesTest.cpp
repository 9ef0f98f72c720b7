/*
 * Plays battles and works the choices that interrupt them: items at a new level, the bargain, the
 * lucky train and the coin wheel. A test raises the hero's XP, puts a bargainer in its way or
 * publishes a trigger event, then taps the popups by node path or leaves them to auto-play, and
 * checks what the run gained. An encounter counts as over when the battle is no longer paused and
 * the action queue is empty, which PlaysOnWithin waits for. Fixtures that need an altered prefab
 * swap it in before ChoicesTest::SetUp, because train and wheel are made as the battle starts.
 */
#include "battle/context/AcquisitionLog.h"
#include "battle/context/IBattleControls.h"
#include "battle/context/IBattleHud.h"
#include "battle/context/IPauseController.h"
#include "battle/context/LevelUpPorts.h"
#include "battle/context/RunLoadout.h"
#include "battle/levelups/acquired/ItemCardFace.h"
#include "battle/levelups/bargain/BargainPopup.h"
#include "battle/levelups/choice/AutoPlayCountdown.h"
#include "battle/levelups/choice/ItemSelectionPopup.h"
#include "battle/levelups/train/LuckyTrainPopup.h"
#include "battle/levelups/train/LuckyTrainResultPopup.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "combat/components/Runes.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "config/visuals/ItemVisuals.h"
#include "core/actions/ActionManager.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/EventBus.h"
#include "core/text/Loc.h"
#include "core/text/LocaleTexts.h"
#include "core/text/StringTables.h"
#include "engine/ecs/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "meta/tutorial/IFTUEService.h"
#include "tests/battle/support/BattleFixture.h"
#include "tests/engine/support/ScreenActions.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <set>

namespace vg {
namespace {

// BattleFixture has to stay the first base: ScreenActions is built from the engine that
// BattleFixture holds, and bases are constructed in the order they are listed.
struct ChoicesTest : BattleFixture, ScreenActions {
    ChoicesTest() : ScreenActions(engine) {}

    void SetUp() override {
        StartBattle();
        // The first frames belong to the battle's start. What the hero owns after them is the zero
        // point for ItemsGained, so items it starts with don't count as picks.
        ASSERT_TRUE(RunUntil([this] { return GetWorld().Frame() > 2; }));
        _itemsAtStart = Acquired(AcquiredEntryType::Item).size();
    }

    template <class T> T& Own() { return GetWorld().Get<T>(Hero()); }
    const std::vector<std::string>& Acquired(AcquiredEntryType type) {
        return Get<AcquisitionLog>().GetAcquiredItemIds(type);
    }
    // An unsigned difference, which relies on the list of items never getting shorter during a
    // run.
    std::size_t ItemsGained() { return Acquired(AcquiredEntryType::Item).size() - _itemsAtStart; }
    bool IsPaused() { return Get<IPauseController>().IsPaused(); }
    void SwitchAutoPlayOn() { Get<IBattleControls>().OnAutoSelectToggled(true); }

    // Sets the total XP to the threshold in row level - 1, so levels count from 1 and must lie
    // within the table. From a fresh run, ReachLevel(2) passes two thresholds at once and brings
    // two choices, one after the other.
    void ReachLevel(std::size_t level) {
        Own<XPLevelsComponent>().xp = static_cast<float>(Get<SheetDatabase>().levelXp[level - 1].cumulativeXp);
        RunFrames(2);
    }
    void WalkIntoBargainer() {
        // Created right where the hero stands, so that they meet without the hero having to move.
        GetWorld().CreateWith(BargainerTagComponent{Own<MovementComponent>().worldPosition});
        RunFrames(2);
    }
    // Waits for the node to show, then 1.2 s more so that a popup still moving in is ready for the
    // tap. A failed assertion leaves only this helper, and the calling test goes on to its next
    // line.
    void TapWhenReady(std::string_view path) {
        ASSERT_TRUE(RunUntil([&] { return TryFindShown(path) != nullptr; })) << path;
        RunSeconds(1.2f);
        TapOn(path);
    }
    // Tells whether the battle resumes within the given time. The two frames ahead let an
    // encounter just asked for take hold, or the wait could end before it began; the three after
    // let the outcome be booked. Where a test expects false, the whole time passes, so the call
    // also serves as a wait.
    bool PlaysOnWithin(float seconds) {
        RunFrames(2);
        const bool resumed =
            RunUntil([this] { return !IsPaused() && !Get<ActionManager>().HasPendingActions(); }, seconds);
        RunFrames(3);
        return resumed;
    }

private:
    std::size_t _itemsAtStart = 0;
};

TEST(AcquisitionLogTest, AnItemsTypesAreThoseOfTheLastRowOfItsIdThatNamesAny) {
    SheetDatabase tables;
    const auto row = [](std::string id, std::vector<std::string> types) {
        return Item{.id = std::move(id), .type = std::move(types)};
    };
    // The second row of item_a names no types and leaves "Orbital" standing, while the second row
    // of item_b names some and replaces the first. The row with an empty id is passed over, so
    // looking up "" finds nothing.
    tables.items = {row("item_a", {"Orbital"}), row("", {"Elemental"}), row("item_a", {}), row("item_b", {"Elemental"}),
                    row("item_b", {"Damage", "Orbital"})};
    const AcquisitionLog log({tables});
    const auto types = [&](std::string_view id) {
        const auto found = log.GetItemTypes(id);
        return std::vector<std::string>(found.begin(), found.end());
    };
    EXPECT_THAT(types("item_a"), testing::ElementsAre("Orbital"));
    EXPECT_THAT(types("item_b"), testing::ElementsAre("Damage", "Orbital"));
    EXPECT_TRUE(types("").empty());
    EXPECT_TRUE(types("item_c").empty());
}

TEST_F(ChoicesTest, EachLevelOffersOneChoiceAfterTheLastPickIsOwned) {
    std::vector<std::size_t> ownedAtOffer;
    ItemOffer offer;
    // Notes at the moment of each offer how many items are owned by then. This shows that the
    // first pick is booked before the second offer is made, which a look afterwards couldn't tell.
    const auto watch = EventBus::Subscribe<ItemsSuggestedEventData>([&](const ItemsSuggestedEventData& event) {
        ownedAtOffer.push_back(ItemsGained());
        // Copied out of the event, because the offer is compared with the picked item after the
        // event is over. A later event replaces it, so it is the latest offer that is compared.
        offer.assign(event.items.begin(), event.items.end());
    });
    ReachLevel(2);
    EXPECT_TRUE(IsPaused());
    TapWhenReady("card0");
    TapWhenReady("card2");
    ASSERT_TRUE(PlaysOnWithin(1));
    EXPECT_EQ(ownedAtOffer, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(Acquired(AcquiredEntryType::Item).back(), offer[2]->id);

    // The next choice is one of those before, set up again: it offers and takes a pick of its own.
    ReachLevel(3);
    TapWhenReady("card1");
    ASSERT_TRUE(PlaysOnWithin(1));
    EXPECT_EQ(ownedAtOffer, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(Acquired(AcquiredEntryType::Item).back(), offer[1]->id);
}

TEST_F(ChoicesTest, FreeRerollsComeFirstAndTheAdvertLast) {
    // One reroll of each kind, so that the order in which they are spent shows in the counts.
    Own<RerollComponent>() = {.remainingRerolls = 1, .bonusRerolls = 1, .adGivenRerolls = 1};
    ReachLevel(1);
    // The button adds up the free ones, 1 remaining + 1 bonus. The advert's is left out and has a
    // button of its own.
    EXPECT_EQ(TextOf("rerollButton"), "Reroll (2)");
    EXPECT_FALSE(TryFindShown("adRerollButton"));
    TapWhenReady("rerollButton");
    // The first tap spent the bonus reroll: remainingRerolls is still 1 and drops to 0 with the
    // second tap.
    EXPECT_EQ(Own<RerollComponent>().remainingRerolls, 1);
    TapWhenReady("rerollButton");
    EXPECT_EQ(Own<RerollComponent>().remainingRerolls, 0);

    TapWhenReady("adRerollButton");
    RunSeconds(1.5f);
    // The advert's reroll has to deal a first card of another quality than "Fine". Nothing is left
    // after it, so neither button may show.
    EXPECT_NE(TextOf("card0/headerText"), "Fine");
    EXPECT_FALSE(TryFindShown("rerollButton") || TryFindShown("adRerollButton"));
}

TEST_F(ChoicesTest, NoReelRollsByAnItemOnShowOrJustReplaced) {
    const auto iconOf = [](const Node& image) { return std::string(image.Get<Image>().GetSprite()->name); };
    // Four rerolls for five deals, as the first deal comes with the level itself.
    Own<RerollComponent>() = {.remainingRerolls = 4};
    ReachLevel(1);
    std::set<std::string> before;
    for (int deal = 0; deal < 5; ++deal) {
        if (deal > 0) TapWhenReady("rerollButton");
        ASSERT_TRUE(RunUntil([this] { return TryFindShown("card2") != nullptr; }));
        // Starts from the cards of the deal before and takes in those of this deal. The icons of
        // the three cards are gathered before a reel is checked, because a reel must not roll by
        // its neighbours' items either.
        std::set<std::string> onShow = before;
        std::set<std::string> dealt;
        for (const char* card : {"card0", "card1", "card2"}) {
            dealt.insert(iconOf(Shown(card).Find("itemIcon")));
            onShow.insert(iconOf(Shown(card).Find("itemIcon")));
        }
        for (const char* card : {"card0", "card1", "card2"})
            for (const Node* decoy : Shown(card).Find("decoys").Children())
                EXPECT_FALSE(onShow.contains(iconOf(*decoy)))
                    << "deal " << deal << ", " << card << ": " << iconOf(*decoy);
        // Keeps just this deal's icons: an item replaced two deals ago may roll by again.
        before = dealt;
    }
}

// The popup shows what it is dealt: a short offer, from a table of too few items, leaves no card of the one before.
TEST_F(ChoicesTest, AShortOfferLeavesNoCardOfTheOfferBefore) {
    ReachLevel(1);
    ASSERT_TRUE(RunUntil([this] { return TryFindShown("card2") != nullptr; }));
    // The offers are handed to the popup directly, since the one the battle deals here fills the
    // three cards.
    auto& popup = *Get<PopupLoader>().GetOrLoad<ItemSelectionPopup>();
    const std::vector<Item>& table = Get<SheetDatabase>().items;
    const Item* const offer[] = {&table[0], &table[1], &table[2]};

    popup.ShowItems(std::span(offer).first(2));
    RunSeconds(1.5f);
    EXPECT_EQ(TextOf("card1/itemName"), ItemCardText::Of(table[1]).name);
    EXPECT_FALSE(TryFindShown("card2"));
    // The third card was hidden by the short offer and has to come back with a full one.
    popup.ShowItems(offer);
    RunSeconds(1.5f);
    EXPECT_EQ(TextOf("card2/itemName"), ItemCardText::Of(table[2]).name);
}

// A card's header names the rarity as the tables do, untranslated in every language, and "None" for a quality of no
// known name.
TEST_F(ChoicesTest, ACardsHeaderNamesItsRarityUntranslatedAndAnUnknownQualityAsNone) {
    const LocaleTexts german = StringTables::Load(host.assets, "de");
    // Holds the German texts in place while the test runs. They are declared first, so they are
    // destroyed after the binding that refers to them.
    const Guard bound = Loc::Bind(german);
    ReachLevel(1);
    ASSERT_TRUE(RunUntil([this] { return TryFindShown("card2") != nullptr; }));
    // Copies, so that the qualities can be changed without touching the battle's tables. The popup
    // gets pointers to them, which is why the array lives until the end of the test.
    std::array<Item, 3> cards{Get<SheetDatabase>().items[0], Get<SheetDatabase>().items[1],
                              Get<SheetDatabase>().items[2]};
    cards[0].quality = "Shiny";
    cards[1].quality = "Rare";
    cards[2].quality = "Legendary";
    const Item* const offer[] = {&cards[0], &cards[1], &cards[2]};
    Get<PopupLoader>().GetOrLoad<ItemSelectionPopup>()->ShowItems(offer);
    RunSeconds(1.5f);
    ASSERT_TRUE(TryFindShown("card0/header"));
    EXPECT_EQ(TextOf("card0/headerText"), "None");
    EXPECT_EQ(TextOf("card1/headerText"), "Rare");
    EXPECT_EQ(TextOf("card2/headerText"), "Legendary");
}

TEST_F(ChoicesTest, AutoPlayWaitsForAFingerAndForTheItemList) {
    SwitchAutoPlayOn();
    ReachLevel(1);
    TapWhenReady("viewItemsButton");
    // Five seconds are more than auto-play would otherwise take, so the open list is what holds
    // the pick back.
    EXPECT_FALSE(PlaysOnWithin(5));
    TypeKey(Key::Escape);
    RunSeconds(1);
    // A finger resting near a corner, away from the cards, is enough to hold the clock, and
    // lifting it lets the pick come.
    PressAt({20, 20});
    EXPECT_FALSE(PlaysOnWithin(5));
    ReleasePointer();
    EXPECT_TRUE(PlaysOnWithin(2.6f));
    EXPECT_EQ(ItemsGained(), 1u);
}

// Setting the choice's clock back leaves it counting with the time it has; a touch while the press is already being
// shown calls the press off, and letting go starts nothing: unlike the bargain's, this clock isn't set back by a touch.
TEST_F(ChoicesTest, TheAutoSelectClockCountsOnThroughARerollAndAPressTouchedAwayWaits) {
    // Counts the log lines that report a running timer with the given reason, written in brackets
    // at the line's end. A count tells a second start from the first, which merely finding the
    // line wouldn't.
    const auto running = [this](std::string_view reason) {
        return std::ranges::count_if(log.lines, [reason](const std::string& line) {
            return line.find("[CardSelectionAction] Auto-select timer running") != std::string::npos &&
                   line.find(fmt::format("({})", reason)) != std::string::npos;
        });
    };
    // Two different delays, so that the time in a log line tells which of them the clock was
    // given.
    Get<AutoPlayConfigSo>().autoSelectDelaySeconds = 3;
    Get<AutoPlayConfigSo>().autoSelectInteractedDelaySeconds = 2.5f;
    SwitchAutoPlayOn();
    ReachLevel(1);
    ASSERT_TRUE(RunUntil([&] { return running("shown") == 1; }));
    RunSeconds(1);
    // About one of the 3 seconds has gone, so the line must report 1.9 and neither a fresh 3 nor
    // the 2.5 of a player who has stepped in.
    Get<PopupLoader>().GetOrLoad<ItemSelectionPopup>()->Countdown().Restart("reroll");
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Auto-select timer running: 1.9")));
    // The 1.9 s run out within this wait, yet the battle isn't back: the press on the card is
    // shown first. The 0.6 s after it are enough for that to end.
    EXPECT_FALSE(PlaysOnWithin(2));
    EXPECT_TRUE(PlaysOnWithin(0.6f));
    EXPECT_EQ(ItemsGained(), 1u);

    ReachLevel(2);
    ASSERT_TRUE(RunUntil([&] { return running("shown") == 2; }));
    // Just past the 3 s delay: the clock has run out and the press is being shown, which is the
    // moment the touch has to hit.
    RunSeconds(3.1f);
    PressAt({20, 20});
    RunFrames(2);
    ReleasePointer();
    EXPECT_FALSE(PlaysOnWithin(5));
    EXPECT_EQ(running("released"), 0);
    // With no time left on the clock, a restart gives it the 2.5 s meant for a player who has
    // touched the screen, and auto-play picks again.
    Get<PopupLoader>().GetOrLoad<ItemSelectionPopup>()->Countdown().Restart("reroll");
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Auto-select timer running: 2.50s left (reroll)")));
    EXPECT_TRUE(PlaysOnWithin(3.5f));
    EXPECT_EQ(ItemsGained(), 2u);
}

TEST_F(ChoicesTest, TheItemListsCloseHintStartsInFullSightAtEachOpening) {
    ReachLevel(1);
    // The hint fades while the list is open. At the second opening it must begin at full sight
    // again and not at the strength it had when the list was closed.
    for (int opening = 0; opening < 2; ++opening) {
        TapWhenReady("viewItemsButton");
        ASSERT_TRUE(RunUntil([this] { return TryFindShown("tapToCloseText") != nullptr; }));
        RunFrames(2);
        EXPECT_FLOAT_EQ(TryFindShown("tapToCloseText")->Alpha(), 1) << "opening " << opening;
        RunSeconds(1.2f);
        EXPECT_LT(TryFindShown("tapToCloseText")->Alpha(), 0.9f);
        TypeKey(Key::Escape);
        RunSeconds(1);
    }
}

// An item's card opened from the first row of the list keeps its close button clear of the list's own.
TEST_F(ChoicesTest, AnItemsCardInTheListLeavesTheListsCloseButtonClear) {
    ReachLevel(1);
    // An item has to be owned first, or the list would have no cell to open.
    TapWhenReady("card0");
    ASSERT_TRUE(PlaysOnWithin(3));
    ReachLevel(2);
    TapWhenReady("viewItemsButton");
    // One tall window and one wider, 9:16 and 3:4, since the distance between the two close
    // buttons depends on the layout.
    for (const PixelSize window : {PixelSize{1080, 1920}, PixelSize{1536, 2048}}) {
        Get<Screen>().Resize(window);
        RunFrames(2);
        TapWhenReady("itemsGrid/cell");
        RunSeconds(0.3f);
        const std::string at = fmt::format("{}x{}", window.width, window.height);
        const Rect card = Shown("cardCloseButton").WorldRect();
        EXPECT_FALSE(card.Overlaps(Shown("Popup_ItemList/closeButton").WorldRect())) << at;
        TapOn("cardCloseButton");
        RunSeconds(0.3f);
        // Closing the card must leave the list open beneath it, for the next window size needs the
        // list again.
        EXPECT_FALSE(TryFindShown("itemDetail")) << at;
        EXPECT_TRUE(TryFindShown("Popup_ItemList")) << at;
    }
}

TEST_F(ChoicesTest, TheHintSaysWhetherAutoPlayWillPick) {
    ReachLevel(1);
    ASSERT_TRUE(RunUntil([this] { return TryFindShown("card0") != nullptr; }));
    EXPECT_EQ(TextOf("subtitleText"), Loc::Get("Gameplay/ChooseANewItem"));
    SwitchAutoPlayOn();
    // Auto-play was switched on with the choice already open, so the popup is told by hand. The
    // choice of the next level shows the same words without such a call.
    Get<PopupLoader>().GetOrLoad<ItemSelectionPopup>()->StartAutoPlay();
    EXPECT_EQ(TextOf("subtitleText"), Loc::Get("Bargain/AutoSelectIn"));
    // The words end where the count begins, on their line.
    ASSERT_TRUE(RunUntil([this] { return TryFindShown("autoSelectTimerPanel") != nullptr; }));
    RunSeconds(0.2f);
    const Rect hint = TryFindShown("subtitleText")->WorldRect();
    const Rect count = TryFindShown("autoSelectTimerPanel")->WorldRect();
    // The count starts at or after the end of the words, less than 60 away, and their centres
    // differ by less than 40 in height. So it neither covers the words nor stands on a line of its
    // own.
    EXPECT_GE(count.min.x, hint.max.x);
    EXPECT_LT(count.min.x - hint.max.x, 60);
    EXPECT_NEAR(count.Center().y, hint.Center().y, 40);
    ASSERT_TRUE(PlaysOnWithin(5));

    ReachLevel(2);
    ASSERT_TRUE(RunUntil([this] { return TryFindShown("card0") != nullptr; }));
    EXPECT_EQ(TextOf("subtitleText"), Loc::Get("Bargain/AutoSelectIn"));
}

/// A battle whose coin wheel's prefab makes no wheel, from its start.
struct BrokenWheelTest : ChoicesTest {
    void SetUp() override {
        // Has to come before the battle starts. Replaced later, the prefab would already have been
        // used to make the wheel.
        AddAsset("prefabs/battle/coin_wheel.xml", "<node/>");
        ChoicesTest::SetUp();
    }
};

TEST_F(BrokenWheelTest, ABrokenPopupNeverLeavesTheBattlePaused) {
    // The wheel is made as the battle starts, before any coin calls it.
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("The wheel's popup can't be made")));
    // These popups are loaded when first asked for, so replacing their prefabs after the start is
    // still in time.
    for (const char* key : {"ItemSelection", "Bargain", "LuckyTrainResult"})
        AddAsset(std::string("prefabs/popups/Popup_") + key + ".xml", "<node/>");
    SwitchAutoPlayOn();
    // Four encounters are set going one after another, and each has a popup that can't be made. If
    // one of them kept its pause or its place in the queue, the battle wouldn't be back in time.
    ReachLevel(1);
    WalkIntoBargainer();
    EventBus::Publish(TriggerCoinWheelEvent{});
    EventBus::Publish(TriggerLuckyTrainEvent{});
    EXPECT_TRUE(PlaysOnWithin(5));
    EXPECT_GE(ItemsGained(), 1u) << "the train pays without its result popup";
    log.errors.clear();
}

/// A battle whose lucky train's prefab makes no train: only the train is missing.
struct BrokenTrainTest : ChoicesTest {
    void SetUp() override {
        AddAsset("prefabs/battle/LuckyTrainGameplayPopup.xml", "<node/>");
        ChoicesTest::SetUp();
    }
};

TEST_F(BrokenTrainTest, TheBattleGoesOnWithoutTheTrain) {
    // Exactly one error is allowed: a missing train must not keep the wheel, which is made after
    // it, from being made.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("The train's popup can't be made")));
    log.errors.clear();
    SwitchAutoPlayOn();
    EventBus::Publish(TriggerLuckyTrainEvent{});
    // No popup can answer the event, so this holds only if the ride is dropped instead of being
    // waited for.
    EXPECT_TRUE(PlaysOnWithin(5));
    // The coin wheel, made after the train, still comes.
    EventBus::Publish(TriggerCoinWheelEvent{});
    EXPECT_TRUE(RunUntil([this] { return TryFindShown("CoinWheel") != nullptr; }));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// Three won cards take the middle three places in won order; a stat line reads on one line, in the words of the
// tables, a quality of no known name is named "None", and a card without an icon says so.
TEST_F(ChoicesTest, TheTrainsResultDealsThreeCardsIntoTheMiddleThreePlaces) {
    std::vector<Item> won(3);
    for (int index = 0; Item & item : won) {
        item.id = fmt::format("item_test_{}", index++);
        item.name = item.id;
        item.quality = "Rare";
    }
    // The break tag must turn into a space for the description to fit on one line. The first item
    // has no description at all, and its card hides that label.
    won[1].statDescription = "+1 speed<br>+2 luck";
    won[2].quality = "Shiny";
    auto& popup = *Get<PopupLoader>().GetOrLoad<LuckyTrainResultPopup>();
    popup.Show({won, 40, std::nullopt});
    RunSeconds(2);
    std::vector<std::string> shown;
    for (Node* card : popup.GetNode().Find("itemViews").Children())
        shown.push_back(card->IsActiveSelf() ? card->Find<Label>("itemName").Text() : "-");
    // Three cards on five places leave one empty at either end, (5 - 3) / 2 = 1, so item 0 stands
    // at place 1 and item 2 at place 3. A hidden card is noted as "-", whatever text it still
    // holds.
    EXPECT_EQ(shown, (std::vector<std::string>{"-", "item_test_0", "item_test_1", "item_test_2", "-"}));
    EXPECT_EQ(popup.GetNode().Find("itemViews").Children()[2]->Find<Label>("itemStatDescription").Text(),
              "+1 speed +2 luck");
    EXPECT_FALSE(popup.GetNode().Find("itemViews").Children()[1]->Find("itemStatDescription").IsActiveSelf());
    const Node& unknown = *popup.GetNode().Find("itemViews").Children()[3];
    EXPECT_TRUE(unknown.Find("header").IsActiveSelf());
    EXPECT_EQ(unknown.Find<Label>("headerText").Text(), "None");
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("No icon found for item: item_test_0")));
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Setup item 2 at view index 3")));
    popup.Hide();
    RunSeconds(0.5f);
    log.warnings.clear();
}

TEST_F(ChoicesTest, ABargainIsTakenWholeAndAutoPlayWalksAway) {
    WalkIntoBargainer();
    TapWhenReady("pair1");
    // Only a quality whose art has a glow shows one behind its header.
    const auto& looks = Get<BargainRarityConfigSo>();
    for (Node* pair : Get<PopupLoader>().GetOrLoad<BargainPopup>()->GetNode().Find("pairs").Children()) {
        const BargainRarityVisuals* visuals = looks.GetVisuals(pair->Find<Label>("headerText").Text());
        ASSERT_TRUE(visuals);
        EXPECT_EQ(pair->Find("headerGlow").IsActiveSelf(), !visuals->headerGlow.empty()) << visuals->quality;
    }
    RunFrames(1);
    EXPECT_TRUE(Get<PopupLoader>().GetOrLoad<BargainPopup>()->GetNode().IsActiveSelf()) << "still fading out";
    EXPECT_FALSE(IsPaused());
    // A pair is taken as a whole, so one tap books two entries, while acceptedBargainCount goes up
    // by one.
    EXPECT_EQ(Acquired(AcquiredEntryType::Bargain).size(), 2u);
    ASSERT_TRUE(PlaysOnWithin(1));
    EXPECT_EQ(Own<PlayerBargainComponent>().acceptedBargainCount, 1);
    // Both halves of the pair arrive together, but the stack may be counted only once for them.
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("[BargainRune] Stack count 1")).Times(1));
    EXPECT_TRUE(Get<IFTUEService>().HasSeenBargainer());

    SwitchAutoPlayOn();
    WalkIntoBargainer();
    // Auto-play lets the offer stand for 2.5 s and then declines it. The count of two below is
    // still that of the pair taken by hand.
    EXPECT_FALSE(PlaysOnWithin(2.5f));
    EXPECT_TRUE(PlaysOnWithin(1));
    EXPECT_EQ(Acquired(AcquiredEntryType::Bargain).size(), 2u);
}

// The list of what the run has gathered stops the walk-away countdown; once it has closed, the countdown starts over
// with the time the player gets after stepping in.
TEST_F(ChoicesTest, TheWalkAwayCountdownWaitsForTheItemList) {
    // Differs from the 2.50 that the log shows with the default in the next test, so the 1.50 in
    // the line below can only come from this setting.
    Get<AutoPlayConfigSo>().bargainInteractedDelaySeconds = 1.5f;
    SwitchAutoPlayOn();
    WalkIntoBargainer();
    TapWhenReady("viewItemsButton");
    EXPECT_FALSE(PlaysOnWithin(5));
    TypeKey(Key::Escape);
    // Waits for the log line itself, since the countdown starts at some point while the list is
    // closing. The times below are measured from there.
    ASSERT_TRUE(RunUntil(
        [this] {
            return std::ranges::count(log.lines, std::string("[AUTOSELECT] [BargainPopup] Auto-decline timer running: "
                                                             "1.50s left (hold released)")) == 1;
        },
        2));
    // The 1.5 s are over by then, but declining takes a moment of its own, which ends within the
    // next 0.5 s.
    EXPECT_FALSE(PlaysOnWithin(1.7f));
    EXPECT_TRUE(PlaysOnWithin(0.5f));
    EXPECT_EQ(Acquired(AcquiredEntryType::Bargain).size(), 0u);
}

TEST_F(ChoicesTest, ABargainGivenNoTimeToDeclineWaitsUntilThePlayerHasSteppedIn) {
    // A delay of zero means no countdown at all, and not one that ends at once.
    Get<AutoPlayConfigSo>().bargainOptOutDelaySeconds = 0;
    SwitchAutoPlayOn();
    WalkIntoBargainer();
    EXPECT_FALSE(PlaysOnWithin(5));
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("Auto-decline timer running"))));
    // The touch counts as stepping in. From its release a countdown of 2.5 s runs, so the bargain
    // is still open after 2.4 s and gone within a second more.
    PressAt({20, 20});
    RunFrames(2);
    ReleasePointer();
    EXPECT_FALSE(PlaysOnWithin(2.4f));
    EXPECT_TRUE(PlaysOnWithin(1));
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(
                               "[BargainPopup] Auto-decline timer running: 2.50s left (released after elapsed)")));
    EXPECT_EQ(Acquired(AcquiredEntryType::Bargain).size(), 0u);
}

TEST_F(ChoicesTest, TheTrainPaysOnceByHandAndOnAutoPlay) {
    // Gives the draw of five a weight of its own, and the test counts on the ride ending there:
    // five items, and 800 to 1200 coins.
    Own<IronRuneComponent>().riftDraw5xWeight = 1;
    EventBus::Publish(TriggerLuckyTrainEvent{});
    TapWhenReady("startButton");
    TapWhenReady("claimButton");
    RunFrames(1);
    EXPECT_FALSE(IsPaused()) << "a claim ends the encounter at once";
    EXPECT_TRUE(Get<PopupLoader>().GetOrLoad<LuckyTrainResultPopup>()->GetNode().IsActiveSelf()) << "still fading out";
    ASSERT_TRUE(RunUntil([this] { return !IsPaused(); }, 1));
    EXPECT_GT(Shown("popupContainer").Scale().x, 0.5f) << "the battle goes on while the train scales away";
    ASSERT_TRUE(PlaysOnWithin(1));
    EXPECT_EQ(ItemsGained(), 5u);
    const int coins = Own<GameDataComponent>().coinsCollected;
    EXPECT_TRUE(coins >= 800 && coins <= 1200) << coins;

    // The first ride's button has to be gone before the next ride starts, or the wait for
    // "claimButton" below would be met by the old one.
    ASSERT_TRUE(RunUntil([this] { return TryFindShown("claimButton") == nullptr; }, 1));
    SwitchAutoPlayOn();
    int clicks = 0;
    const auto click = EventBus::Subscribe<PlaySfxEvent>(
        [&](const PlaySfxEvent& sound) { clicks += sound.sfxId == SfxId::ButtonClick; });
    // Two rides at once have to queue. The first is claimed by hand although auto-play is on, and
    // must not be paid a second time when auto-play gets to it; the second runs by itself. With
    // the 5 from before that makes 15.
    EventBus::Publish(TriggerLuckyTrainEvent{});
    EventBus::Publish(TriggerLuckyTrainEvent{});
    ASSERT_TRUE(RunUntil([this] { return TryFindShown("claimButton") != nullptr; }));
    EXPECT_EQ(clicks, 1) << "auto-play's press of the start button sounds as a tap does";
    RunSeconds(0.4f);
    TapOn("claimButton");
    ASSERT_TRUE(PlaysOnWithin(8));
    EXPECT_EQ(ItemsGained(), 15u);
}

TEST_F(ChoicesTest, OneTrainPopupServesEveryRideOfTheBattleAndEachRideStartsAfresh) {
    Own<IronRuneComponent>().riftDraw5xWeight = 1;
    EventBus::Publish(TriggerLuckyTrainEvent{});
    ASSERT_TRUE(RunUntil([this] { return TryFindShown("LuckyTrain/startButton") != nullptr; }));
    // The address is kept to show that the second ride uses the very same node and not a new one
    // that looks alike.
    const Node* popup = &Shown("LuckyTrain");
    const auto state = [popup] { return popup->Get<LuckyTrainPopup>().CurrentState(); };
    EXPECT_EQ(state(), LuckyTrainState::Spawn);
    TapWhenReady("startButton");
    EXPECT_EQ(state(), LuckyTrainState::X5Selected);
    // Shared, so it can still be asked whether the popup has ended even if the popup itself were
    // gone.
    const std::shared_ptr<const Lifetime> alive = popup->GetLifetime();
    TapWhenReady("tapToContinueButton");
    EXPECT_NE(Shown("LuckyTrain/coinText").GetInChildren<WorldText>().Text(), "0");
    EXPECT_EQ(state(), LuckyTrainState::X5Selected) << "a skip shows the end of the show it is in";
    RunFrames(2);
    // Each won card takes its glow along, so that the glow dips with it.
    EXPECT_TRUE(popup->Find("glows").Children().empty());
    std::size_t cardsWithGlow = 0;
    // A card has three children of its own, and a fourth means that it carries a glow. The
    // comparison adds 1 or 0 to the count.
    for (const Node* card : popup->Find("items").Children()) cardsWithGlow += card->Children().size() > 3;
    EXPECT_EQ(cardsWithGlow, 5u);
    TapWhenReady("claimButton");
    ASSERT_TRUE(PlaysOnWithin(1));
    RunSeconds(1);
    EXPECT_EQ(TryFindShown("LuckyTrain"), nullptr) << "out of sight between rides";
    EXPECT_FALSE(alive->ended) << "kept for the next ride";

    EventBus::Publish(TriggerLuckyTrainEvent{});
    ASSERT_TRUE(RunUntil([this] { return TryFindShown("LuckyTrain/startButton") != nullptr; }));
    EXPECT_EQ(&Shown("LuckyTrain"), popup);
    EXPECT_EQ(state(), LuckyTrainState::Spawn);
    // From here on the traces of the first ride are looked for: its coins, its skip button, the
    // glows given to the cards and the start part it scaled. Each has to be back as it was before
    // that ride.
    EXPECT_EQ(Shown("LuckyTrain/coinText").GetInChildren<WorldText>().Text(), "0");
    EXPECT_EQ(TryFindShown("LuckyTrain/tapToContinueButton"), nullptr);
    EXPECT_EQ(TryFindShown("LuckyTrain/glows"), nullptr);
    EXPECT_EQ(popup->Find("glows").Children().size(), 5u) << "the glows are home again";
    EXPECT_FLOAT_EQ(Shown("LuckyTrain/startPart").Scale().x, 1);
    TapWhenReady("startButton");
    TapWhenReady("tapToContinueButton");
    TapWhenReady("claimButton");
    ASSERT_TRUE(PlaysOnWithin(1));
    EXPECT_EQ(ItemsGained(), 10u);
}

/// A battle whose train has only three glows, too few for a ride to x5 to brighten.
struct ThreeGlowTrainTest : ChoicesTest {
    void SetUp() override {
        const std::string name = "prefabs/battle/LuckyTrainGameplayPopup.xml";
        std::string xml = host.assets.Read(name);
        // Cuts two of the five glows out by their exact text. The assertion makes a changed prefab
        // fail here, instead of letting the test run with glows it means to be without.
        for (const std::string_view glow : {R"(<include prefab="battle/train_glow" alpha="0.4"/>)",
                                            R"(<include prefab="battle/train_glow" alpha="0.2"/>)"}) {
            const std::size_t at = xml.find(glow);
            ASSERT_NE(at, std::string::npos) << glow;
            xml.erase(at, glow.size());
        }
        AddAsset(name, xml);
        ChoicesTest::SetUp();
    }
};

TEST_F(ThreeGlowTrainTest, ARideToFiveLeavesTheGlowsAsTheyAreAndStillPays) {
    Own<IronRuneComponent>().riftDraw5xWeight = 1;
    EventBus::Publish(TriggerLuckyTrainEvent{});
    TapWhenReady("startButton");
    const Node& popup = Shown("LuckyTrain");
    ASSERT_EQ(popup.Find("glows").Children().size(), 3u);
    const Node& second = *popup.Find("glows").Children()[1];
    const Node& third = *popup.Find("glows").Children()[2];
    ASSERT_TRUE(RunUntil([this] { return TryFindShown("LuckyTrain/tapToContinueButton") != nullptr; }));
    float brightest = 0;
    // The skip button is in sight for as long as the show runs, so the loop watches each frame of
    // it and doesn't tap. The limit of 3000 frames ends it should the button stay.
    for (int frame = 0; frame < 3000 && TryFindShown("LuckyTrain/tapToContinueButton"); ++frame) {
        brightest = std::max({brightest, second.Alpha(), third.Alpha()});
        RunFrames(1);
    }
    // 0.8 is the strength the second glow starts with, so the highest value seen is the one from
    // before the show.
    EXPECT_FLOAT_EQ(brightest, 0.8f) << "no stage brightens the glows";
    RunFrames(2);
    EXPECT_FLOAT_EQ(second.Alpha(), 0.8f) << "nor does the end of the ride, where no skip lit them";
    TapWhenReady("claimButton");
    ASSERT_TRUE(PlaysOnWithin(1));
    EXPECT_EQ(ItemsGained(), 5u);
}

TEST_F(ChoicesTest, TheFirstThreeTrainsOfTheTutorialPayOneThreeAndFiveAndRunToTheirEnd) {
    Get<RunLoadout>().isTutorialRun = true;
    SwitchAutoPlayOn();
    bool skipShown = false;
    // Running totals: 1, then 1 + 3, then 1 + 3 + 5.
    for (const std::size_t gained : {1u, 4u, 9u}) {
        EventBus::Publish(TriggerLuckyTrainEvent{});
        RunFrames(2);
        ASSERT_TRUE(RunUntil(
            [&] {
                // Looks for the skip button at each check, which PlaysOnWithin would give no
                // chance to do; the condition to end is the same as there. The rides can't be
                // shortened, hence up to 30 s.
                skipShown |= TryFindShown("tapToContinueButton") != nullptr;
                return !IsPaused() && !Get<ActionManager>().HasPendingActions();
            },
            30));
        RunFrames(3);
        EXPECT_EQ(ItemsGained(), gained);
    }
    EXPECT_FALSE(skipShown) << "the lesson's spins can't be skipped";
}

TEST_F(ChoicesTest, TheWheelLandsOnItsStepAndOffersASkipFromTheSecondSpin) {
    // Index 3 of the eight options is the 12 that the hero must be paid.
    const TriggerCoinWheelEvent wheel{{.options = {5, 25, 7, 12, 7, 12, 5, 125}, .selectedIndex = 3}};
    EventBus::Publish(wheel);
    TapWhenReady("startButton");
    const Node* shownWheel = &Shown("CoinWheel");
    // Each step's pile of coins grows with its share of the prize.
    std::vector<std::string> piles;
    for (const Node* step : Shown("steps").Children())
        piles.emplace_back(step->Find("coinIcon").Get<SpriteRenderer>().GetSprite()->name);
    EXPECT_THAT(piles,
                testing::ElementsAre("icons/coin", "icons/coin_pile_2", "icons/coin_pile_1", "icons/coin_pile_2",
                                     "icons/coin_pile_1", "icons/coin_pile_2", "icons/coin", "icons/coin_pile_5"));
    const Node& overlay = Shown("overlay");
    // The overlay's own colour and the alpha it inherits multiply to what is seen, so the check
    // takes the product and doesn't care how the two share it.
    EXPECT_NEAR(overlay.InheritedAlpha() * overlay.Get<Image>().GetColor().a, 0.7f, 0.01f);
    // The first spin of the battle has to be watched to its end, so no skip is offered.
    EXPECT_FALSE(TryFindShown("continueButton"));
    RunSeconds(2.1f);
    // Eight steps take 45 degrees each. Step 3 comes to the top after six turns less three steps:
    // -2160 + 135 = -2025.
    EXPECT_FLOAT_EQ(Shown("wheel").Rotation(), -2025);
    // The winning step's glow stays full for the first half of each blink.
    EXPECT_FLOAT_EQ(Shown("steps").Children()[3]->Find("stepGlow").Alpha(), 1);
    RunSeconds(1);
    TapWhenReady("Popup_Reward/closeButton");
    ASSERT_TRUE(PlaysOnWithin(2));
    EXPECT_EQ(Own<GameDataComponent>().coinsCollected, 12);

    // One popup serves every wheel of the battle: it waits out of sight, and comes back set up afresh.
    const Node& popup = *shownWheel;
    EXPECT_FALSE(TryFindShown("CoinWheel"));
    // Left to land by itself, the wheel keeps the words of its skip in sight until it pays.
    EventBus::Publish(wheel);
    TapWhenReady("startButton");
    EXPECT_EQ(&Shown("CoinWheel"), &popup);
    // The glow was full at the end of the first spin, so 0 here shows that the popup was set up
    // anew.
    EXPECT_FLOAT_EQ(Shown("steps").Children()[3]->Find("stepGlow").Alpha(), 0);
    EXPECT_TRUE(TryFindShown("continueButton/tapToContinueText"));
    RunSeconds(2.1f);
    EXPECT_TRUE(TryFindShown("continueButton/tapToContinueText"));
    TapWhenReady("Popup_Reward/closeButton");
    ASSERT_TRUE(PlaysOnWithin(2));

    SwitchAutoPlayOn();
    EventBus::Publish(wheel);
    RunSeconds(0.8f);
    EXPECT_TRUE(TryFindShown("continueButton"));
    // 1.2 s after the event the wheel already stands on its step, sooner than the 2.1 s allowed
    // for a spin by hand: auto-play has used the skip.
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(Shown("wheel").Rotation(), -2025);
    EXPECT_FALSE(TryFindShown("continueButton")) << "a skip takes its words away";
    ASSERT_TRUE(PlaysOnWithin(5));
    // Three wheels at 12 each, the skipped one included.
    EXPECT_EQ(Own<GameDataComponent>().coinsCollected, 36);
}

TEST_F(ChoicesTest, LeavingTheBattleTakesAnOpenChoiceAlong) {
    SwitchAutoPlayOn();
    ReachLevel(1);
    // Opens the list on top of the choice, so that two popups are up when the battle is left and
    // both have to go.
    TapWhenReady("viewItemsButton");
    AbortBattle();
    RunSeconds(4);
    EXPECT_FALSE(TryFindShown("Popup_ItemSelection") || TryFindShown("Popup_ItemList"));
}

// Notes what the level controller hands over. The target starts at -1, which no total of XP can
// be, and the thresholds are copied because a span doesn't own them.
struct RecordedXpBar final : IXpBar {
    std::vector<int> levels;
    int levelHandOvers = 0;
    float target = -1;
    void UpdateXpLevels(std::span<const int> given) override {
        levels.assign(given.begin(), given.end());
        ++levelHandOvers;
    }
    void UpdateXp(float totalXp) override { target = totalXp; }
};

// The level controller feeds the HUD's bar: the table's thresholds once, as it is made, and the run's total whenever it
// changes, a restored total too.
struct XpBarFeedTest : BattleFixture {};

TEST_F(XpBarFeedTest, TheLevelControllerFeedsTheExperienceBar) {
    // Puts the recording bar into the battle's scope as its IXpBar while the battle is being set
    // up, early enough for the controller to find it when it is made.
    StartBattle([](Scope& battle) { battle.Add<RecordedXpBar>().As<IXpBar>(); });
    ASSERT_TRUE(RunUntil([this] { return GetWorld().Frame() > 2; }));
    const RecordedXpBar& bar = Get<RecordedXpBar>();
    std::vector<int> thresholds;
    for (const auto& row : Get<SheetDatabase>().levelXp) thresholds.push_back(row.cumulativeXp);
    EXPECT_EQ(bar.levels, thresholds);

    GetWorld().Get<XPLevelsComponent>(Hero()).xp = 7;
    RunFrames(2);
    EXPECT_EQ(bar.target, 7);
    // A restored total reaches the bar within the call itself, as no frame runs before the check.
    // The thresholds aren't sent again, so the count of handovers stays at 1.
    Get<IRunLevels>().RestoreFromSave(3, 1234);
    EXPECT_EQ(bar.target, 1234);
    EXPECT_EQ(bar.levelHandOvers, 1);
}

} // namespace
} // namespace vg
