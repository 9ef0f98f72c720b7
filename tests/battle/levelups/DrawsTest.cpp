/*
 * Checks, by repeated seeded draws and by stepping a small world, the rules behind item offers,
 * the lucky train, bargains, the slot reel, health bars and XP gems. The first fixture fills the
 * item table and builds a pool over it; tests then edit the table, mode or loadout, so the pool
 * must read them at draw time. Random rules are checked by collecting what turns up in many draws
 * or by comparing a count with its expected share. The second fixture publishes spawn and collect
 * requests, steps the world and reads back the gems left.
 */
#include "battle/context/IPlayableAreaService.h"
#include "battle/damage/EndingSystems.h"
#include "battle/hero/HeroWidgets.h"
#include "battle/levelups/SlotReelController.h"
#include "battle/levelups/bargain/BargainPoolManager.h"
#include "battle/levelups/bargain/BargainerPlacement.h"
#include "battle/levelups/pool/ItemPoolManager.h"
#include "battle/levelups/train/LuckyTrainUtil.h"
#include "battle/levelups/xp/HealthBarView.h"
#include "battle/levelups/xp/XPView.h"
#include "battle/levelups/xp/XpSystem.h"
#include "combat/components/Runes.h"
#include "config/tables/BargainRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tuning/LevelConfigSo.h"
#include "config/visuals/LuckyTrainVisuals.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "meta/model/loadout/LoadoutProviders.h"
#include "tests/battle/support/SystemFixture.h"

#include <algorithm>

namespace vg {
namespace {

using Ids = std::vector<std::string>;
using IdSet = std::set<std::string>;

// Wears one item and grants none, so a requirement on "eqp_worn" is met without the test holding
// it.
struct FakeGear final : IEquipmentEffectsProvider {
    const std::vector<ItemEffect>& GetEquipmentEffects() const override { return none; }
    const std::vector<ItemEffect>& GetCustomEquippedEffects() const override { return none; }
    std::vector<EquippedGameItem> GetEquippedItems() const override { return {{"eqp_worn"}}; }
    Ids GetGrantedItems() const override { return {}; }
    // Two getters return a reference to this list, so it has to be a member and not a local.
    std::vector<ItemEffect> none;
};

struct DrawsTest : SystemFixture {
    DrawsTest() {
        // The quality is a std::string because two C strings cannot be joined with +. The result
        // is twelve items, three for each quality, with the Fine ones first in the table.
        for (const std::string quality : {"Fine", "Rare", "Epic", "Legendary"})
            for (const char* suffix : {"1", "2", "3"}) AddItem({.id = quality + suffix, .quality = quality});
    }
    // Marks the item as implemented. A test that needs an unimplemented item pushes it into the
    // table directly.
    void AddItem(Item item) {
        item.implemented = true;
        tables.items.push_back(std::move(item));
    }
    // Collects every id seen in 100 offers. Comparing the whole set checks both sides of a rule: a
    // barred id must be absent and an allowed one must turn up. With six allowed items equally
    // likely, each would be in half of the offers, so missing all 100 is practically impossible.
    IdSet EverOffered(const Ids& held) {
        IdSet ids;
        for (int offer = 0; offer < 100; ++offer)
            for (const Item* item : pool.SelectThreeItemsOfQuality("Fine", held)) ids.insert(item->id);
        return ids;
    }

