/*
 * Exercises the tower mode at two depths. The first group calls the tower and pack purchase
 * services directly, checking tickets, adverts, seeds, floor layouts, prices and purchases, with a
 * few taps through the entry popup. The later groups start a real climb in the fixture's
 * constructor, then drive it by taps and simulated time and read back gems, coins, analytics
 * events and scene nodes. GoogleTest builds a new fixture for each test, so each one fills its own
 * tables before booting. The waits between taps matter, since the crates, floor changes and
 * overlays play out over simulated seconds.
 */
#include "config/remote/RemoteConfig.h"
#include "core/messages/QuestMessages.h"
#include "data/events/TreasureTowerDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/world/Camera.h"
#include "liveops/tower/TreasureTowerBackgroundView.h"
#include "liveops/tower/TreasureTowerCardView.h"
#include "liveops/tower/TreasureTowerGamePopup.h"
#include "liveops/tower/TreasureTowerPackPurchaseService.h"
#include "liveops/tower/TreasureTowerPopup.h"
#include "liveops/tower/TreasureTowerPopupHandler.h"
#include "liveops/tower/TreasureTowerService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "tests/liveops/support/SideModesFixture.h"
#include "tests/meta/support/RewardFields.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vg {
namespace {

// Boots a small four-room tower but opens no popup, so a test decides for itself when to spend the
// ticket or show the entry.
class TowerTest : public SideModesFixture {
protected:
    TowerTest() {
        TreasureTowerConfig& config = Tables().treasureTowerConfig;
        // Floors are addressed by their zero-based place in this list in the service calls: level
        // 0 is Regular, level 1 is Danger, level 2 is TreasureRoom.
        config.floorList = {"Regular", "Danger", "TreasureRoom", "TopFloor"};
        // The numbers after the room are its reward cards, its fail cards and the price of an
        // extra crate. Danger with 3 and 1 therefore lays 4 cards, and only TreasureRoom sells a
        // crate, for 40; a price of 0 means none is sold.
        config.roomConfigs = {
            {"Regular", 3, 0, 0}, {"Danger", 3, 1, 0}, {"TreasureRoom", 4, 0, 40}, {"TopFloor", 2, 0, 0}};
        // Category "c" is given to Regular at 0.009, just below the 0.01 cut-off, and is the only
        // one that pays 999. Any 999 on a Regular floor thus proves that the cut-off failed.
        config.roomCategoryWeights = {{"Regular", "a", 0.5f},   {"Regular", "b", 0.25f}, {"Danger", "a", 1},
                                      {"TreasureRoom", "b", 1}, {"TopFloor", "b", 1},    {"Regular", "c", 0.009f}};
        config.rewardEntries = {{"a", {"coin", 100}, 1}, {"b", {"gem", 10}, 1}, {"c", {"gem", 999}, 1}};
        config.reviveConfigs = {{1, 10}, {2, 20}};
        config.unlockWinLevel = 7;
        // The order matters, because the pack lookup is checked by index. The two packs of 1200
        // gems test a tie, one of them with a coin reward ahead of its gems, and the large coin
        // pack must not be mistaken for gems.
        Get<TreasureTowerRemoteConfig>().packConfigs = {{"p500", 1, {{"gem", 500}}},
                                                        {"p1200a", 1, {{"coin", 5}, {"gem", 1200}}},
                                                        {"p1200b", 1, {{"gem", 1200}}},
                                                        {"p3000", 1, {{"gem", 3000}}},
                                                        {"coins", 1, {{"coin", 99999}}}};
        Boot();
    }

