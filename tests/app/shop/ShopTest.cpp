/*
 * Checks the chests, coin and gem packs, store purchases and quest counters of the shop, partly by
 * calling services directly and partly by tapping through the shop screen on simulated frames. The
 * Shop fixture gives its tests one running app whose wallet, clock and event bus are shared by
 * services and screens, so a test can change the wallet behind a screen and then read what that
 * screen draws. Tests that touch the screen must call OpenShop first and scroll to a shelf before
 * tapping what lies on it. Both services and screens work over time, so frames or seconds have to
 * run between an action and the check of its result. Two tests need no app and check the odds and
 * the clip names as plain functions.
 */
#include "base/records/EnumNames.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/EventBus.h"
#include "core/messages/QuestMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/messages/TrackingMessages.h"
#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "data/shop/IapDataRepo.h"
#include "data/shop/SGradePityDataRepo.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/tutorial/IFTUEService.h"
#include "shop/chests/RuneChestService.h"
#include "shop/chests/SupplyChests.h"
#include "shop/common/ShopConstants.h"
#include "shop/currency/CoinsService.h"
#include "shop/currency/DailyGemsService.h"
#include "shop/screen/ChestAnimationResolver.h"
#include "shop/screen/ShopController.h"
#include "shop/screen/ShopScreenMessages.h"
#include "shop/store/IapService.h"
#include "tests/app/offers/OfferFixture.h"
#include "tests/app/support/PlayerFixture.h"
#include "tests/meta/support/RewardFields.h"
#include "tests/platform/support/PlatformFakes.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vg {
namespace {

using namespace ShopConstants;
using testing::IsEmpty;
using enum EquipmentRarity;

// With no field set the order is for a single chest paid with a key; the two orders below switch
// on ten at a time and payment in gems.
constexpr ChestOrder OneKey{};
constexpr ChestOrder TenKeys{.isMulti = true};
constexpr ChestOrder TenForGems{.withGems = true, .isMulti = true};

class Shop : public PlayerFixture {
protected:
    // The clock is registered under the interface that Now() asks for, so a test that flips
    // isTrusted through Clock() changes the time source the shop itself reads.
    void AddServices(Scope& scope) override { scope.Add<SwitchableClock>().As<ITimestampProvider>(); }
    SwitchableClock& Clock() { return Get<SwitchableClock>(); }
    InventoryDataRepo& Wallet() { return Get<InventoryDataRepo>(); }
    std::int64_t Gems() { return Wallet().GetData().gems; }
    DateTime Now() { return Get<ITimestampProvider>().GetUtcNow(); }