    SheetDatabase& tables = Get<SheetDatabase>();
    FakeGear gear;
    // The fixed seed restarts for each test, so a run can be repeated. The draws share this one
    // sequence, so an extra draw early in a test shifts all later ones.
    Random random{1};
    // Declared last because members are built in order and the pool takes the ones above.
    ItemPoolManager pool{{tables, mode, loadout, gear, random}};
};

TEST_F(DrawsTest, AnItemIsOfferedOnlyWhenTheRulesAllowIt) {
    AddItem({.id = "needs_item", .quality = "Fine", .requires_ = {"a", "b"}});
    AddItem({.id = "needs_gear", .quality = "Fine", .requires_ = {"eqp_worn"}});
    AddItem({.id = "blocked", .quality = "Fine", .blocks = {"b"}});
    AddItem({.id = "item_split_shot", .quality = "Fine"});
    tables.items.push_back({.id = "evolved", .quality = "Fine"});

    // Two held copies of item_split_shot still leave it on offer, while the three held below take
    // it out. The worn gear satisfies needs_gear.
    EXPECT_EQ(EverOffered({"item_split_shot", "item_split_shot"}),
              (IdSet{"Fine1", "Fine2", "Fine3", "needs_gear", "blocked", "item_split_shot"}));
    loadout.unlockedItems = {"evolved"};
    // Holding "b" alone is enough for needs_item, so one entry of its requirements suffices. The
    // same "b" takes out "blocked", and the unlock lets in "evolved" although it is not
    // implemented.
    EXPECT_EQ(EverOffered({"b", "item_split_shot", "item_split_shot", "item_split_shot"}),
              (IdSet{"Fine1", "Fine2", "Fine3", "needs_gear", "needs_item", "evolved"}));
    loadout.isTutorialRun = true;
    EXPECT_EQ(EverOffered({}), (IdSet{"Fine1", "Fine2", "Fine3"})) << "with nothing allowed, the table's first three";
}

// The block is written on one side and must hold both ways. There are four Fine items for three
// cards: dropping both rivals would leave two, so a full offer has exactly one of them.
TEST_F(DrawsTest, CardsThatBlockEachOtherNeverComeTogether) {
    AddItem({.id = "rival", .quality = "Fine", .blocks = {"Fine1"}});
    for (int offer = 0; offer < 100; ++offer)
        EXPECT_EQ(std::ranges::count_if(pool.SelectThreeItemsOfQuality("Fine", {}),
                                        [](const Item* item) { return item->id == "rival" || item->id == "Fine1"; }),
                  1);
}

TEST_F(DrawsTest, RunesBendTheQualitiesAndThePicks) {
    mode._itemWeight = {.common = 100};
    mode._hasItemWeight = true;
    // The forced Legendary applies to the first offer. With a streak limit of 3, two Fine offers
    // may follow each other and the third is raised to Epic, after which the count starts again.
    loadout.firstChoiceLegendary = true;
    loadout.lowRarityStreakLimit = 3;
    Ids qualities;
    for (int offer = 0; offer < 7; ++offer) qualities.push_back(pool.SelectThreeItems({}).front()->quality);
    EXPECT_EQ(qualities, (Ids{"Legendary", "Fine", "Fine", "Epic", "Fine", "Fine", "Epic"}));
    EXPECT_EQ(pool.SelectThreeItemsHighRarity({}).front()->quality, "Rare");

    AddItem({.id = "favoured", .quality = "Fine", .type = {"Crit"}});
    // A bonus of 200 percent makes the weight 3 against 1 for each of the three other Fine items,
    // so 3 of 6 gives 500 firsts in 1000. The streak rule must not reach these two-card draws: an
    // Epic in each third offer would pull the count down to about 333.
    loadout.skillTypeBonuses = {{"Crit", 200}};
    int firsts = 0;
    for (int offer = 0; offer < 1000; ++offer) firsts += pool.SelectTwoItems({}).front()->id == "favoured";
    EXPECT_NEAR(firsts, 500, 60);
}

// A rune's odds are in percent: 100 doubles a quality's weight.
TEST_F(DrawsTest, ARunesOddsOfAQualityAreInPercentOfItsWeight) {
    mode._itemWeight = {.fine = 50, .rare = 50};
    mode._hasItemWeight = true;
    // The two Rare rows make 100 percent together, so Rare weighs 100 against 50 for Fine and wins
    // 1000 of 1500. One row alone would give about 923 or 875, outside the margin. Epic has no
    // weight, and 500 percent of zero is still zero.
    loadout.skillRarityBonuses = {{"Rare", 60}, {"Rare", 40}, {"Epic", 500}};
    int rares = 0;
    for (int offer = 0; offer < 1500; ++offer) rares += pool.SelectThreeItems({}).front()->quality == "Rare";
    EXPECT_NEAR(rares, 1000, 70);
}

TEST_F(DrawsTest, ARowOfZeroOddsRollsTheLowestQualityWhereNoRowRollsTheDefaults) {
    const auto qualities = [this] {
        IdSet seen;
        for (int offer = 0; offer < 200; ++offer) seen.insert(pool.SelectThreeItems({}).front()->quality);
        return seen;
    };
    // The flag tells a row of zeros from no row at all: the weights stay the same in both halves
    // of the test.
    mode._hasItemWeight = true;
    EXPECT_EQ(qualities(), IdSet{"Fine"});
    EXPECT_EQ(pool.SelectThreeItemsHighRarity({}).front()->quality, "Rare");
    mode._hasItemWeight = false;
    EXPECT_TRUE(qualities().contains("Rare"));
}

TEST_F(DrawsTest, ATrainSlotWithNothingToGiveCarriesAStandInNotABarredItem) {
    mode._itemWeight = {.legendary = 1};
    mode._hasItemWeight = true;
    // Legendary is the one quality with weight, and all its items are now barred. The slots must
    // neither bring those back nor slip to another quality.
    for (const char* id : {"Legendary1", "Legendary2", "Legendary3"}) pool.ExcludeItem(id);
    const std::vector<Item> train = pool.SelectLuckyTrainItems({});
    ASSERT_EQ(train.size(), 16u);
    EXPECT_EQ(std::ranges::count(train, "fallback", &Item::id), 16);
}

TEST_F(DrawsTest, ATableOfTooFewItemsIsEkedOutWithStandInsThatLastTheBattle) {
    // Just Fine1 is left, so there is nothing Epic to draw.
    tables.items.resize(1);
    const ItemOffer three = pool.SelectThreeItemsOfQuality("Epic", {});
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2]->id, "fallback3");
    const ItemOffer two = pool.SelectTwoItems({});
    // Offers hold pointers, so this compares identity, not ids: the second draw must hand out the
    // same objects without moving or rebuilding them.
    EXPECT_EQ(two, ItemOffer(three.begin(), three.begin() + 2)) << "the same stand-ins, where they were";
    EXPECT_EQ(two[0]->id, "fallback1");
}