    // These initialisers run before the constructor's body, so both references are bound before
    // Boot(). They stay references so that tests see the state the booted game uses.
    TreasureTowerService& tower = Get<TreasureTowerService>();
    TreasureTowerDataRepo& data = Get<TreasureTowerDataRepo>();
};

TEST_F(TowerTest, OneTicketEachGameDayAndOneForTheAdvert) {
    EXPECT_EQ(tower.GetTicketCount(), 1);
    EXPECT_TRUE(tower.HasRewardedAd());
    tower.GrantAdTicket();
    EXPECT_EQ(tower.GetTicketCount(), 2);
    EXPECT_FALSE(tower.HasRewardedAd());
    SetClock(DateTime(2026, 1, 6, 16));
    EXPECT_EQ(tower.GetTicketCount(), 1) << "set, not added";
    EXPECT_TRUE(tower.HasRewardedAd());
    // The clock stands exactly on the daily change at 16:00, so a whole day remains rather than
    // zero.
    EXPECT_EQ(tower.TryGetTimeUntilNextRefresh(), TimeSpan::FromHours(24));

    // The seed changes with a successful spend, which gives each climb its own layout. A refused
    // spend must leave it alone, or a tap without tickets would reshuffle the floors of the climb
    // already paid for.
    const int seed = data.GetData().seed;
    ASSERT_TRUE(tower.TrySpendTicket("treasure_tower_entry"));
    EXPECT_NE(data.GetData().seed, seed);
    const int spentSeed = data.GetData().seed;
    EXPECT_FALSE(tower.TrySpendTicket("treasure_tower_entry"));
    EXPECT_EQ(data.GetData().seed, spentSeed);
    SetClock(DateTime(2026, 1, 5, 20));
    EXPECT_EQ(tower.GetTicketCount(), 0) << "a clock set back refills nothing";
}

TEST_F(TowerTest, CategoriesAreCaseSensitiveWordsInAFixedOrder) {
    using enum RoomCategory;
    // The pairs pin down which word wins when a name holds two: Jackpot beats Top in "TopJackpot",
    // and Top beats Treasure in "TopTreasure". Lower-case "treasure" matches nothing and falls
    // back to Regular, as do "Danger" and the empty name.
    const std::pair<std::string_view, RoomCategory> cases[] = {
        {"", Regular},        {"Danger", Regular},   {"TreasureRoom", Treasure}, {"TopJackpot", Jackpot},
        {"TopTreasure", Top}, {"treasure", Regular}, {"TopFloor", Top}};
    for (const auto& [roomType, category] : cases)
        EXPECT_EQ(TreasureTowerService::GetCategory(roomType), category) << roomType;
}

TEST_F(TowerTest, FloorsAreLaidOutFromTheSeedAndProtectionTurnsFailsIntoRewards) {
    const auto fails = [](const std::vector<TreasureTowerCardData>& cards) {
        return std::ranges::count(cards, TreasureTowerCardType::Fail, &TreasureTowerCardData::cardType);
    };
    ASSERT_TRUE(tower.TrySpendTicket("treasure_tower_entry"));
    const std::vector<TreasureTowerCardData> first = tower.GenerateFloorCards(1, false);
    EXPECT_EQ(first.size(), 4U);
    EXPECT_EQ(fails(first), 1);
    // Protection changes what the cards hold: the same floor that had one fail now has none.
    EXPECT_EQ(fails(tower.GenerateFloorCards(1, true)), 0);
    // Level 0 has no fail cards and level 1 has one. Level 9 lies past the four floors and counts
    // as safe.
    EXPECT_TRUE(tower.IsSafeLevel(0));
    EXPECT_FALSE(tower.IsSafeLevel(1));
    EXPECT_TRUE(tower.IsSafeLevel(9));
    EXPECT_TRUE(tower.GenerateFloorCards(-1, false).empty());
    EXPECT_FALSE(log.errors.empty()) << "a floor outside the tower is a fault of the caller's";
    log.errors.clear();

    // The same seed lays the same floor, and a weight under 0.01 never comes up.
    TreasureTowerService again({data, Get<InventoryDataRepo>(), Get<PlayerDataRepo>(), Get<ITimestampProvider>(),
                                Analytics(), Get<IAdmonService>(), Get<TaskScope>(), Get<TreasureTowerRemoteConfig>()});
    // This service is built after Boot(), so it has to be handed the configuration by hand. It
    // shares the data repo, and with it the seed, but none of the first service's own state, so
    // equal floors must come from the seed.
    again.OnConfigCompleted(Tables(), Get<RemoteConfig>());
    const std::vector<TreasureTowerCardData> replay = again.GenerateFloorCards(1, false);
    ASSERT_EQ(replay.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(replay[i].cardType, first[i].cardType);
        EXPECT_EQ(replay[i].rewardItem, first[i].rewardItem);
    }
    // Level 0 has no fail cards, so each card is expected to carry a reward and can be
    // dereferenced without a check.
    for (int floor = 0; floor < 50; ++floor)
        for (const auto& card : again.GenerateFloorCards(0, false)) EXPECT_NE(card.rewardItem->amount, 999);
}

TEST_F(TowerTest, PricesAndPacks) {
    EXPECT_EQ(tower.TryGetRevivePrice(1), 10);
    EXPECT_EQ(tower.TryGetRevivePrice(2), 20);
    // Revives are priced for the first and second only; a third has no entry and so no price,
    // which differs from a price of zero.
    EXPECT_FALSE(tower.TryGetRevivePrice(3));
    EXPECT_EQ(tower.TryGetExtraCratePrice(2), 40);
    EXPECT_FALSE(tower.TryGetExtraCratePrice(0));

    // The second half of the result is the pack's index in the configured list.
    const auto pack = [this](int need) { return tower.TryGetPackConfigForAmount(need).value().second; };
    // The smallest gem pack that covers the need wins, and the earlier one on a tie: 1000 passes
    // over p500 and takes p1200a at index 1, not p1200b at 2.
    EXPECT_EQ(pack(1000), 1);
    // No pack holds 5000 gems, so the largest gem pack is offered instead, p3000 at index 3. The
    // 99999 coins at index 4 do not count towards a need in gems.
    EXPECT_EQ(pack(5000), 3);
    EXPECT_EQ(pack(100), 0);

    // Adding the difference sets the balance to exactly 15 whatever the boot gave. One revive at
    // 10 leaves 5, too little for the second, which must be refused without taking anything.
    Get<InventoryDataRepo>().AddGems(15 - Get<InventoryDataRepo>().GetData().gems);
    EXPECT_TRUE(tower.Revive(1));
    EXPECT_FALSE(tower.Revive(1));
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, 5);
}