    // Builds the shop under the persistent scene's root, on a canvas of its own. The two frames
    // let the screen set itself up, so callers can scroll and tap straight after it returns.
    ShopController& OpenShop() {
        Node& tab = Get<Stage>().PersistentScene().Root().CreateChild();
        tab.Add<Canvas>();
        auto& shop = tab.Instantiate("shop/shop").Add<ShopController>();
        RunFrames(2);
        return shop;
    }
    // Half a second outlasts the 0.35 second glide of the scroll, so the shelf stands still before
    // the next tap or reading of the offset.
    void ScrollTo(ShopSection section) {
        EventBus::Publish(ScrollToShopSectionCommand{section});
        RunSeconds(0.5f);
    }
};

TEST(ChestRoll, ABoundaryBelongsToTheLesserPrize) {
    // The draws sit on the running sums of the percentages. BetterOdds has 0.2 for the top prize,
    // 4.8 for other epics and 30 for rares, which puts its bounds at 0.2, 5 and 35: a draw of 0.1
    // is the top prize, exactly 0.2 a plain epic, exactly 5 already a rare. A draw of 100 has no
    // lesser prize beyond it and still gives the last one.
    const std::tuple<ChestOdds, float, ChestRoll> cases[] = {
        {BasicOdds, 0, {Good}},     {BasicOdds, 30, {Normal}}, {BetterOdds, 0.1f, {Epic, true}},
        {BetterOdds, 0.2f, {Epic}}, {BetterOdds, 5, {Rare}},   {BetterOdds, 35, {Good}},
        {SGradeOdds, 1, {Epic}},    {SGradeOdds, 6, {Rare}},   {SGradeOdds, 100, {Good}},
        {RuneOdds, 3, {Rare}},      {RuneOdds, 13, {Good}},    {RuneOdds, 43, {Normal}},
    };
    for (const auto& [odds, draw, roll] : cases) EXPECT_EQ(RollChest(odds, draw), roll) << draw;
}

TEST_F(Shop, OddsAndPityHoldOverManyOpenings) {
    struct Case {
        ChestService& chest;
        // The chances of a draw that no pity decides. The top prize has a place of its own and
        // isn't counted among the epics.
        std::array<double, 5> percent; ///< Normal, Good, Rare, Epic, top.
        int epicPity;
        int topPity;
    };
    constexpr int Openings = 20000;
    // One more than the longest count a run can reach, so a chest with this value is never owed a
    // prize.
    constexpr int Never = Openings + 1;
    const Case cases[] = {{Get<BasicSuppliesService>(), {70, 30, 0, 0, 0}, Never, Never},
                          {Get<BetterSuppliesService>(), {0, 65, 30, 4.8, 0.2}, 10, Never},
                          {Get<SGradeSuppliesService>(), {0, 64, 30, 5, 1}, 10, 50},
                          {Get<RuneChestService>(), {57, 30, 10, 2, 1}, 10, 50}};
    SetChapter(20);
    Get<IFTUEService>().MarkShopIntroSeen();
    // As many keys of each kind as will be opened. The 2000 batches of ten below use up all 20000,
    // so the key count must end at exactly zero.
    for (auto add : {&InventoryDataRepo::AddBasicKeys, &InventoryDataRepo::AddBetterKeys,
                     &InventoryDataRepo::AddSGradeKeys, &InventoryDataRepo::AddRuneKeys})
        (Wallet().*add)(Openings);

    for (const auto& [chest, percent, epicPity, topPity] : cases) {
        SCOPED_TRACE(chest.Terms().source);
        const std::vector<Reward> topPrizes = chest.GetTopPrizes();
        std::array<int, 5> drawn{};
        int draws = 0, sinceEpic = 0, sinceTop = 0;
        for (int batch = 0; batch < Openings / 10; ++batch) {
            for (const auto& [prize, roll] : chest.Open(TenKeys)) {
                // Counts this opening before comparing: with a pity of 10, nine openings without
                // an epic make the tenth one owed. The two counters step in separate statements,
                // because joining them in one condition could skip the second step.
                const bool owesEpic = ++sinceEpic == epicPity;
                const bool owesTop = ++sinceTop == topPity;
                ASSERT_EQ(roll.wasPityReward, owesEpic || owesTop);
                // A count of exactly one also fails if the chest lists the same top prize twice.
                ASSERT_EQ(roll.isTop, std::ranges::count(topPrizes, prize) == 1);
                if (roll.wasPityReward) {
                    // An owed prize is an epic, and the top prize when that is owed too, so where
                    // both fall due on the same opening the top one wins.
                    ASSERT_EQ(roll, (ChestRoll{Epic, owesTop, true}));
                } else {
                    // Owed prizes stay out of the statistics, since they come whatever the odds
                    // are and would push the share of epics above its percentage.
                    ++draws;
                    ++drawn[roll.isTop ? 4 : static_cast<int>(roll.rarity) - 1];
                }
                // An ordinary epic restarts only the epic count and leaves the progress towards
                // the top prize as it was.
                if (roll.IsEpic()) sinceEpic = 0;
                if (roll.isTop) sinceTop = 0;
            }
        }
        EXPECT_EQ(chest.GetKeyCount(), 0);
        for (std::size_t grade = 0; grade < drawn.size(); ++grade) {
            const double chance = percent[grade] / 100;
            // Allows four standard deviations of a binomial count. For the 70 percent of the basic
            // chest, 20000 draws should bring 14000, give or take 4 * sqrt(4200), about 259. A
            // chance of zero leaves no tolerance at all, so a single such prize fails the test.
            EXPECT_NEAR(drawn[grade], draws * chance, 4 * std::sqrt(draws * chance * (1 - chance))) << grade;
        }
    }
}

TEST_F(Shop, AChestThatCannotOpenTakesNothing) {
    // One gem short of the 1800 that ten openings cost, and below it nine keys where ten are
    // needed. The rune chest does get its key, so its refusal isn't about the price.
    Wallet().AddGems(1799 - Gems());
    Wallet().AddSGradeKeys(9);
    Wallet().AddRuneKeys(1);
    ChestService& royal = Get<SGradeSuppliesService>();
    EXPECT_THAT(royal.Open(TenForGems), IsEmpty());
    EXPECT_THAT(royal.Open(TenKeys), IsEmpty());
    EXPECT_THAT(Get<BetterSuppliesService>().Open({.withGems = true}), IsEmpty());
    EXPECT_THAT(Get<RuneChestService>().Open(OneKey), IsEmpty());

    // Now the chest can be paid for but has no equipment to give. The nine keys counted at the end
    // show that the key isn't taken before a prize has been found.
    Get<SheetDatabaseSo>().database.equipments.clear();
    EXPECT_THAT(royal.Open(OneKey), IsEmpty());
    log.errors.clear();
    EXPECT_EQ(Gems(), 1799);
    EXPECT_EQ(royal.GetKeyCount(), 9);
}

TEST_F(Shop, AdvertsPayOnlyUpToTheDailyLimit) {
    ChestService& chest = Get<BetterSuppliesService>();
    const auto first = chest.OpenWithAd(Now());
    // No frame has run since the first call, so that advert is still under way. The second request
    // must be turned down at once, with its result ready, and not wait its turn.
    EXPECT_THAT(chest.OpenWithAd(Now()).Result(), IsEmpty());
    RunFrames(2);
    EXPECT_EQ(first.Result().size(), 1u);
    EXPECT_TRUE(Get<FakeNotifications>().scheduled.contains(3001));
    EXPECT_EQ(chest.GetAdClaimsRemaining(Now()), 0);
    EXPECT_EQ(chest.GetAdClaimsRemaining(Now().AddDays(1)), 1);

    CoinsService& coins = Get<CoinsService>();
    const std::int64_t before = Wallet().GetData().coins;
    // Five rounds make ten attempts, more than a day allows. Four of them pay, free claims and
    // adverts taken together, and after that the button asks for gems.
    for (int tries = 0; tries < 5; ++tries) {
        coins.ClaimFreeCoins(Now());
        coins.WatchAdForCoins(Now());
        RunFrames(2);
    }
    EXPECT_EQ(Wallet().GetData().coins - before, 4 * coins.GetReward(CoinsService::Packs[0]));
    EXPECT_EQ(coins.GetButton0State(Now()), CoinButtonState::Gem);

    EXPECT_THAT(Get<DailyGemsService>().ClaimFreeGems(Now()), testing::ElementsAre(Reward::Gem(20)));
    EXPECT_THAT(Get<DailyGemsService>().ClaimFreeGems(Now()), IsEmpty());
}

TEST_F(Shop, GemsAreBoughtCancelledAndNeverDeliveredTwice) {
    OpenShop();
    ScrollTo(ShopSection::GemIAP);
    const std::int64_t before = Gems();

    Tap("gemPack3");
    // The first button of the store's dialog calls the purchase off, the second one confirms it.
    Tap("LocalStore/button0");
    EXPECT_EQ(Gems(), before);
    Tap("gemPack3");
    Tap("LocalStore/button1");
    EXPECT_EQ(Gems(), before + 1000);
    EXPECT_EQ(Screen().TryFindShown("PurchaseBlocker/cover"), nullptr);
    EXPECT_EQ(Get<QuestsDataRepo>().GetValue(ChallengeType::MakeIAPPurchase), 1);

    const IapPurchaseRecord record = Get<IapDataRepo>().GetPurchaseHistory().at(0);
    EXPECT_EQ(record.productId, "vg_gems_m");
    // Hands in the order that was just paid out once more. It is known by its transaction, so the
    // grant is refused and the gems stay at 1000 above the start.
    EXPECT_FALSE(Get<IapService>().GrantOrder({record.productId, record.transactionId}));
    EXPECT_EQ(Gems(), before + 1000);

    // A product that isn't sold has to end in a plain failure and must not leave the cover over
    // the screen.
    const auto unknown = Get<IapService>().Purchase("vg_nothing");
    RunSeconds(0.5f);
    EXPECT_FALSE(unknown.Result());
    EXPECT_EQ(Screen().TryFindShown("PurchaseBlocker/cover"), nullptr);
}

TEST_F(Shop, APackIsTappedUnderTheNameItIsSoldBy) {
    // Declared before the subscription that writes to it, so that it is destroyed after it.
    std::vector<std::string> taps;
    const auto hearing = EventBus::Subscribe<ButtonTapEvent>(
        [&](const ButtonTapEvent& tap) { taps.push_back(tap.screenName + " " + tap.tapName); });
    Wallet().AddGems(1000);
    ShopController& shop = OpenShop();
    ScrollTo(ShopSection::Coins);
    const float coins = shop.GetNode().Get<ScrollView>().Offset();
    for (const int shelf : {3, -1}) {
        ScrollTo(static_cast<ShopSection>(shelf));
        EXPECT_EQ(shop.GetNode().Get<ScrollView>().Offset(), coins) << "a shelf the shop doesn't have: " << shelf;
    }
    Tap("coinPack2");
    Tap("coinPack3");
    ScrollTo(ShopSection::GemIAP);
    Tap("gemPack1");
    Tap("LocalStore/button0");
    // The gem pack was cancelled in the store and is still listed: the tap is reported when the
    // pack is pressed, not when it is paid for.
    EXPECT_THAT(taps, testing::ElementsAre("shop shop_coin_medium", "shop shop_coin_large", "shop vg_gems_xs"));

    // Until the time is known the coin shelf sells nothing, not even for gems, and counts no tap.
    Clock().isTrusted = false;
    ScrollTo(ShopSection::Coins);
    const std::int64_t gems = Gems();
    Tap("coinPack2");
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(taps.size(), 3u);
}

TEST_F(Shop, AScrollToAShelfEasesOutOverAThirdOfASecond) {
    ScrollView& scroll = OpenShop().GetNode().Get<ScrollView>();
    EventBus::Publish(ScrollToShopSectionCommand{ShopSection::Coins});
    RunSeconds(0.35f / 2);
    const float halfway = scroll.Offset();
    // Together with the first wait this makes 0.525 seconds, well past the end of the glide, so
    // the offset read below is the final one.
    RunSeconds(0.35f);
    // Stops the test before the division if the scroll never moved.
    ASSERT_GT(scroll.Offset(), 0);
    // Three quarters of the way at half the time; an ease that ends more gently would be further on.
    EXPECT_NEAR(halfway / scroll.Offset(), 0.75f, 0.06f);
}

TEST_F(Shop, TheCoinShelfWritesItsCoinsInFullAndDrawsACardOnlyWhenItChanges) {
    SetChapter(12);
    Wallet().AddGems(1000 - Gems());
    OpenShop();
    const int largest = Get<CoinsService>().GetReward(CoinsService::Packs[2]);
    // A small amount could look the same in full and shortened, so the check below means something
    // only for a large one.
    ASSERT_GE(largest, 10'000);
    EXPECT_EQ(Screen().TextOf("coinPack3/amountText"), std::to_string(largest));

    Label& price = Screen().Shown("coinPack2/priceText").Get<Label>();
    // A marker the shop would never write. It survives as long as the card isn't drawn again and
    // vanishes with the next drawing.
    price.SetText("kept");
    RunFrames(3);
    EXPECT_EQ(price.Text(), "kept");
    // Ten gems no longer cover the price of 60 that a thousand did, so the card changes its state
    // and has to write the price again.
    Wallet().AddGems(10 - Gems());
    RunFrames(2);
    EXPECT_EQ(price.Text(), "60");
}

TEST_F(Shop, AChestsAdvertCountIsWrittenOnlyWhenItChanges) {
    OpenShop();
    ScrollTo(ShopSection::BasicSupplies);
    Label& count = Screen().Shown("basicSupplies/adButton/label").Get<Label>();
    const std::string full = count.Text();
    count.SetText("kept");
    RunFrames(3);
    EXPECT_EQ(count.Text(), "kept");
    const auto watched = Get<BasicSuppliesService>().OpenWithAd(Now());
    RunFrames(3);
    ASSERT_EQ(watched.Result().size(), 1u);
    EXPECT_NE(count.Text(), "kept");
    // Differing from the marker shows that the label was written again, differing from the first
    // text shows that the count itself moved.
    EXPECT_NE(count.Text(), full);
}

TEST_F(Shop, AChestsOpenButtonIsDrawnAgainOnlyWhenTheKeysOrTheGemsChange) {
    OpenShop();
    ScrollTo(ShopSection::BasicSupplies);
    Label& label = Screen().Shown("basicSupplies/openButton/label").Get<Label>();
    label.SetText("kept");
    RunFrames(3);
    EXPECT_EQ(label.Text(), "kept");
    // Ten keys are enough for a multiple opening, so the button has to change its label to that
    // count.
    Wallet().AddBasicKeys(10);
    RunFrames(2);
    EXPECT_EQ(label.Text(), Loc::Format("Shop/OpenCount", MultiOpenCount));
}

TEST_F(Shop, TheRevealCanBeSkippedAndOpensMoreWhileKeysLast) {
    int reveals = 0;
    const auto listening = EventBus::Subscribe<ChestAnimationCompleteCommand>([&] { ++reveals; });
    // Ten keys go on the first opening, and the eleventh is left for the one offered in the
    // reveal.
    Wallet().AddBasicKeys(11);
    OpenShop();
    ScrollTo(ShopSection::BasicSupplies);

    Tap("basicSupplies/openButton");
    RunSeconds(0.3f);
    Tap("skipButton");
    ASSERT_TRUE(RunUntil([&] { return Screen().TryFindShown("openMoreButton") != nullptr; }));
    // Skipping must still announce the end of the reveal, and only once.
    EXPECT_EQ(reveals, 1);
    EXPECT_EQ(Screen().TextOf("openMoreButton/priceText"), "1/1");

    Tap("openMoreButton");
    RunSeconds(1);
    EXPECT_EQ(Screen().TextOf("itemNameText"), "Trusty Pistol");
    // The last key is spent, so this reveal has nothing more to offer.
    EXPECT_EQ(Screen().TryFindShown("openMoreButton"), nullptr);
    EXPECT_EQ(reveals, 2);
    Tap("Popup_ChestReveal/closeButton");
    EXPECT_EQ(Screen().TryFindShown("Popup_ChestReveal"), nullptr);
    // With no key left the chest opens for gems, which its button counts with an "x"; the premium chests' own
    // buttons write the bare price under their label.
    EXPECT_EQ(Screen().TextOf("basicSupplies/openButton/priceText"), "x50");
    EXPECT_EQ(Screen().TextOf("sGradeChest/singleButton/priceText"), "200");
}

TEST_F(Shop, OnlyATopPrizeHasTheGrandOpening) {
    struct Case {
        int epicMisses;
        int topMisses;
        bool isGrand;
    };
    OpenShop();
    // Nine misses make the next opening the tenth, which owes an epic; 49 misses make it the
    // fiftieth, which owes the top prize. Pity decides both cases, so chance can't upset the test.
    for (const auto& [epicMisses, topMisses, isGrand] : {Case{9, 9, false}, Case{9, 49, true}}) {
        SCOPED_TRACE(topMisses);
        auto& pity = Get<SGradePityDataRepo>();
        pity.ResetEpicPity();
        pity.ResetSGradePity();
        for (int open = 0; open < topMisses; ++open) {
            pity.IncrementOpenCount();
            // Clears the epic count until just the wanted misses remain. With 49 and 9 it is reset
            // after openings 0 to 39, and openings 40 to 48 leave nine; with 9 and 9 it is never
            // reset.
            if (open + epicMisses < topMisses) pity.ResetEpicPity();
        }
        // Exactly the price of one opening, set anew for each case because the previous one spent
        // it. The frames after it let the button notice the gems before it is tapped.
        Wallet().AddGems(200 - Gems());
        RunFrames(2);
        // The chest comes in and bursts open: an ordinary opening is over within two seconds, a grand one is not.
        Tap("sGradeChest/singleButton");
        RunSeconds(1.4f);
        EXPECT_EQ(Screen().TryFindShown("Popup_ChestReveal/closeButton") == nullptr, isGrand);
        ASSERT_TRUE(RunUntil([&] { return Screen().TryFindShown("Popup_ChestReveal/closeButton") != nullptr; }));
        Tap("Popup_ChestReveal/closeButton");
    }
}

// While a purchase is under way the cover counts its dots; as it fades away, the spinner and the dots stand still.
TEST_F(Shop, TheBlockerCountsItsDotsAndStopsAtOnceAsItHides) {
    // The events are published directly, so the cover is tested without a store dialog in the way.
    EventBus::Publish(PurchaseStartedEvent{"gems_small"});
    RunSeconds(1.5f);
    const std::string processing = Loc::Get("Shop/Processing");
    EXPECT_EQ(Screen().TextOf("processingText"), processing + "...");
    Node& spinner = Screen().Shown("PurchaseBlocker/spinner");
    EventBus::Publish(PurchaseCompletedEvent{"gems_small", true});
    // Long enough for the cover to start hiding. The rotation is read only then, and the next
    // reading comes while the cover is still fading.
    RunSeconds(0.02f);
    const float rotation = spinner.Rotation();
    RunSeconds(0.12f);
    EXPECT_EQ(spinner.Rotation(), rotation);
    EXPECT_EQ(Screen().TextOf("processingText"), processing + "...") << "the dots would have started over";
    RunSeconds(0.5f);
    EXPECT_EQ(Screen().TryFindShown("PurchaseBlocker/cover"), nullptr);
}

TEST(ChestAnimationResolver, EachPrizeOpensWithTheClipsOfItsKind) {
    SheetDatabase tables;
    for (const auto& [id, category] :
         {std::pair{"primal", RuneCategory::Primal}, std::pair{"sharp", RuneCategory::Core}}) {
        // The reference is filled in before the next emplace_back, which may move the rows and
        // leave it dangling.
        RuneConfig& rune = tables.runes.emplace_back();
        rune.id = id;
        rune.category = category;
    }
    struct Case {
        std::string_view name;
        ChestOpenResult result;
        ChestColorType color;
        std::string_view opening;
    };
    using enum ChestColorType;
    // One rare piece serves all three equipment cases, so their different openings can only come
    // from the top flag and the colour of the chest.
    const Reward gear = Reward::Equipment("pistol", EquipmentRarity::Rare, 1, 1);
    // For runes the category in the table decides: the primal one has its own clips, and a rune
    // without a row gets the common rune clips even when it is flagged as a top prize. For
    // equipment the top flag comes first, then the chest's colour, so a rare piece from an epic
    // chest opens with the epic clips.
    const Case cases[] = {
        {"a primal rune", {Reward::Rune("primal", RuneRarity::Epic, 1), {.isTop = true}}, Epic, "Primal_Rune"},
        {"another rune", {Reward::Rune("sharp", RuneRarity::Epic, 1), {}}, Epic, "Rune"},
        {"a rune of no row", {Reward::Rune("", RuneRarity::Rare, 1), {.isTop = true}}, Epic, "Rune"},
        {"an S-tier piece", {gear, {.isTop = true}}, Rare, "Stier"},
        {"a piece from a finer chest", {gear, {}}, Epic, "Epic"},
        {"a piece from the basic chest", {gear, {}}, Rare, "Rare"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string kind(test.opening);
        const ChestAnimationNames clips = ChestAnimationResolver::Resolve(test.result, test.color, tables);
        EXPECT_EQ(clips.ClosedIdle, kind + "_Chest_Closed_idle_anim");
        EXPECT_EQ(clips.Opening, kind + "_Chest_open_anim");
        EXPECT_EQ(clips.OpenIdle, kind + "_Chest_open_idle_anim");
    }
}

TEST_F(Shop, TapsHurryTheRevealAlong) {
    // Exactly the price of ten, so nothing is left for the attempt to open more at the end.
    Wallet().AddGems(1800 - Gems());
    OpenShop();
    Tap("sGradeChest/multiButton");
    RunSeconds(0.2f);
    const auto clipOf = [&](std::string_view node) {
        return std::string(Screen().Shown("Popup_ChestReveal").Find<Animator>(node).CurrentClip());
    };
    // Nine of the ten prizes take two taps each: the first cuts the opening short and brings up
    // the hint, the second moves on to the next chest.
    for (int prize = 0; prize < 9; ++prize) {
        Tap("tapArea");
        ASSERT_NE(Screen().TryFindShown("tapHint"), nullptr) << prize;
        Screen().TapOn("tapArea");
        RunFrames(2);
    }
    // The last prize's opening leads to the summary with no tap to wait for.
    Tap("tapArea");
    EXPECT_EQ(Screen().TryFindShown("tapHint"), nullptr);
    ASSERT_NE(Screen().TryFindShown("summary/cards"), nullptr);
    EXPECT_EQ(clipOf("summary"), ChestAnimationResolver::ItemReveal10x);
    EXPECT_THAT(clipOf("single"), testing::EndsWith("_Chest_open_anim")) << "the last chest doesn't rest open";
    ASSERT_TRUE(RunUntil([&] { return Screen().TryFindShown("openMoreButton") != nullptr; }));
    EXPECT_EQ(Screen().Shown("summary/cards").Children().size(), 10u);
    EXPECT_EQ(Screen().TextOf("openMoreButton/priceText"), "x1800");

    // The button is still offered with an empty wallet, and pressing it has to answer with a
    // message.
    Tap("openMoreButton");
    EXPECT_EQ(Screen().TextOf("toast"), "Not enough gems");
}

TEST_F(Shop, TheSGradeContentsListTheTopPiecesSlotBySlotAndWithinASlotByIdFromTheLast) {
    // Turned round, so that neither the tables' order nor its reverse is that of the ids.
    auto& equipments = Get<SheetDatabaseSo>().database.equipments;
    std::ranges::reverse(equipments);
    std::vector<std::pair<EquipmentType, std::string>> top;
    for (const EquipmentConfig& gear : equipments)
        if (EquipmentUtil::IsSTierType(gear.type) && !gear.epicBonus.empty()) top.emplace_back(gear.slot, gear.id);
    // With fewer than two pieces any order would pass.
    ASSERT_GE(top.size(), 2u);
    // Slots go upwards and ids downwards: within one slot, "b" comes before "a".
    std::ranges::sort(
        top, [](const auto& a, const auto& b) { return a.first != b.first ? a.first < b.first : a.second > b.second; });
    std::vector<std::string> expected;
    for (const auto& [slot, id] : top) expected.push_back(id);
    OpenShop();
    Tap("sGradeChest/contentsButton");
    std::vector<std::string> shown;
    // The template the buttons are made from sits among them, so it is left out along with buttons
    // that are switched off.
    for (const Node* button : Screen().Shown("Popup_SGradeItemDetail/itemButtons").Children())
        if (button->IsActiveSelf() && button->Name() != "buttonTemplate") shown.push_back(button->Name());
    EXPECT_EQ(shown, expected);
    // The id was taken from this same table, so the lookup finds its row. The ribbon shows that
    // the first piece listed is the one selected when the popup opens.
    const EquipmentConfig& first = *EquipmentUtil::FindEquipmentConfig(equipments, expected.front());
    EXPECT_EQ(Screen().TextOf("Popup_SGradeItemDetail/ribbon"), first.name);
}

TEST_F(Shop, QuestCountersAddUpOrKeepTheirBest) {
    // The larger value comes first on purpose. Adding up gives 5 + 3 = 8, keeping the best gives
    // 5, and a counter that merely took the latest value would show 3.
    for (const int value : {5, 3})
        for (const ChallengeType type : {ChallengeType::SpendGems, ChallengeType::ReachSkyscraperFloor})
            EventBus::Publish(TrackQuestCommand{type, value});
    EXPECT_EQ(Get<QuestsDataRepo>().GetValue(ChallengeType::SpendGems), 8);
    EXPECT_EQ(Get<QuestsDataRepo>().GetValue(ChallengeType::ReachSkyscraperFloor), 5);
}

} // namespace
} // namespace vg