TEST_F(DrawsTest, TheTrainCarriesOwnItemsFirstAndKeepsTheLimits) {
    AddItem({.id = "item_katana", .quality = "Fine"});
    AddItem({.id = "item_split_shot", .quality = "Fine"});
    // One more item_split_shot fits under its limit of three, so it takes one slot, the first. The
    // single held item_katana is already at its limit and gets none.
    const std::vector<Item> train =
        pool.SelectLuckyTrainItems(Ids{"item_katana", "item_split_shot", "item_split_shot"});
    ASSERT_EQ(train.size(), 16u);
    EXPECT_EQ(train[0].id, "item_split_shot");
    EXPECT_EQ(std::ranges::count(train, "item_split_shot", &Item::id), 1);
    EXPECT_EQ(std::ranges::count(train, "item_katana", &Item::id), 0);
}

TEST_F(DrawsTest, TheTrainStopsOnItsCardAndWinsThoseBehindIt) {
    const LuckTrainAnimationConfig config;
    for (int target = 0; target < LuckyTrainUtil::RingSlots; ++target) {
        GlowTrail trail(config);
        // Braking starts at a random moment, so the stop must not depend on where the head happens
        // to be. The 100 frames below give it 10 seconds to come to rest.
        trail.Advance(random.Range(0.f, 3.f));
        trail.TriggerDeceleration(target);
        for (int frame = 0; frame < 100; ++frame) trail.Advance(0.1f);
        EXPECT_TRUE(trail.HasStopped());
        EXPECT_EQ(trail.Head(), target);
    }

    // The prizes run backwards from the head and wrap round the ring: from slot 1 a reward of
    // three takes 1, 0 and 15.
    LuckyTrainDraw draw{.reward = LuckyTrainReward::ThreeReward, .headIndex = 1};
    for (int slot = 0; slot < LuckyTrainUtil::RingSlots; ++slot) draw.strip.push_back({.id = std::to_string(slot)});
    EXPECT_EQ(draw.WonItems().back().id, "15");

    const IronRuneComponent rune{.riftDrawForceMulti = true};
    for (int ride = 0; ride < 50; ++ride)
        EXPECT_NE(LuckyTrainUtil::RollOutcome(&rune, random), LuckyTrainReward::OneReward);
    // Only the top prize is left, and also when nothing is: an empty draw lands past every weight.
    for (const IronRuneComponent& only : {IronRuneComponent{.riftDraw5xWeight = 7},
                                          IronRuneComponent{.riftDraw1xWeight = 7, .riftDrawForceMulti = true}})
        EXPECT_EQ(LuckyTrainUtil::RollOutcome(&only, random), LuckyTrainReward::FiveReward);
}