// A watched advert pays its ticket even when the day's advert was marked used while it played.
TEST_F(TowerTest, AWatchedAdvertPaysItsTicketWhateverChangedWhileItPlayed) {
    const Future<bool> watching = tower.WatchAdForTicket();
    ASSERT_TRUE(watching.IsPending());
    // Marks the day's advert used between the start of the advert and its end. The final count of
    // 2 is the daily ticket plus the advert's, so the payout does not check the mark again when
    // the advert finishes.
    data.MarkRewardedAdUsed(DateTime(2026, 1, 5, 20));
    RunFrames(2);
    ASSERT_FALSE(watching.IsPending());
    EXPECT_TRUE(watching.Result());
    EXPECT_EQ(tower.GetTicketCount(), 2);
}

TEST_F(TowerTest, TheAdvertsTicketIsKeptWhenTheEntryClosesDuringIt) {
    // Meets the unlock level of 7 set in the fixture; spending the daily ticket next leaves none,
    // so the ticket counted at the end can only be the advert's.
    Get<PlayerDataRepo>().GetData().level = 7;
    ASSERT_TRUE(tower.TrySpendTicket("treasure_tower_entry"));
    Factory<TreasureTowerPopupHandler>(scope).Execute();
    Settle();
    // There is no Settle() between the two taps, so the entry closes while the advert is still
    // under way.
    TapOn("rewardedAdButton");
    TapOn("Popup_TreasureTower/closeButton");
    Settle();
    EXPECT_FALSE(TryFindShown("Popup_TreasureTower"));
    EXPECT_EQ(tower.GetTicketCount(), 1);
    EXPECT_FALSE(tower.HasRewardedAd());
}

TEST_F(TowerTest, TheContentRisesOverTheAdFreeCardUntilTheCardGoes) {
    Get<PlayerDataRepo>().GetData().level = 7;
    AdFree().onSale = true;
    const auto contentY = [&] { return TryFindShown("Popup_TreasureTower/content")->Position().y; };
    // The refused purchase goes first, since the second pass needs the card to be on show again
    // before it is bought.
    for (const bool isBought : {false, true}) {
        // A blank record lets the day's ticket and advert be given anew, so the second pass starts
        // like the first although the first used up both.
        data.GetData() = {};
        ASSERT_TRUE(tower.TrySpendTicket("treasure_tower_entry"));
        Factory<TreasureTowerPopupHandler>(scope).Execute();
        Settle();
        ASSERT_TRUE(TryFindShown("Popup_TreasureTower/adFreeCard"));
        EXPECT_EQ(contentY(), TreasureTowerPopup::ContentYWithAdFree);
        AdFree().sells = isBought;
        TapOn("adFreeCard/buyButton");
        Settle();
        EXPECT_EQ(contentY(),
                  isBought ? TreasureTowerPopup::ContentYWithoutAdFree : TreasureTowerPopup::ContentYWithAdFree)
            << isBought;
        // The advert's ticket brings back the play button, and the card gives way to it. In the
        // pass without a purchase this is what moves the content; in the other it is already in
        // place and must stay there.
        TapOn("rewardedAdButton");
        Settle();
        EXPECT_FALSE(TryFindShown("Popup_TreasureTower/adFreeCard")) << "the play button back";
        EXPECT_EQ(contentY(), TreasureTowerPopup::ContentYWithoutAdFree);
        TapOn("Popup_TreasureTower/closeButton");
        Settle();
    }
}

TEST_F(TowerTest, APackPaidBeforeTheConfigurationIsKeptOwedAndGrantedOnce) {
    // Built by hand and not yet given its configuration, unlike the booted services, so that a
    // purchase can reach it too early.
    TreasureTowerPackPurchaseService early({tower, Get<RewardFactory>(), Get<RewardGrantService>()});
    const std::int64_t gems = Get<InventoryDataRepo>().GetData().gems;
    // Without the configuration the product cannot be turned into rewards, so the answer is
    // pending and the gems stay as they were. Reporting the same purchase again after the
    // configuration arrives grants the 500 gems.
    EXPECT_TRUE(early.OnPurchaseCompleted("p500").isPending);
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, gems);
    early.OnConfigCompleted(Tables(), Get<RemoteConfig>());
    EXPECT_EQ(early.OnPurchaseCompleted("p500").rewards, std::vector{Reward::Gem(500)});
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, gems + 500);
    EXPECT_TRUE(early.OnPurchaseCompleted("vg_gems_s").rewards.empty()) << "another feature's product";
    // The purchase of the other product in between did not replace the remembered rewards. Reading
    // them clears them, so a second read finds nothing.
    EXPECT_TRUE(early.ConsumeLastPurchaseRewards());
    EXPECT_FALSE(early.ConsumeLastPurchaseRewards());
}

TEST_F(TowerTest, ItOpensAtItsChapter) {
    std::string reason;
    EXPECT_FALSE(tower.IsFeatureEnabled(reason));
    EXPECT_FALSE(reason.empty());
    // The same string is passed in again with the old reason still in it, so an open feature has
    // to clear it.
    Get<PlayerDataRepo>().GetData().level = 7;
    EXPECT_TRUE(tower.IsFeatureEnabled(reason));
    EXPECT_TRUE(reason.empty());
}