TEST_F(DrawsTest, ABargainOfferIsWholeOrNothing) {
    // Gives all rows the same quality and phase, so they differ just in type, prerequisites,
    // blocks and pairing.
    const auto add = [this](BargainConfig row) {
        row.quality = "Rare";
        row.phase1 = true;
        tables.bargainConfigs.push_back(row);
    };
    add({.id = "gift", .type = "Good"});
    add({.id = "gift_for_chains", .type = "Good", .prerequisites = {"item_chain"}});
    add({.id = "price", .type = "Bad", .blocks = {"earlier"}});
    add({.id = "other_price", .type = "Bad"});
    // Leaves two possible pairs: gift with price, and gift_for_chains with other_price.
    tables.bargainImpossiblePairs = {{"gift", "other_price"}, {"gift_for_chains", "price"}};
    const BargainService service({tables});
    BargainPoolManager bargains({tables, service, random});

    EXPECT_EQ(bargains.SelectBargainPairs({}, {}, {}, 1), (std::vector<BargainPair>{{"gift", "price"}}));
    // Without item_chain a single pair can be made, so a request for two gives nothing rather than
    // one.
    EXPECT_TRUE(bargains.SelectBargainPairs({}, {}, {}, 2).empty());
    EXPECT_EQ(bargains.SelectBargainPairs({}, Ids{"item_chain"}, {}, 2).size(), 2u);
    // The earlier bargain blocks price, and gift has no other partner.
    EXPECT_TRUE(bargains.SelectBargainPairs({}, {}, Ids{"earlier"}, 1).empty());
    // All the weight is on Epic, which has no rows, and the Rare ones must not fill in.
    EXPECT_TRUE(bargains.SelectBargainPairs({.bargainEpicWeight = 1}, {}, {}, 1).empty());
}

TEST_F(DrawsTest, TheBargainerStandsInsideEveryLevelAndAWalkAway) {
    auto& area = Get<IPlayableAreaService>();
    const GameplayConfig config;
    for (const char* level : {"Open", "Box", "Vertical"}) {
        area.SetLevelType(level);
        for (int visit = 0; visit < 50; ++visit) {
            const Vec2 spot = PlaceBargainer({1, 2}, area, config, random);
            // A point inside the area is left unchanged by clamping, so equality proves that it is
            // inside.
            EXPECT_EQ(spot, area.ClampPosition(spot)) << level;
            EXPECT_GE(Distance(spot, {1, 2}), config.bargainerSpawnDistanceMin - 0.01f) << level;
        }
    }
}

TEST_F(DrawsTest, AReelSpinsFreelyForItsTimeThenSettlesOnItsSymbolAndSpinsAgainOnSpace) {
    auto& reel = Build(R"(<sprite src="ui/card" mode="tiled" size="1 1"/>)")
                     .Add<SlotReelController>(SlotReelController::Settings{.forcedSymbol = 3});
    RunSeconds(2.45f);
    // The two checks at 2.45 and 2.55 seconds bracket the end of the free spin.
    EXPECT_EQ(reel.Speed(), 13) << "still the free spin";
    RunSeconds(0.1f);
    EXPECT_LT(reel.Speed(), 13);
    RunSeconds(3);
    EXPECT_EQ(std::tuple(reel.Offset(), reel.Speed(), reel.IsStopped()), std::tuple(3, 0, true));

    // Space in the middle of a bounce: the new spin is not cut short by the bounce that it ended.
    reel.ReSpin();
    while (reel.Speed() >= 0.05f) RunFrames();
    // Guards the setup: the reel must be slow but still moving when the key arrives.
    ASSERT_FALSE(reel.IsStopped());
    Get<Input>().FeedKey(Key::Space, true);
    RunFrames();
    Get<Input>().FeedKey(Key::Space, false);
    // One second is well within a free spin, so a reel that has slowed or stopped here was cut
    // short.
    RunSeconds(1);
    EXPECT_EQ(std::tuple(reel.Speed(), reel.IsStopped()), std::tuple(13, false));
}