/// A tower whose second floor hides only goblins.
class TowerRunTest : public SideModesFixture {
protected:
    // Boots the tower and leaves the climb on its first floor, ready for a pick. Gems are set to
    // exactly 100 so that tests can check spending as plain numbers.
    explicit TowerRunTest(std::vector<std::string> floors = {"Regular", "Danger", "Regular", "TopFloor"}) {
        TreasureTowerConfig& config = Tables().treasureTowerConfig;
        config.floorList = std::move(floors);
        for (const std::string_view room : {"Regular", "TreasureRoom", "JackpotRoom", "TopFloor"}) {
            config.roomConfigs.push_back({std::string(room), 2, 0, 0});
            config.roomCategoryWeights.push_back({std::string(room), "a", 1});
        }
        // No reward cards and two fail cards: whichever crate is tapped on this floor, the climb
        // fails, so tests need not know the seed.
        config.roomConfigs.push_back({"Danger", 0, 2, 0});
        config.roomCategoryWeights.push_back({"Danger", "a", 1});
        // One reward and one fail, for tests that need both kinds on a single floor.
        config.roomConfigs.push_back({"Mixed", 1, 1, 0});
        config.roomCategoryWeights.push_back({"Mixed", "a", 1});
        config.rewardEntries = {{"a", {"coin", 100}, 1}};
        // The only entry is keyed 99, yet a climb's first revive costs 10, so the key works as an
        // upper limit and not as an exact match.
        config.reviveConfigs = {{99, 10}};
        config.unlockWinLevel = 1;
        Boot();
        Get<InventoryDataRepo>().AddGems(100 - Get<InventoryDataRepo>().GetData().gems);
        Factory<TreasureTowerPopupHandler>(scope).Execute();
        Settle();
        TapOn("Popup_TreasureTower/playButton");
        // Lets the game popup open and its first floor settle before a test taps a crate.
        RunSeconds(4);
    }
    std::int64_t Gems() { return Get<InventoryDataRepo>().GetData().gems; }
};

TEST_F(TowerRunTest, APaidReviveTakesItsGemsOnceHoweverOftenItIsTapped) {
    TapOn("selectButton");
    // Long enough for the picked crate to play out and the climb to reach the goblins' floor. The
    // next wait is shorter because the fail overlay stops the climb there.
    RunSeconds(7);
    TapOn("selectButton");
    RunSeconds(3);
    ASSERT_TRUE(TryFindShown("failOverlay"));
    // Press and release are sent separately and the buttons are looked up right after, before the
    // test lets any time run.
    PressOn("reviveButton");
    ReleasePointer();
    // The revive and leave buttons are gone at once; the same spot again takes nothing more.
    EXPECT_FALSE(TryFindShown("reviveButton"));
    EXPECT_FALSE(TryFindShown("leaveButton"));
    RunSeconds(0.3f);
    EXPECT_EQ(Gems(), 90);
    // Runs well past the revive and the floor change, so a late second charge would show up here.
    RunSeconds(8);
    EXPECT_EQ(Gems(), 90);
}

// A climb tells its steps in order, each under the climb's own id: a crate, the goblins' floor and its revive, a
// crate higher up, and the top.
TEST_F(TowerRunTest, AClimbThroughAFailAndAReviveToTheTopTellsEachStepUnderOneId) {
    TapOn("selectButton");
    RunSeconds(7);
    TapOn("selectButton");
    RunSeconds(3);
    ASSERT_TRUE(TryFindShown("failOverlay"));
    TapOn("reviveButton");
    // A revive also passes the floor: the climb moves on to floor 3 with no further pick on floor
    // 2.
    RunSeconds(8);
    TapOn("selectButton");
    RunSeconds(7);
    ASSERT_TRUE(TryFindShown("claimEndButton"));
    TapOn("claimEndButton");
    RunSeconds(5);

    const auto events = Analytics().Named("skyscraper");
    std::vector<std::pair<std::string, std::int64_t>> steps;
    for (const auto& event : events) {
        steps.emplace_back(event.TextOf("type"), event.IntegerOf("floor"));
        EXPECT_EQ(event.TextOf("skyscraper_id"), events.front().TextOf("skyscraper_id"));
    }
    // Event floors count from 1. The top floor is won on arrival, which is why floor 4 has a win
    // but no tap_crate before it.
    EXPECT_THAT(steps, testing::ElementsAre(testing::Pair("start", 1), testing::Pair("tap_crate", 1),
                                            testing::Pair("tap_enemy", 2), testing::Pair("revive", 2),
                                            testing::Pair("tap_crate", 3), testing::Pair("win", 4)));
    // 36 characters is the length of a UUID written out with its hyphens.
    EXPECT_EQ(events.front().TextOf("skyscraper_id").size(), 36U);
    // Index 3 is the revive in the order checked above.
    EXPECT_EQ(events[3].IntegerOf("gem_spent"), 10);
}

TEST_F(TowerRunTest, AClaimDuringAPickEndsTheRunWhereItIs) {
    const auto& quests = Record<TrackQuestCommand>();
    const std::int64_t coins = Get<InventoryDataRepo>().GetData().coins;
    TapOn("selectButton");
    // Half a second in, the pick is still playing; a full pick and climb is given 7 seconds
    // elsewhere.
    RunSeconds(0.5f);
    TapOn("claimButton");
    Settle();
    TapOn("Popup_Confirmation/button1");
    // Longer than a whole pick and climb, so that any step left running after the claim would have
    // paid again or tracked a quest by now.
    RunSeconds(10);
    EXPECT_FALSE(TryFindShown("Popup_TreasureTowerGame"));
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().coins, coins + 100) << "the pick, once";
    EXPECT_TRUE(quests.empty()) << "no floor is climbed after the claim";
}

// Leaving at a goblin asks first, and a confirmed leave pays nothing of what the climb gathered.
TEST_F(TowerRunTest, ALeaveAtAGoblinAsksAndPaysNothing) {
    // Read before the first pick, which gathers 100 coins on floor 1. The unchanged balance at the
    // end shows that gathered rewards are held by the climb and not paid as they are found.
    const std::int64_t coins = Get<InventoryDataRepo>().GetData().coins;
    TapOn("selectButton");
    RunSeconds(7);
    TapOn("selectButton");
    RunSeconds(3);
    ASSERT_TRUE(TryFindShown("failOverlay"));
    TapOn("leaveButton");
    Settle();
    EXPECT_EQ(TextOf("Popup_Confirmation/descriptionText"), "Leave now and lose everything gathered on this climb?");
    TapOn("Popup_Confirmation/button1");
    RunSeconds(3);
    EXPECT_FALSE(TryFindShown("Popup_TreasureTowerGame"));
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().coins, coins);
    EXPECT_EQ(Analytics().Named("skyscraper").back().TextOf("type"), "fail");
}

// A screen narrower than 9:16 sees the tower from further away, by as much as it is narrower; a wider one as drawn.
TEST_F(TowerRunTest, TheTowersCameraDrawsBackForScreensNarrowerThanNineBySixteen) {
    auto* popup = Popups().GetOrLoad<TreasureTowerGamePopup>();
    ASSERT_TRUE(popup && popup->IsShowing());
    const auto sizeAt = [&](PixelSize window) {
        // The short run after the resize lets the view take up the new window size before the
        // camera is read.
        Get<Screen>().Resize(window);
        RunSeconds(0.1f);
        return popup->Background().GetCamera().OrthographicSize();
    };
    // Exactly 9:16, which gives the base size for the comparisons.
    const float drawn = sizeAt({1080, 1920});
    // 1000 by 2000 has a ratio of 0.5 against 0.5625 for 9:16, and 0.5625 / 0.5 = 1.125.
    EXPECT_FLOAT_EQ(sizeAt({1000, 2000}) / drawn, 1.125f);
    EXPECT_FLOAT_EQ(sizeAt({1536, 2048}), drawn);
    // Going back to the first size must give the first result, so the factor is applied to the
    // drawn size and does not pile up over resizes.
    EXPECT_FLOAT_EQ(sizeAt({1080, 1920}), drawn);
}