TEST_F(DrawsTest, AHealthBarFitsItsPrefab) {
    Node& node = Root().Instantiate("battle/plain_health_bar");
    auto& bar = node.Add<HealthBarView>();
    bar.SetProgress(0.25f);
    bar.SetHealth(40);
    EXPECT_EQ(node.Find<SpriteRenderer>("fill").Fill(), 0.25f);
    EXPECT_EQ(node.Find<WorldText>("healthText").Text(), "40");
}

// The hero's label is written only when the health changes, and a first 0 leaves it as the prefab has it.
TEST_F(DrawsTest, TheHerosHealthLabelIsWrittenOnlyOnAChange) {
    Node& node = Root().Instantiate("battle/hero_health");
    auto& bar = node.Add<PlayerHealthView>();
    WorldText& label = node.Find<WorldText>("healthText");
    // A copy, because the label's own text changes below.
    const std::string asBuilt(label.Text());
    // The order matters, as each step starts from the health set before it. The same 0 that leaves
    // the untouched label alone is written once 40 has been shown.
    for (const auto& [health, shown] :
         {std::pair{0, asBuilt}, {-5, asBuilt}, {40, std::string("40")}, {0, std::string("0")}}) {
        bar.SetHealth(health);
        EXPECT_EQ(label.Text(), shown) << health;
    }
}

// The hero's bar swaps its fill picture at each quarter; an edge takes the picture below it.
TEST_F(DrawsTest, TheHerosBarSwapsItsPictureByQuarter) {
    Node& node = Root().Instantiate("battle/hero_health");
    auto& bar = node.Add<PlayerHealthView>();
    const SpriteRenderer& fill = node.Find<SpriteRenderer>("fill");
    for (const auto& [progress, picture] : {std::pair{1.0f, "ui/bar_fill_high"},
                                            {0.76f, "ui/bar_fill_high"},
                                            {0.75f, "ui/bar_fill_mid"},
                                            {0.51f, "ui/bar_fill_mid"},
                                            {0.5f, "ui/bar_fill_low"},
                                            {0.26f, "ui/bar_fill_low"},
                                            {0.25f, "ui/bar_fill_very_low"},
                                            {-1.0f, "ui/bar_fill_very_low"},
                                            {2.0f, "ui/bar_fill_high"}}) {
        bar.SetProgress(progress);
        // Ends the test on a null sprite, since the next line dereferences it.
        ASSERT_NE(fill.GetSprite(), nullptr) << progress;
        EXPECT_EQ(fill.GetSprite()->name, picture) << progress;
        EXPECT_EQ(fill.Fill(), Clamp01(progress)) << progress;
    }
}

struct XpSystemTest : SystemFixture {
    struct Levels final : IXpView {
        float total = 0;
        void UpdateXp(float totalXp) override { total = totalXp; }
    };

    XpSystemTest() {
        GameplayConfig& config = Get<LevelConfigSo>().level.gameplayConfig;
        // With two gems on the field, further drops are pooled until they reach 5. Equal minimum
        // and maximum keep that threshold constant.
        config.xpBatchConfig = {.minXPEntityCountForBatching = 2, .minBatchThreshold = 5, .maxBatchThreshold = 5};
        views.Add<XPView>("xp");
        world.Add<XPLevelsComponent>(AddHero());
        AddSystem<XpSystem>();
    }
    /// The values of the gems on the field afterwards.
    std::multiset<int> Drop(std::initializer_list<int> amounts, Vec2 position = {}) {
        for (const int xp : amounts) world.Publish(SpawnXPRequest{xp, position});
        Step();
        std::multiset<int> values;
        for (auto [entity, gem] : gems) values.insert(gem.xp);
        return values;
    }