// A revive puts the crates in their places at once, also one that was still sliding after the floor changed.
TEST_F(TowerRunTest, AReviveLandsTheCratesInTheirPlaces) {
    auto* popup = Popups().GetOrLoad<TreasureTowerGamePopup>();
    ASSERT_TRUE(popup && popup->IsShowing());
    const std::span<Node* const> active = TryFindShown("crateGrid")->ActiveChildren();
    ASSERT_EQ(active.size(), 3U);
    // Both crates are taken by reference before one is hidden, because hiding it changes which
    // children are active.
    Node& first = *active[0];
    Node& last = *active[2];
    // Two crates in the row of three sit a half step either side of its middle.
    const float middle = (active[1]->Position().x + last.Position().x) / 2;
    // Hiding the first crate makes the other two slide to centre themselves. With crates at -s, 0
    // and s the last one heads for s/2, which is the value worked out above from the old places.
    first.SetActive(false);
    RunFrames(2);
    ASSERT_GT(std::abs(last.Position().x - middle), 1) << "on its way";
    popup->PlayRevive();
    EXPECT_NEAR(last.Position().x, middle, 0.01f);
    // A slide that was still running would carry the crate off again, so its place is checked once
    // more after a second.
    RunSeconds(1);
    EXPECT_NEAR(last.Position().x, middle, 0.01f);
}

// A new floor brings back every crate, also those that the last floor put away, and fades them all in together.
TEST_F(TowerRunTest, ANewFloorBringsBackEveryCrateAndFadesThemInTogether) {
    auto* popup = Popups().GetOrLoad<TreasureTowerGamePopup>();
    ASSERT_TRUE(popup && popup->IsShowing());
    const auto children = TryFindShown("crateGrid")->Children();
    // Copies the pointers of all children, hidden ones too, so the same crates are checked before
    // and after the floor changes.
    const std::vector<Node*> crates(children.begin(), children.end());
    ASSERT_GE(crates.size(), 2U);
    // Stands in for a crate that the last floor put away.
    crates[0]->SetActive(false);
    popup->UpdateLevel(1);
    // No time has passed since the update, so every crate must already be active yet still fully
    // transparent. Fading starts from there for all of them at once.
    for (const Node* crate : crates) {
        EXPECT_TRUE(crate->IsActiveSelf());
        EXPECT_FLOAT_EQ(crate->Alpha(), 0);
    }
    RunSeconds(1);
    for (const Node* crate : crates) EXPECT_FLOAT_EQ(crate->Alpha(), 1);
}

// The bar of what the climb gathered comes back to its start as a reward arrives, where the newest stands.
TEST_F(TowerRunTest, TheGatheredBarShowsItsNewestRewardAsItArrives) {
    auto* popup = Popups().GetOrLoad<TreasureTowerGamePopup>();
    ASSERT_TRUE(popup && popup->IsShowing());
    TreasureTowerGamePopupData data;
    data.cards.resize(2);
    // Nine tiles are enough to overflow the bar. Without an overflow the offset could not leave
    // zero and the final check would prove nothing.
    data.aggregatedRewards.resize(9);
    popup->SetViewData(data);
    popup->RefreshView();
    // The layout needs frames to run before the bar knows its extent.
    RunFrames(2);
    auto& bar = *Shown("rewardTiles").TryGetInParents<ScrollView>();
    ASSERT_GT(bar.Extent(), 0) << "wider than the window";
    bar.SetOffset(bar.Extent());
    data.aggregatedRewards.resize(10);
    popup->SetViewData(data);
    popup->RefreshView();
    // Checked without running a frame, so the jump back to the start belongs to the refresh
    // itself.
    EXPECT_FLOAT_EQ(bar.Offset(), 0);
}

class TowerMixedFloorTest : public TowerRunTest {
protected:
    // The floors go through the base constructor because it boots the game and starts the climb; a
    // change made in this body would come too late.
    TowerMixedFloorTest() : TowerRunTest({"Mixed", "Regular", "TopFloor"}) {}
};

// A goblin's crate left over from a pick shows its goblin once it lies face up; closed, it shows none.
TEST_F(TowerMixedFloorTest, AGoblinsCrateLeftOverShowsItsGoblinOnceOpen) {
    const std::span<Node* const> crates = Shown("crateGrid").ActiveChildren();
    ASSERT_EQ(crates.size(), 2U);
    const auto isFail = [](const Node* crate) { return crate->Get<TreasureTowerCardView>().Data().isFail; };
    // Which of the two crates holds the goblin depends on the seed, so the test asks the cards
    // instead of relying on their order.
    Node& fail = isFail(crates[0]) ? *crates[0] : *crates[1];
    Node& reward = isFail(crates[0]) ? *crates[1] : *crates[0];
    ASSERT_TRUE(isFail(&fail));
    ASSERT_FALSE(isFail(&reward));
    const Node& goblin = fail.Find("goblin");
    EXPECT_FALSE(goblin.IsActiveSelf()) << "closed";
    TapOn(reward.Find("selectButton"));
    // Long enough for the leftover crate to turn over, and shorter than the 7 seconds after which
    // the next floor has taken its place.
    RunSeconds(3.5f);
    EXPECT_FALSE(fail.Find("crate").IsActiveSelf()) << "face up";
    EXPECT_TRUE(goblin.IsActiveSelf());
}

// The goblin of a crate that the player opened leaves it for the overlay, and stays away however the popup redraws.
TEST_F(TowerRunTest, TheGoblinOfTheOpenedCrateLeavesItForTheOverlay) {
    TapOn("selectButton");
    RunSeconds(7);
    TapOn("selectButton");
    RunSeconds(3);
    ASSERT_TRUE(TryFindShown("failOverlay"));
    int opened = 0;
    for (const Node* crate : Shown("crateGrid").ActiveChildren()) {
        // The lid node is switched off once a crate is open, so an active one marks a crate still
        // closed.
        if (crate->Find("crate").IsActiveSelf()) continue;
        ++opened;
        EXPECT_FALSE(crate->Find("goblin").IsActiveSelf());
    }
    // Guards against a loop that skipped every crate. It also shows that the other goblin's crate
    // stays closed while the overlay is up.
    EXPECT_EQ(opened, 1);
}

class TowerStripTest : public TowerRunTest {
protected:
    // Places a TreasureRoom on floor 2 and a JackpotRoom on floor 4, so the test can tell which of
    // the two is announced as the big chest.
    TowerStripTest() : TowerRunTest({"Regular", "TreasureRoom", "Regular", "JackpotRoom", "TopFloor"}) {}
};

// The words of the next landmark and the strip's marks point at one floor: the treasure's chest is on it, and on no
// other.
TEST_F(TowerStripTest, TheChestMarksTheFloorThatTheTreasureIsSaidToBeOn) {
    // The chest announced is the JackpotRoom's; the TreasureRoom on floor 2, though nearer, is
    // neither named here nor marked with a chest below.
    EXPECT_EQ(TextOf("nextBigLevelText"), "Big chest on floor 4");
    const Node* strip = TryFindShown("floorStrip");
    ASSERT_TRUE(strip);
    std::vector<int> chests;
    // The strip's children stand in floor order from the bottom, one per floor, so index 3 is
    // floor 4. Marks without a sprite are skipped before their name is read.
    for (std::size_t floor = 0; floor < strip->Children().size(); ++floor)
        for (const Image* mark : strip->Children()[floor]->GetAllInChildren<Image>())
            if (mark->GetSprite() && mark->GetSprite()->name.ends_with("icons/chest")) chests.push_back(int(floor) + 1);
    EXPECT_THAT(chests, testing::ElementsAre(4));
}

} // namespace
} // namespace vg