    // Member initializers run before the constructor body, so the fake view is registered by the
    // time XpSystem is added.
    Levels& levels = AddFake<Levels, IXpView>();
    // Leaves out gems marked as destroyed, even if they are still in the world.
    Filter<XPComponent> gems{world, Without<IsDestroyedComponent>};
};

TEST_F(XpSystemTest, AFullFieldPoolsDropsAndLosesNone) {
    // The 7 and the 1 fill the field; the two 2s are pooled as 4, short of the threshold.
    EXPECT_EQ(Drop({7, 1, 2, 2}), (std::multiset{1, 7}));
    // The pooled 4 and the new 2 make a gem of 6, and the last 4 stays in the pool.
    EXPECT_EQ(Drop({2, 4}), (std::multiset{1, 6, 7}));

    for (auto [entity, gem] : gems) {
        // Each gem is requested twice but may count once. The gem of 1, whose first request
        // carries the flag, adds nothing, which leaves 7 + 6 = 13.
        world.Publish(CollectXPRequest{entity, gem.xp == 1});
        world.Publish(CollectXPRequest{entity});
    }
    Step();
    EXPECT_EQ(levels.total, 13);
    // The 4 still pooled outlives the collecting and joins the new 3.
    EXPECT_EQ(Drop({3}), (std::multiset{7}));
}

TEST_F(XpSystemTest, DenseModesPourDropsIntoTheRestingGemWhichGrows) {
    mode._settings.useHighDensityXpBatching = true;
    Drop({500}, {-5, -5});
    EXPECT_EQ(Drop({20}, {1.5f, 1.5f}), (std::multiset{20, 500}));
    // The later checks need this to be the gem of 20, not the one of 500: it is the one that grows
    // and is then set moving.
    const Entity gem = gems.First();
    const auto sprite = [&] {
        // The reference cast throws if the view is of another type, so a wrong view cannot go
        // unnoticed.
        return dynamic_cast<XPView&>(*world.Get<XPComponent>(gem).view)
            .GetNode()
            .GetInChildren<SpriteRenderer>()
            .GetSprite();
    };
    const Sprite* small = sprite();
    // This drop lands about 1.7 units from the gem of 20 and is added to it. Under the plain rule
    // 20 would pass the threshold and become a third gem.
    EXPECT_EQ(Drop({20}, {2.9f, 0.5f}), (std::multiset{40, 500}));
    EXPECT_NE(sprite(), small);

    // A gem being attracted is no longer at rest, so the 5 must become a gem of its own.
    world.Get<MagnetMovementComponent>(gem).movementState = MagnetMovementState::Attraction;
    EXPECT_EQ(Drop({5}, {1, 1}), (std::multiset{5, 40, 500}));
}

TEST_F(XpSystemTest, AGemStaysWhereItFellFarUpACorridor) {
    Get<IPlayableAreaService>().SetLevelType("Vertical");
    Drop({1}, {0, 60});
    RunSeconds(1);
    // The margin leaves room for a small move on landing but not for a pull back towards the start
    // of the level.
    EXPECT_LT(Distance(world.Get<MagnetMovementComponent>(gems.First()).currentPosition, {0, 60}), 1);
}

TEST_F(XpSystemTest, OnlyAViewsFirstGemHopsAside) {
    AddSystem<DeathSystem>();
    const auto restsAt = [&](Vec2 spot) {
        world.Publish(SpawnXPRequest{1, spot, {1, 0}});
        RunSeconds(1);
        const Entity gem = gems.First();
        // Copied before the gem is collected, because the component goes away with its entity.
        const Vec2 position = world.Get<MagnetMovementComponent>(gem).currentPosition;
        // Clears the field, so that First finds the new gem on the next call.
        world.Publish(CollectXPRequest{gem});
        Step(3);
        return Distance(position, spot);
    };
    EXPECT_GT(restsAt({0, 0}), 0.1f);
    // Exactly zero: the second gem must not move at all.
    EXPECT_EQ(restsAt({2, 1}), 0);
}

} // namespace
} // namespace vg
