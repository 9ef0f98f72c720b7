/*
 * Takes rewards along their whole path in a running game: ids are parsed, the factory applies
 * fallbacks, the grant service turns draws into concrete rewards and pays them into the player's
 * records, and handlers and popups show them. Amounts are paid before they are shown, so the
 * displayed coins are held back until icons land or the flight ends. The tests read results back
 * from the records, the log, the analytics fake and the nodes on screen. Several change the live
 * tables or visual configurations first, and services that cache their configuration must then be
 * handed it again.
 */
#include "base/math/Random.h"
#include "base/records/EnumNames.h"
#include "base/tasks/Scheduler.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/RewardRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/EventBus.h"
#include "data/events/ItemWheelDataRepo.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/player/ChapterRewardsDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/pvp/PvpArenaDataRepo.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/ScrollView.h"
#include "meta/kit/rewards/RewardCollectionService.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/kit/rewards/RewardPopup.h"
#include "meta/kit/rewards/RewardTargets.h"
#include "meta/kit/visuals/EquipmentVisualConfig.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/kit/visuals/RuneVisualConfig.h"
#include "meta/model/rewards/IPatrolService.h"
#include "meta/model/rewards/RewardDraws.h"
#include "meta/model/rewards/RewardIds.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/screens/rewards/ChapterRewardsHandler.h"
#include "meta/screens/rewards/ChaptersPopup.h"
#include "meta/screens/rewards/ChoiceChestHandler.h"
#include "meta/services/rewards/ChapterRewardsService.h"
#include "meta/services/rewards/ChestRewardService.h"
#include "meta/services/rewards/ChoiceChestService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "meta/services/rewards/RewardSortService.h"
#include "tests/app/support/PlayerFixture.h"
#include "tests/base/support/LogCapture.h"
#include "tests/meta/support/RewardFields.h"
#include "tests/platform/support/PlatformFakes.h"
#include "ui/popups/PopupLoader.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Rarity = EquipmentRarity;

class Rewards : public PlayerFixture {
protected:
    std::vector<Reward> Grant(const std::vector<Reward>& rewards) {
        // The source is fixed here, which is why the tests look for daily_quest in the analytics.
        return Get<RewardGrantService>().Grant(rewards, RewardSource::DailyQuest);
    }
    InventoryDataRepo& Wallet() { return Get<InventoryDataRepo>(); }
    const SheetDatabase& Tables() { return Get<SheetDatabaseSo>().database; }
    std::size_t GearCount() { return Get<EquipmentDataRepo>().GetData().items.size(); }
    template <class T> Factory<T> Make() { return Factory<T>(app->Root()); }

    void CloseRewardPopup() {
        // The button refuses taps during the first second of a show, so the tap has to come after
        // that.
        RunSeconds(1.5f);
        Tap("Popup_Reward/closeButton");
    }
};

// Reads each id into a reward and writes it back, so that both directions must agree on one
// spelling.
TEST(RewardIds, AreReadAndWrittenAlike) {
    const std::pair<const char*, Reward> cases[] = {
        {"xpHero", Reward::HeroXp(3)},
        {"scrollBodyArmour", Reward::Scroll(EquipmentType::BodyArmour, 3)},
        {"randomLegendaryBoots", Reward::RandomEquipment(Rarity::Legendary, EquipmentType::Boots, 3)},
        {"randomEpicSgradeEquipment", Reward::RandomSgradeEquipment(Rarity::Epic, 3)},
        {"randomGoodPhaseRune", Reward::RandomRune(RuneRarity::Good, RuneCategory::Phase, 3)},
        {"randomMythicPrimalRune", Reward::RandomPrimalRune(RuneRarity::Mythic, 3)},
        {"rarePrimalRuneChoiceChest", Reward::PrimalRuneChoiceChest(RuneRarity::Rare, 3)},
        {"eqp_metal_bat_epicplus2", Reward::Equipment("eqp_metal_bat", Rarity::EpicPlus2, 1, 3)},
        {"rune_arc_mythic", Reward::Rune("rune_arc", RuneRarity::Mythic, 3)},
        {"hero_shard_joe", Reward::HeroShard("hero_joe", 3)},
    };
    for (const auto& [id, reward] : cases) {
        // The id carries no amount: the 3 is passed in beside it, and writing the reward gives the
        // id back without it.
        EXPECT_EQ(ParseRewardId(id, 3), reward) << id;
        EXPECT_EQ(FormatRewardId(reward), id);
    }
    // Case matters, and so does the pairing of kind and rarity: randomEpicSgradeEquipment is read
    // above, while randomRareSgradeEquipment is refused here. A piece without a name, or with none
    // for its rarity, is refused too.
    for (const char* id : {"", "Coin", "randomRareSgradeEquipment", "randomGoodPrimalRune", "rune_x_mythicplus1",
                           "eqp__epic", "eqp_x_none"})
        EXPECT_FALSE(ParseRewardId(id, 1)) << id;
    EXPECT_FALSE(FormatRewardId(Reward::ChoiceChest(Rarity::EpicPlus1, 1)));
    // A hero's id must begin with hero_: hero_joe is written as hero_shard_joe, while plain joe
    // has no written form.
    EXPECT_FALSE(FormatRewardId(Reward::HeroShard("joe", 1)));
    // A slot value without a name gives no id, rather than a made-up one.
    EXPECT_FALSE(FormatRewardId(Reward::Scroll(static_cast<EquipmentType>(6), 1)));
    EXPECT_FALSE(FormatRewardId(Reward::RandomRune(RuneRarity::Epic, RuneCategory::None, 1)));
    // The general rune draw with the primal category shares its spelling with the dedicated primal
    // draw.
    EXPECT_EQ(FormatRewardId(Reward::RandomRune(RuneRarity::Epic, RuneCategory::Primal, 1)), "randomEpicPrimalRune");
}

// A slot without gear draws a weapon, never another slot's piece; an S-grade draw takes the first slot that has one.
TEST(RewardDraws, ASlotWithoutGearDrawsAWeaponAndAnSGradeOneAnySlot) {
    const auto piece = [](const char* id, EquipmentType slot, const char* type) {
        EquipmentConfig row;
        row.id = id;
        row.slot = slot;
        row.type = type;
        row.epicBonus = "+5% damage";
        return row;
    };
    SheetDatabase tables;
    // The crown is the table's sole piece for boots, and it is S tier. That leaves ordinary draws
    // for boots with nothing to take.
    tables.equipments = {piece("gloves", EquipmentType::Gloves, ""), piece("crown", EquipmentType::Boots, "S Tier")};
    Random random(7);
    // An ordinary draw passes over the S-tier crown and then looks for a weapon. As there is none
    // yet, it gives nothing and doesn't turn to the gloves.
    EXPECT_THAT(DrawRandomRewards(Reward::RandomEquipment(Rarity::Epic, EquipmentType::Boots, 2), tables, random),
                IsEmpty());
    // The gloves come first but aren't S tier, so the draw goes on to the crown. An amount of 3
    // comes out as three separate rewards, not as one stack.
    EXPECT_THAT(
        DrawRandomRewards(Reward::RandomSgradeEquipment(Rarity::Epic, 3), tables, random),
        ElementsAre(Field(&Reward::itemId, "crown"), Field(&Reward::itemId, "crown"), Field(&Reward::itemId, "crown")));

    tables.equipments.push_back(piece("pistol", EquipmentType::Weapon, ""));
    // The boots' slot still has no ordinary piece, but now there is a weapon to fall back on. Both
    // draws become the pistol, at the rarity that was asked for.
    EXPECT_THAT(DrawRandomRewards(Reward::RandomEquipment(Rarity::Epic, EquipmentType::Boots, 2), tables, random),
                Each(Reward::Equipment("pistol", Rarity::Epic, 1, 1)));
    // A draw from any slot leaves out S-tier gear as well. Twenty draws make it likely that a
    // crown would turn up if it were in the pool.
    EXPECT_THAT(DrawRandomRewards(Reward::RandomAnyEquipmentWithRarity(Rarity::Epic, 20), tables, random),
                Each(Field(&Reward::itemId, testing::AnyOf("pistol", "gloves"))));
}

TEST_F(Rewards, FallbacksChainAndARingGivesCoins) {
    RemoteConfig config;
    // A row names a reward, its replacement, a feature and a multiplier. Three rune keys times 2.5
    // make 7.5, rounded to 8, which go through old to gems. The rows for a and b point at each
    // other and form the ring.
    config.rewardFallbackConfig.fallbacks = {{"runeKey", "old", "Rune", 2.5}, {"old", "gem"}, {"a", "b"}, {"b", "a"}};
    RewardFactory& factory = Get<RewardFactory>();
    // The factory takes its fallbacks from the configuration handed to it here, so this call has
    // to come before Create.
    factory.OnConfigCompleted(Tables(), config);

    // The request for 0 gems drops out. The ring ends in 50 coins, although 7 of a were asked for.
    EXPECT_THAT(factory.Create({{"runeKey", 3}, {"gem", 0}, {"a", 7}}), ElementsAre(Reward::Gem(8), Reward::Coin(50)));
    // At this chapter the runes are open, so the same request passes through as rune keys: the
    // fallback applies only while its feature is closed.
    SetChapter(20);
    EXPECT_EQ(factory.Create(RewardItem{"runeKey", 3}), Reward::RuneKey(3));
}

TEST_F(Rewards, ALaterFallbackRowKeepsTheFeatureAndMultiplierItLeavesOut) {
    RemoteConfig config;
    // Two rows for one id merge into one rule. The later row changes the replacement to coins,
    // while its empty feature and 0 multiplier leave the earlier Rune and 2.5 in force: 3 x 2.5 =
    // 7.5, rounded to 8 coins.
    config.rewardFallbackConfig.fallbacks = {{"runeKey", "gem", "Rune", 2.5}, {"runeKey", "coin", "", 0}};
    RewardFactory& factory = Get<RewardFactory>();
    factory.OnConfigCompleted(Tables(), config);
    EXPECT_EQ(factory.Create(RewardItem{"runeKey", 3}), Reward::Coin(8));
}

// Walks the table's own rows, so a reward added there without a picture, or without a way to grant
// it, fails here under its id.
TEST_F(Rewards, EveryListedRewardHasAPictureAndCanBeGranted) {
    for (const RewardInfoEntry& row : Tables().rewardInfo) {
        const auto reward = ParseRewardId(row.id, 2);
        ASSERT_TRUE(reward) << row.id;
        // A rune still to be drawn shows only its case.
        const ItemFace face = Get<RewardDisplayService>().ToRewardItemData(*reward).face;
        EXPECT_NE(Get<SpriteLibrary>().Get(face.icon.empty() ? face.caseIcon : face.icon), nullptr) << row.id;
        if (!face.caseIcon.empty()) EXPECT_NE(Get<SpriteLibrary>().Get(face.caseIcon), nullptr) << row.id;
        // Iron runes start at rare. A draw for a lower rarity finds nothing, and its grant is the
        // one kind of row expected to come back empty.
        const bool isTooLowForIron =
            reward->runeCategory == RuneCategory::Iron && reward->runeRarity < RuneRarity::Rare;
        EXPECT_EQ(Grant({*reward}).empty(), isTooLowForIron) << row.id;
    }
}

TEST_F(Rewards, GrantsResolveDrawsAndRefuseNonsense) {
    const std::int64_t coins = Wallet().GetData().coins;
    const std::size_t gear = GearCount();
    Reward stray = Reward::Coin(5);
    // The count of the named kinds used as a kind: with values that run from 0, it lies just past
    // the last one.
    stray.kind = static_cast<RewardKind>(EnumValues<RewardKind>.size());
    LogCapture log;
    // Four rewards that can't be paid, in one grant: a negative amount, a piece and a hero that
    // the tables don't have, and an unknown kind. The checks below make sure that nothing of them
    // reached the wallet or the gear.
    EXPECT_THAT(Grant({Reward::Coin(-5), Reward::Equipment("eqp_nothing", Rarity::Epic, 1, 1),
                       Reward::HeroShard("hero_x", 1), stray}),
                IsEmpty());
    EXPECT_EQ(Wallet().GetData().coins, coins);
    EXPECT_EQ(GearCount(), gear);
    EXPECT_TRUE(std::ranges::any_of(log.lines, [](const std::string& line) {
        return line.find("[RewardGrant] Unknown reward kind: ") != std::string::npos;
    }));

    // Nothing of a currency is reported but not given; a piece of gear given no times is still given.
    const Reward noGear = Reward::Equipment(Tables().equipments.front().id, Rarity::Epic, 1, 0);
    EXPECT_THAT(Grant({Reward::Coin(0), noGear}), ElementsAre(noGear));
    EXPECT_EQ(Get<FakeAnalytics>().Named("econ_earn").back().IntegerOf("amount"), 0);
    EXPECT_EQ(Wallet().GetData().coins, coins);
    EXPECT_EQ(GearCount(), gear);

    // Patrol coins are counted in hours, so the hourly rate is read before the grant to work out
    // the sum. The result is a plain coin reward, not a patrol one.
    const int hourly = Get<IPatrolService>().CalculateAccumulatedRewards().hourlyCoins;
    EXPECT_THAT(Grant({Reward::PatrolCoin(3)}), ElementsAre(Reward::Coin(3 * hourly)));
    {
        // Hours that come to less than nothing give nothing, and the log doesn't say they were given.
        LogCapture patrolLog;
        EXPECT_THAT(Grant({Reward::PatrolCoin(-3)}), IsEmpty());
        EXPECT_FALSE(std::ranges::any_of(
            patrolLog.lines, [](const std::string& line) { return line.find("patrol gold") != std::string::npos; }));
    }
    EXPECT_EQ(Get<FakeAnalytics>().Named("econ_earn").back().TextOf("source"), "daily_quest");

    // The draw splits 50 scrolls into stacks by slot. Comparing a stack with the record works as
    // long as the player starts without scrolls and each slot comes back as one stack; the stacks
    // must then add up to 50.
    int scrolls = 0;
    for (const Reward& stack : Grant({Reward::RandomScroll(50)})) {
        EXPECT_EQ(Get<EquipmentDataRepo>().GetScrollCount(stack.equipmentType), stack.amount);
        scrolls += stack.amount;
    }
    EXPECT_EQ(scrolls, 50);
    // Compares by the order of the enum: a good rune may come from the categories up to Phase,
    // which leaves out the iron and primal ones.
    for (const Reward& rune : Grant({Reward::RandomAnyRune(RuneRarity::Good, 50)}))
        EXPECT_LE(FindRow(Tables().runes, &RuneConfig::id, rune.itemId)->category, RuneCategory::Phase);
}

// The pools of the draws are the tables' as the configuration last completed, and nothing before it first does.
TEST_F(Rewards, DrawsTakeThePoolsOfTheLastConfiguration) {
    const Reward runes = Reward::RandomRune(RuneRarity::Epic, RuneCategory::Core, 3);
    // A copy, so that the game's own table keeps its core runes and can be handed back further
    // down.
    SheetDatabase tables = Tables();
    std::erase_if(tables.runes, [](const RuneConfig& row) { return row.category == RuneCategory::Core; });
    RewardGrantService& grants = Get<RewardGrantService>();
    grants.OnConfigCompleted(tables, Get<RemoteConfig>());
    // Emptied first, so that the single error expected below can only come from this grant.
    log.errors.clear();
    EXPECT_THAT(Grant({runes}), IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("No runes available for category Core")));
    log.errors.clear();

    grants.OnConfigCompleted(Tables(), Get<RemoteConfig>());
    EXPECT_EQ(Grant({runes}).size(), 3u);

    // A second service with the same dependencies, but one that has not been told of any
    // configuration, so it has no pools to draw from.
    RewardGrantService beforeAny(app->Root().Fill<RewardGrantService::Deps>());
    EXPECT_THAT(beforeAny.Grant({runes}, RewardSource::DailyQuest), IsEmpty());
    EXPECT_EQ(log.errors.size(), 1u);
    log.errors.clear();
}

// A draw turns into several rewards, yet the log should carry one summary of it and no line for
// each reward. Both halves are checked for every case.
TEST_F(Rewards, ADrawSaysOnceWhatItCameTo) {
    // The line is a part of the logged text, cut off before anything that a draw or the player's
    // state decides, such as the hourly rate after "3 hours x ".
    const struct {
        Reward promised;
        const char* line;
    } cases[] = {
        {Reward::PatrolCoin(3), "from patrol gold (3 hours x "},
        {Reward::RandomEquipment(Rarity::Rare, EquipmentType::Boots, 3), "Granted 3 random Rare Boots equipment(s)"},
        {Reward::RandomScroll(5), "Granted 5 random scrolls across "},
        {Reward::RandomRune(RuneRarity::Good, RuneCategory::Iron, 3), "Good rarity is not valid for Iron category"},
        {Reward::RandomHeroShard(1), "Granted 1 random Normal-tier shard(s) for hero_"},
    };
    for (const auto& [promised, line] : cases) {
        LogCapture log;
        Grant({promised});
        EXPECT_EQ(std::ranges::count_if(log.lines,
                                        [&](const std::string& each) { return each.find(line) != std::string::npos; }),
                  1)
            << line;
        // These patterns match lines about single rewards. Beside the summary they would tell of
        // the same reward twice.
        EXPECT_FALSE(std::ranges::any_of(log.lines, [](const std::string& each) {
            const auto has = [&each](std::string_view words) { return each.find(words) != std::string::npos; };
            return has("x equipment:") || has("shards for") || each.ends_with(" scrolls") || each.ends_with(" coins");
        })) << line;
    }
}

// The events and the arena keep their own kinds in their own records, which the grant pays into.
TEST_F(Rewards, AFeaturesOwnKindsReachItsRecordAndAreReported) {
    // Bound by reference, so that the readers below see the record as it stands after the grant. A
    // copy would still show the old amount.
    const auto& board = Get<ZadireduBoardDataRepo>().GetData();
    const auto& wheel = Get<ItemWheelDataRepo>().GetData();
    const auto& trail = Get<TreasureHuntDataRepo>().GetData();
    const auto& arena = Get<PvpArenaDataRepo>().GetData();
    const std::pair<const char*, std::function<std::int64_t()>> cases[] = {
        {"eventPoint", [&] { return board.eventPoints; }},
        {"eventDie", [&] { return board.diceCount; }},
        {"eventMagicDie", [&] { return board.magicDiceCount; }},
        {"eventWheelChip", [&] { return wheel.chips; }},
        {"eventForestPoint", [&] { return trail.eventPoints; }},
        {"eventForestCurrency", [&] { return trail.bladeCount; }},
        {"eventMagicForestCurrency", [&] { return trail.magicBladeCount; }},
        {"arenaCoupon", [&] { return arena.pvpArenaCurrency; }},
        {"arenaEntryTicket", [&] { return arena.tickets; }},
    };
    for (const auto& [id, held] : cases) {
        const std::int64_t before = held();
        LogCapture log;
        EXPECT_EQ(Grant({*ParseRewardId(id, 3)}).size(), 1u) << id;
        // The events tell of their own kinds themselves; the arena's are told here.
        const bool isTold = std::ranges::any_of(
            log.lines, [](const std::string& line) { return line.find("[RewardGrant] Granted") != std::string::npos; });
        // The two arena ids are the only ones in the list that don't begin with event, so the
        // prefix tells who has to write the log line.
        EXPECT_EQ(isTold, !std::string_view(id).starts_with("event")) << id;
        EXPECT_EQ(held(), before + 3) << id;
        const auto earned = Get<FakeAnalytics>().Named("econ_earn");
        // Stops the test here, because calling back on an empty list is undefined.
        ASSERT_FALSE(earned.empty()) << id;
        EXPECT_EQ(earned.back().TextOf("source"), "daily_quest") << id;
    }
}

// The weights 50, 30 and 10 add up to 90, so the test can tell chances out of a hundred from
// shares of the sum.
TEST_F(Rewards, ChestWeightsAreChancesOutOfAHundred) {
    RemoteConfig config;
    config.lootConfig = {{{"box", "", 1, 50, "coin"}, {"box", "", 1, 30, "gem"}}, {{"box", "", 1, 10, "xp"}}};
    Get<ChestRewardService>().OnConfigCompleted(Tables(), config);

    std::map<RewardKind, int> counts;
    for (const Reward& reward : Get<ChestRewardService>().GenerateRewardList(10000, "box")) ++counts[reward.kind];
    // Out of a hundred, a weight of 50 gives about 5000 of 10000 draws; shared over the sum of 90
    // it would give about 5556 and fall outside the margin. For independent draws the spread of
    // the coins is about 50, so a margin of 200 is four times that.
    EXPECT_NEAR(counts[RewardKind::Coin], 5000, 200);
    EXPECT_NEAR(counts[RewardKind::Gem], 3000, 200);
    EXPECT_NEAR(counts[RewardKind::Xp], 1000, 150);
}

TEST_F(Rewards, SortingMergesAndPutsTheNewestFirstOnRequest) {
    const std::vector rewards{Reward::Coin(10), Reward::Gem(5), Reward::Coin(7)};
    // The 10 and 7 coins merge into one stack of 17, and by default gems come before coins.
    EXPECT_THAT(Get<RewardSortService>().Sort(rewards), ElementsAre(Reward::Gem(5), Reward::Coin(17)));
    // The callback gives an item's time of acquisition by its id. Coins get 9 against 0 for the
    // gems, and the later time outweighs the default order.
    EXPECT_THAT(Get<RewardSortService>().Sort(
                    rewards, {.acquiredAt = [](const std::string& id) { return id == "coin" ? 9 : 0; }}),
                ElementsAre(Reward::Coin(17), Reward::Gem(5)));
}

TEST_F(Rewards, TheCounterRisesAsIconsLand) {
    // The test brings its own counter for the coins to fly to. A group whose target can't be found
    // flies nothing, and then there would be no steps to record.
    Node& counter =
        Get<Stage>().PersistentScene().Root().Instantiate("ui/popup_layer").Instantiate("kit/currency-pill");
    counter.Add<RewardTargetRegistrar>(TargetType::Coin);

    // Two grants of coins fly as one group, whose amount each icon shares evenly; the last brings what is left.
    const std::pair<std::vector<int>, std::vector<std::int64_t>> cases[] = {
        {{95}, {9, 18, 27, 36, 45, 54, 63, 72, 81, 95}},
        {{95, 30}, {6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 90, 96, 102, 108, 114, 125}},
    };
    // 95 coins fly as ten icons of 9, the last of which carries 14 and takes the sum from 81 to
    // 95. 95 and 30 together make 125 and fly as twenty icons of 6, the last carrying 11 and
    // taking the sum from 114 to 125.
    for (const auto& [amounts, steps] : cases) {
        const std::int64_t before = Wallet().GetDisplayCoins();
        std::vector<CollectableData> coins;
        for (const int amount : amounts) {
            Wallet().AddCoins(amount);
            coins.push_back({CollectableIconType::Coin, TargetType::Coin, amount});
        }
        std::vector<std::int64_t> shown;
        Get<RewardCollectionService>().CollectRewards(coins, {.onIndividualReach = [&](TargetType, int) {
                                                          shown.push_back(Wallet().GetDisplayCoins() - before);
                                                      }});
        // The coins are already in the wallet, but the displayed amount starts from where it was
        // and rises as icons land.
        EXPECT_EQ(Wallet().GetDisplayCoins(), before);
        // Every icon comes from the coins' pool, made ahead, and goes back to it: none is made or destroyed on the way.
        const Node& icons = Screen().Shown("RewardCollection/icons");
        const std::size_t made = icons.Children().size();
        EXPECT_GT(made, 0u);
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames();
            ASSERT_EQ(icons.Children().size(), made) << frame;
        }
        EXPECT_EQ(shown, steps);
        EXPECT_EQ(std::ranges::count_if(icons.Children(), [](const Node* icon) { return icon->IsActiveSelf(); }), 0);
    }
    // Even the group of twenty must fit the pool, which would otherwise warn that it is exhausted.
    EXPECT_THAT(log.warnings, testing::Not(testing::Contains(testing::HasSubstr("exhausted"))));
}

// Four groups ask for a bag, but there are three bags, so the fourth runs through the path of a
// group that has nowhere to fly.
TEST_F(Rewards, EachGroupBoundForABagHasOneAndAGroupThatFindsNoneFliesNothing) {
    int started = 0, ended = 0, landed = 0;
    bool complete = false;
    LogCapture said;
    Get<RewardCollectionService>().CollectRewards({{CollectableIconType::ScrollWeapon, TargetType::Bag, 3},
                                                   {CollectableIconType::KeyBasic, TargetType::Bag, 2},
                                                   {CollectableIconType::ScrollBoots, TargetType::Bag, 9},
                                                   {CollectableIconType::KeyRune, TargetType::Bag, 1}},
                                                  {.onTypeStart = [&](TargetType) { ++started; },
                                                   .onTypeEnd = [&](TargetType) { ++ended; },
                                                   .onIndividualReach = [&](TargetType, int) { ++landed; },
                                                   .onAllComplete = [&] { complete = true; }});
    RunSeconds(1);
    Node& overlay = Screen().Shown("RewardCollection");
    EXPECT_EQ(std::ranges::count_if(overlay.Children(),
                                    [](const Node* bag) { return bag->Name() == "bag" && bag->IsActiveSelf(); }),
              3)
        << "the three bags come in together";
    RunSeconds(4);
    // The group that finds no bag still reports its start, but not its end. The collection
    // completes all the same, so a caller that waits for onAllComplete isn't left hanging.
    EXPECT_EQ(started, 4);
    EXPECT_EQ(ended, 3) << "the fourth group found every bag taken";
    // Small groups fly one icon for each item, here 3 and 2, while the 9 scrolls for boots fly as
    // five icons. The fourth group adds none.
    EXPECT_EQ(landed, 3 + 2 + 5);
    EXPECT_TRUE(complete);
    EXPECT_EQ(std::ranges::count(said.lines, "[REWARDS] [RewardCollectionService] Started collecting 15 Bag"), 4)
        << "each group bound for the bags tells what they all bring";
    EXPECT_FALSE(overlay.IsActiveSelf()) << "the overlay goes once no group flies";
}

TEST_F(Rewards, CoinsWithNoCounterOnShowFlyNothingSayWhyAndStillEndTheirGroup) {
    // Switching off the counter's node is enough for the collection to find no target for the
    // coins.
    Get<RewardTargetRegistry>().GetTarget(TargetType::Coin)->GetNode().SetActive(false);
    const std::int64_t before = Wallet().GetDisplayCoins();
    Wallet().AddCoins(40);
    int ended = 0, landed = 0;
    Get<RewardCollectionService>().CollectRewards(
        {{CollectableIconType::Coin, TargetType::Coin, 40}},
        {.onTypeEnd = [&](TargetType) { ++ended; }, .onIndividualReach = [&](TargetType, int) { ++landed; }});
    RunSeconds(3);
    EXPECT_THAT(log.errors,
                testing::ElementsAre(testing::HasSubstr("[RewardCanvasController] No target found for Coin")));
    log.errors.clear();
    EXPECT_EQ(landed, 0);
    // Unlike a group that finds every bag taken, one without a target does report its end, though
    // no icon has landed.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Wallet().GetDisplayCoins(), before + 40) << "nothing stays held back";
}

// A group counts down its icons as they land, and the grant hears of its start, each icon and its end in that order.
TEST_F(Rewards, AGroupReportsEachIconWithHowManyAreStillToCome) {
    std::vector<std::string> heard;
    // The collection plays the flight but doesn't pay, so the coins it shows are added to the
    // wallet by hand.
    Wallet().AddCoins(3);
    Get<RewardCollectionService>().CollectRewards(
        {{CollectableIconType::Coin, TargetType::Coin, 3}},
        {.onTypeStart = [&](TargetType type) { heard.push_back("start " + std::string(EnumName(type))); },
         .onTypeEnd = [&](TargetType type) { heard.push_back("end " + std::string(EnumName(type))); },
         .onIndividualReach =
             [&](TargetType type, int left) {
                 heard.push_back(std::string(EnumName(type)) + " " + std::to_string(left));
             },
         .onAllComplete = [&] { heard.push_back("all"); }});
    RunSeconds(3);
    // Three coins are three icons. The number left is counted after the landing, so 0 marks the
    // last icon of the group.
    EXPECT_EQ(heard, (std::vector<std::string>{"start Coin", "Coin 2", "Coin 1", "Coin 0", "end Coin", "all"}));
}

// Nothing to fly plays nothing and calls back nothing, not even the end of all; an empty grant says nothing at all.
TEST_F(Rewards, AGrantWithNothingToFlyPlaysNothing) {
    // The second list isn't empty, but both of its entries drop out: the coins for their amount of
    // 0, the gems for an icon type that the service doesn't know. It still logs that it queued 0
    // rewards, which the empty list doesn't.
    const std::pair<std::vector<CollectableData>, std::vector<std::string>> cases[] = {
        {{}, {}},
        {{{CollectableIconType::Coin, TargetType::Coin, 0}, {CollectableIconType::PiggyGem, TargetType::Gem, 5}},
         {"[REWARDS] [RewardCollectionService] Skipping collectable with amount <= 0: Coin",
          "[REWARDS] [RewardCollectionService] Unknown icon type: PiggyGem",
          "[REWARDS] [RewardCollectionService] Queued 0 reward(s)"}},
    };
    for (const auto& [collectables, said] : cases) {
        const LogCapture capture;
        bool called = false;
        // Takes any arguments, so that one lambda fits all four callbacks with their different
        // parameters.
        const auto call = [&](auto...) { called = true; };
        Get<RewardCollectionService>().CollectRewards(
            collectables, {.onTypeStart = call, .onTypeEnd = call, .onIndividualReach = call, .onAllComplete = call});
        RunSeconds(2);
        std::vector<std::string> lines;
        // Two seconds of a running game may log other things as well, so only the collection's own
        // lines are compared.
        std::ranges::copy_if(capture.lines, std::back_inserter(lines),
                             [](const std::string& line) { return line.starts_with("[REWARDS] [RewardCollection"); });
        EXPECT_EQ(lines, said);
        EXPECT_FALSE(called);
    }
    log.warnings.clear();
}

TEST_F(Rewards, ASecondShowWaitsItsTurnAndNothingStaysHeldBack) {
    const std::int64_t before = Wallet().GetDisplayCoins();
    // Both grants are paid at once and both shows are asked for before the first popup closes. The
    // displayed coins therefore have to hold back the 95 and the 5 together.
    const auto first = Make<BasicRewardHandler>().Execute(Grant({Reward::Coin(95), Reward::BasicKey(2)}));
    const auto second = Make<BasicRewardHandler>().Execute(Grant({Reward::Coin(5)}));
    EXPECT_EQ(Wallet().GetDisplayCoins(), before);

    // Each call closes one popup. The first show completes on its own close, and the second stays
    // pending until its popup has opened in turn and been closed too.
    CloseRewardPopup();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsPending());
    CloseRewardPopup();
    EXPECT_TRUE(second.IsCompleted());
    RunSeconds(3);
    EXPECT_EQ(Wallet().GetDisplayCoins(), before + 100);
}

// The close button waits, greyed, for a second from the show; nothing else on the popup closes it.
TEST_F(Rewards, OnlyTheCloseButtonClosesThePopupAndOnlyOnceItsWaitIsOver) {
    const auto shown = Make<BasicRewardHandler>().Execute(Grant({Reward::Coin(10), Reward::Gem(3)}));
    // Counted from the show, the checks fall at 0.6 seconds, with the button still greyed, at 0.9,
    // after the Escape key, and at 1.2, when the wait of one second is over.
    RunSeconds(0.6f);
    Node& close = Screen().Shown("Popup_Reward/closeButton");
    EXPECT_TRUE(AnyGroup(close, &PanelGroup::IsGreyed, true));
    Screen().ExpectTapRefused("Popup_Reward/closeButton");
    Screen().TypeKey(Key::Escape);
    RunSeconds(0.3f);
    EXPECT_TRUE(shown.IsPending()) << "before its second";

    RunSeconds(0.3f);
    EXPECT_FALSE(AnyGroup(close, &PanelGroup::IsGreyed, true));
    Tap("Popup_Reward/scroll");
    // A point just inside the popup's corner, well away from the button.
    Screen().PressAt(ScreenRect(Screen().Shown("Popup_Reward")).min + Vec2{40, 40});
    Screen().ReleasePointer();
    RunSeconds(0.6f);
    EXPECT_TRUE(shown.IsPending()) << "a tap beside the button";

    Tap("Popup_Reward/closeButton");
    EXPECT_TRUE(shown.IsCompleted());
}

// Nothing is tapped in this test: the handler has to close the popup and complete its show by
// itself.
TEST_F(Rewards, AnAutoClosingShowKeepsItsRewardsAsGivenAndPutsItselfAway) {
    const std::vector<Reward> granted = Grant({Reward::Coin(10), Reward::Gem(5), Reward::Coin(7)});
    ASSERT_EQ(granted.size(), 3u);
    const auto shown = Make<AutoCloseRewardHandler>().Execute(granted);
    RunFrames(2);
    // The 10 and the 7 coins keep a tile each. Merged as the sort service does it, there would be
    // two tiles and not three.
    EXPECT_EQ(Screen().Shown("Popup_Reward/tiles").Children().size(), 3u);
    RunSeconds(3);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(Screen().TryFindShown("Popup_Reward"), nullptr);
}

// Grants three chests and uses two of them through the popup, which leaves one for the direct call
// to the service at the end.
TEST_F(Rewards, ChoiceChestsGiveOnlyWhatTheyPayFor) {
    const Reward chest = Reward::SgradeChoiceChest(Rarity::Legendary, 3);
    ChoiceChestService& chests = Get<ChoiceChestService>();
    Grant({chest});
    const std::size_t gear = GearCount();

    const auto opening = Make<ChoiceChestHandler>().Execute(chest.kind, chest.rarity);
    RunSeconds(0.5f);
    Node& plus = Screen().Shown("Popup_ChoiceChest/items").Find("plusButton");
    // With nothing picked the use button still answers, with its toast: it doesn't look switched off.
    EXPECT_FALSE(AnyGroup(Screen().Shown("Popup_ChoiceChest/useButton"), &PanelGroup::IsGreyed, true));
    for (int taps = 0; taps < 2; ++taps) {
        Screen().PressAt(ScreenRect(plus).Center());
        Screen().ReleasePointer();
    }
    EXPECT_EQ(Screen().TextOf("selectionCountText"), "2 / 3");
    // A stepper takes a tap a little way beside it, 25 units on each side.
    const Rect stepper = ScreenRect(plus);
    // The size of one layout unit on screen. It turns an offset of 22 units into screen distance,
    // just within the 25 that still count as a tap on the stepper.
    const float unit = stepper.Width() / plus.Size().x;
    Screen().PressAt({stepper.max.x + 22 * unit, stepper.Center().y});
    Screen().ReleasePointer();
    EXPECT_EQ(Screen().TextOf("selectionCountText"), "3 / 3");
    Node& minus = Screen().Shown("Popup_ChoiceChest/items").Find("minusButton");
    // The same reach on the far side of the minus button. It takes the count back from 3 to 2, so
    // that one chest stays unopened.
    Screen().PressAt({ScreenRect(minus).min.x - 22 * unit, ScreenRect(minus).Center().y});
    Screen().ReleasePointer();
    EXPECT_EQ(Screen().TextOf("selectionCountText"), "2 / 3");
    Tap("useButton");
    Tap("Popup_Confirmation/button1");
    CloseRewardPopup();
    EXPECT_TRUE(opening.IsCompleted());
    EXPECT_EQ(GearCount(), gear + 2);

    // Two of the three chests are spent, so a request for 5 meets a single chest: one reward comes
    // out, and no chest is owned afterwards.
    EXPECT_EQ(chests.Open(chest, {chests.BuildEligibleItems(chest).front().WithAmount(5)}).size(), 1u);
    EXPECT_EQ(chests.CountOwned(chest), 0);
}

TEST_F(Rewards, ARuneChoiceChestListsItsRunesInTheTablesOrder) {
    auto& runes = Get<SheetDatabaseSo>().database.runes;
    // Whatever order the categories come in.
    const auto phase = std::ranges::find(runes, RuneCategory::Phase, &RuneConfig::category);
    // Without a phase rune the rotation would leave the table as it was, and the test would prove
    // nothing about order.
    ASSERT_NE(phase, runes.end());
    // Brings the first phase rune to the front and wraps the rows before it round to the end. A
    // list built in a fixed order of categories would then differ from the table.
    std::rotate(runes.begin(), phase, runes.end());
    const struct {
        Reward chest;
        std::function<bool(RuneCategory)> offers;
    } cases[] = {
        {Reward::RuneChoiceChest(RuneRarity::Rare, 1), [](RuneCategory c) { return c != RuneCategory::Primal; }},
        {Reward::RuneChoiceChest(RuneRarity::Good, 1),
         [](RuneCategory c) { return c != RuneCategory::Primal && c != RuneCategory::Iron; }},
        {Reward::PrimalRuneChoiceChest(RuneRarity::Epic, 1), [](RuneCategory c) { return c == RuneCategory::Primal; }},
    };
    // The expected ids are gathered in one walk down the table, so the comparison covers both
    // which runes are offered and their order.
    for (const auto& [chest, offers] : cases) {
        std::vector<std::string> expected;
        for (const RuneConfig& row : runes)
            if (offers(row.category)) expected.push_back(row.id);
        std::vector<std::string> listed;
        for (const Reward& item : Get<ChoiceChestService>().BuildEligibleItems(chest)) listed.push_back(item.itemId);
        EXPECT_EQ(listed, expected) << EnumName(chest.kind) << " " << EnumName(chest.runeRarity);
    }
}

TEST_F(Rewards, AMilestonePaysOnceEvenBeforeItsPopupCloses) {
    ChapterRewardsService& milestones = Get<ChapterRewardsService>();
    EXPECT_FALSE(milestones.HasClaimableReward());
    // Remembered while the milestone is still out of reach, because the refused claim, the paid
    // one and the repeated one below all have to name the same milestone.
    const std::string id = milestones.BuildWindow()->center.milestoneId;
    LogCapture log;
    // A claim made too early returns an empty list and leaves a warning; it doesn't mark the
    // milestone as claimed, as the later claim shows.
    EXPECT_THAT(milestones.Claim(id), IsEmpty());
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr(
                                  "[ChapterRewardsHandler] Milestone not claimable: " + id + ", state: Available")));

    SetChapter(3);
    EXPECT_TRUE(milestones.HasClaimableReward());
    Make<ChapterRewardsHandler>().Execute();
    RunSeconds(0.5f);
    Tap("claimButton");
    EXPECT_THAT(log.lines,
                testing::Contains(testing::HasSubstr("[ChapterRewardsHandler] Claiming milestone: " + id + " with ")));
    EXPECT_TRUE(Get<ChapterRewardsDataRepo>().IsClaimed(id));
    // The reward popup is still open here. The milestone is recorded at the claim and not at the
    // close, so a repeated claim already finds it taken.
    EXPECT_THAT(milestones.Claim(id), IsEmpty());
    CloseRewardPopup();

    // The milestone popup is still there under the reward popup that has just closed, and its
    // tiles answer taps after the claim.
    Tap("Popup_ChapterRewards/rewardTile");
    EXPECT_NE(Screen().TextOf("infoTooltip/titleText"), "");
}

TEST_F(Rewards, WithEveryMilestoneClaimedTheLastOneSaysWhatItWasFor) {
    const auto& rows = Get<SheetDatabaseSo>().database.chapterMilestoneRewards;
    // Writes straight to the record, past the service that refuses milestones the player hasn't
    // reached.
    for (const auto& row : rows) Get<ChapterRewardsDataRepo>().ClaimMilestone(row.milestoneId);
    Make<ChapterRewardsHandler>().Execute();
    RunSeconds(0.5f);
    EXPECT_EQ(Screen().TryFindShown("Popup_ChapterRewards/claimButton"), nullptr);
    // The text names the chapter one above the row's index: an index of 9 would read as chapter
    // 10.
    EXPECT_EQ(Screen().TextOf("Popup_ChapterRewards/claimRequirementText"),
              "Clear chapter " + std::to_string(rows.back().chapterIndex + 1) + " to claim");
    // The card says it was claimed; its rewards show as they are.
    EXPECT_NE(Screen().TryFindShown("Popup_ChapterRewards/rewardTile"), nullptr);
    EXPECT_EQ(Screen().TryFindShown("Popup_ChapterRewards/tileClaimed"), nullptr);
}

TEST_F(Rewards, TheRewardGridRunsToItsBottomAsEachRowFills) {
    // Enough tiles to overfill the grid, so that it has some way to run; the check of its extent
    // below relies on that.
    std::vector<RewardItemData> tiles(
        24, RewardItemData{.face = Get<ItemFaces>().Material(EquipmentType::Boots, EquipmentBaseRarity::Epic)});
    // ShowWithExtras takes ready-made tiles beside the rewards. With no rewards the popup holds
    // exactly these tiles, and nothing has to be granted.
    const auto shown = Make<BasicRewardHandler>().Run(&BasicRewardHandler::ShowWithExtras, std::vector<Reward>(), tiles,
                                                      RewardCallbacks());
    const ScrollView& grid = Screen().Shown("Popup_Reward/scroll").Get<ScrollView>();
    Node& cells = Screen().Shown("Popup_Reward").Find("tiles");
    const auto placed = [&cells] {
        return std::ranges::count_if(cells.Children(), [](const Node* tile) { return tile->IsActiveSelf(); });
    };
    // In a paused battle the tiles all come in, but the grid runs on the game's clock.
    Get<Scheduler>().SetTimeScale(0);
    RunSeconds(4);
    EXPECT_EQ(placed(), 24);
    // Also guards the division by the extent further down.
    ASSERT_GT(grid.Extent(), 0);
    EXPECT_EQ(grid.Offset(), 0) << "while the game's clock stands";
    Get<Scheduler>().SetTimeScale(1);
    // Eased out: nearly half of the way after a third of its time.
    RunSeconds(0.1f);
    // The ease is 1 - (1 - t)^2. With t = 0.1 / 0.35, about 0.29, it gives 1 - 0.51 = 0.49 of the
    // way; the tolerance leaves room for time passing in whole frames.
    EXPECT_NEAR(grid.Offset() / grid.Extent(), 1 - (1 - 0.1f / 0.35f) * (1 - 0.1f / 0.35f), 0.05f);
    RunSeconds(1);
    EXPECT_EQ(grid.Offset(), grid.Extent());
}

TEST_F(Rewards, ClosingBeforeTheLastTileLeavesTheRestHiddenAndTheShowUnfinished) {
    std::vector<RewardItemData> tiles(
        8, RewardItemData{.face = Get<ItemFaces>().Material(EquipmentType::Boots, EquipmentBaseRarity::Epic)});
    const auto shown = Make<BasicRewardHandler>().Run(&BasicRewardHandler::ShowWithExtras, std::vector<Reward>(), tiles,
                                                      RewardCallbacks());
    // Long enough for the first tiles to come in, but not for all eight.
    RunSeconds(0.5f);
    auto& popup = Screen().Shown("Popup_Reward").Get<RewardPopup>();
    // Called on the popup directly, because at half a second its button would still refuse a tap.
    popup.OnClosePressed();
    RunSeconds(2);
    // Whoever waits for the show is released by the close, although the tiles' animation remains
    // unfinished.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(popup.IsRewardAnimationComplete());
}

TEST_F(Rewards, ATileFadesInOnTheSameEaseAsItShrinks) {
    const std::vector<RewardItemData> tiles{
        RewardItemData{.face = Get<ItemFaces>().Material(EquipmentType::Boots, EquipmentBaseRarity::Epic)}};
    const auto shown = Make<BasicRewardHandler>().Run(&BasicRewardHandler::ShowWithExtras, std::vector<Reward>(), tiles,
                                                      RewardCallbacks());
    // Half of its time in: eased out-back, its opacity has already reached the top.
    RunSeconds(0.3f + 0.15f);
    const Node& tile = *Screen().Shown("Popup_Reward").Find("tiles").Children()[0];
    // An out-back ease overshoots its end and then settles. The usual curve stands at about 1.09
    // half-way, which shows as full opacity; a linear fade would be at 0.5.
    EXPECT_EQ(tile.Alpha(), 1);
    CloseRewardPopup();
}

// Pins down the difference between a tile that exists and one that is placed: the grid holds its
// tiles from the start and switches each on at its turn.
TEST_F(Rewards, EachTileJoinsTheGridAsItComesInAndATileTakenAwayEndsTheShow) {
    std::vector<RewardItemData> tiles(
        6, RewardItemData{.face = Get<ItemFaces>().Material(EquipmentType::Boots, EquipmentBaseRarity::Epic)});
    const auto shown = Make<BasicRewardHandler>().Run(&BasicRewardHandler::ShowWithExtras, std::vector<Reward>(), tiles,
                                                      RewardCallbacks());
    Node& grid = Screen().Shown("Popup_Reward").Find("tiles");
    const auto placed = [&grid] {
        return std::ranges::count_if(grid.Children(), [](const Node* tile) { return tile->IsActiveSelf(); });
    };
    // All six tiles are children already, so the count of active ones, and not of children, tells
    // how far the show has come.
    ASSERT_EQ(grid.Children().size(), 6u);
    RunFrames(1);
    EXPECT_EQ(placed(), 0) << "before the first is due";
    RunSeconds(0.5f);
    EXPECT_EQ(placed(), 2);
    EXPECT_LT(grid.Children()[1]->Alpha(), 1) << "the second is still coming in";

    // The fourth tile goes before its turn. The three before it still come in, but the show stops
    // at the gap and the last two are never switched on.
    grid.Children()[3]->Destroy();
    RunSeconds(2);
    EXPECT_EQ(placed(), 3) << "those after it stay out";
    auto& popup = Screen().Shown("Popup_Reward").Get<RewardPopup>();
    EXPECT_FALSE(popup.IsRewardAnimationComplete());
    // The stopped animation must not block the close, or the show would stay pending for good.
    popup.OnClosePressed();
    RunSeconds(1);
    EXPECT_TRUE(shown.IsCompleted());
}

TEST_F(Rewards, ARewardThatTheTablesDontDescribeIsExplainedByItsKind) {
    const Reward shard{.kind = RewardKind::HeroShard, .amount = 1, .itemId = "hero_nobody"};
    Get<Router>().Publish(ShowRewardInfoTooltipCommand{shard, {}});
    RunSeconds(0.3f);
    // With no row to take words from, both the title and the description use the name of the kind,
    // so the tooltip isn't blank.
    EXPECT_EQ(Screen().TextOf("infoTooltip/titleText"), "HeroShard");
    EXPECT_EQ(Screen().TextOf("infoTooltip/descriptionText"), "HeroShard");
}

// Scrolls, keys, draws and chests stand on the squares that the gear's and the runes' pictures give them, not on the
// colour of the rarity that the reward pictures name.
TEST_F(Rewards, ScrollsKeysDrawsAndChestsTakeTheirSquareFromTheGearsAndRunesPictures) {
    auto& gear = Get<EquipmentVisualConfig>();
    // The squares are set here so that the expectations don't depend on the pictures that the game
    // comes with. Each type of key gets a colour of its own, which would show up a mix-up between
    // them.
    gear.scrollBackground = "ui/tile_red";
    gear.keyTypeIcons = {{KeyType::Basic, "icons/key_basic", "ui/tile_gold"},
                         {KeyType::Better, "icons/key_better", "ui/tile_gray"},
                         {KeyType::SGrade, "icons/key_s_grade", "ui/tile_green"},
                         {KeyType::Rune, "icons/key_rune", "ui/tile_blue"}};
    // Only the two rarities that the cases use are given. Hero experience names no rarity but
    // stands on the square for rare, and so expects red.
    gear.itemRarityBackgrounds = {{Rarity::Epic, "ui/tile_green"}, {Rarity::Rare, "ui/tile_red"}};
    Get<RuneVisualConfig>().runeRarityBackgrounds = {{RuneRarity::Rare, "ui/tile_gold"}};
    const std::pair<Reward, const char*> cases[] = {
        {Reward::Scroll(EquipmentType::Belt, 3), "ui/tile_red"},
        {Reward::RandomScroll(2), "ui/tile_red"},
        {Reward::BasicKey(1), "ui/tile_gold"},
        {Reward::BetterKey(1), "ui/tile_gray"},
        {Reward::SGradeKey(1), "ui/tile_green"},
        {Reward::RuneKey(1), "ui/tile_blue"},
        {Reward::ChoiceChest(Rarity::Epic, 1), "ui/tile_green"},
        {Reward::SgradeChoiceChest(Rarity::Epic, 1), "ui/tile_green"},
        {Reward::RandomEquipment(Rarity::Epic, EquipmentType::Boots, 1), "ui/tile_green"},
        {Reward::HeroXp(1), "ui/tile_red"},
        {Reward::RuneChoiceChest(RuneRarity::Rare, 1), "ui/tile_gold"},
        {Reward::RandomAnyRune(RuneRarity::Rare, 1), "ui/tile_gold"},
        // Its own picture's colour: the coin's.
        {Reward::Coin(5), "ui/tile_green"},
    };
    for (const auto& [reward, background] : cases)
        EXPECT_EQ(Get<RewardDisplayService>().ToRewardItemData(reward).face.background, background)
            << EnumName(reward.kind);
}

TEST_F(Rewards, KindsThatShareABackgroundShowTheSame) {
    const auto background = [this](RewardKind kind) {
        // Sets the kind and the amount and leaves the rest at its defaults, so the background can
        // depend on nothing but the kind.
        return Get<RewardDisplayService>().ToRewardItemData({kind, 1}).face.background;
    };
    const std::pair<RewardKind, RewardKind> alike[] = {
        {RewardKind::Energy, RewardKind::Coin},
        {RewardKind::EventMagicDie, RewardKind::EventDie},
        {RewardKind::EventMagicForestCurrency, RewardKind::EventForestCurrency},
        {RewardKind::RandomHeroShard, RewardKind::HeroXp},
        {RewardKind::HeroShardChoiceChest, RewardKind::HeroXp},
    };
    for (const auto& [kind, like] : alike) EXPECT_EQ(background(kind), background(like)) << EnumName(kind);
    // Ties hero experience to the square of rare gear. The pairs above show only that two kinds
    // agree, not on what.
    EXPECT_EQ(background(RewardKind::HeroXp), Get<ItemFaces>().Plain("", EquipmentRarity::Rare).background);
}

TEST_F(Rewards, ADrawLiesInItsCaseUnderTheIconAndARuneStillToBeDrawnShowsOnlyItsCase) {
    // An empty name means that the tile has no such picture: a rune draw has no icon, a coin has
    // no case.
    struct Case {
        Reward reward;
        const char* icon;
        const char* caseIcon;
    };
    const Case cases[] = {
        {Reward::RandomEquipment(Rarity::Epic, EquipmentType::Boots, 1), "icons/random_boots", "icons/case"},
        {Reward::RandomAnyEquipmentWithRarity(Rarity::Rare, 1), "icons/random_equipment", "icons/case"},
        {Reward::RandomSgradeEquipment(Rarity::Epic, 1), "icons/random_equipment", "icons/case_s_grade"},
        {Reward::RandomRune(RuneRarity::Rare, RuneCategory::Iron, 1), "", "icons/random_rune_iron"},
        {Reward::RandomPrimalRune(RuneRarity::Mythic, 1), "", "icons/random_rune_primal"},
        {Reward::RandomAnyRune(RuneRarity::Good, 1), "", "icons/random_rune"},
        {Reward::Coin(5), "icons/coin", ""},
    };
    for (const Case& c : cases) {
        const ItemFace face = Get<RewardDisplayService>().ToRewardItemData(c.reward).face;
        EXPECT_EQ(face.icon, c.icon) << EnumName(c.reward.kind);
        EXPECT_EQ(face.caseIcon, c.caseIcon) << EnumName(c.reward.kind);
    }
    // A rune draw and a rune choice chest of the same rarity stand on the same square.
    EXPECT_EQ(
        Get<RewardDisplayService>().ToRewardItemData(Reward::RandomAnyRune(RuneRarity::Epic, 1)).face.background,
        Get<RewardDisplayService>().ToRewardItemData(Reward::RuneChoiceChest(RuneRarity::Epic, 1)).face.background);

    const auto shown = Make<BasicRewardHandler>().Run(
        &BasicRewardHandler::Execute,
        std::vector<Reward>{Reward::RandomSgradeEquipment(Rarity::Epic, 1), Reward::RandomAnyRune(RuneRarity::Good, 1)},
        RewardCallbacks());
    RunSeconds(0.1f);
    const auto& tiles = Screen().Shown("Popup_Reward").Find("tiles").Children();
    ASSERT_EQ(tiles.size(), 2u);
    // Asks each part of the tile for its own state. The tiles come in one after another, so this
    // early a part can be switched on while its tile isn't in sight yet.
    EXPECT_TRUE(tiles[0]->Find("cardCase").IsActiveSelf());
    EXPECT_TRUE(tiles[0]->Find("cardIcon").IsActiveSelf());
    EXPECT_TRUE(tiles[1]->Find("cardCase").IsActiveSelf());
    EXPECT_FALSE(tiles[1]->Find("cardIcon").IsActiveSelf());
}

// A tile shows the step above a rarity only for a piece of gear, and never for a rune, a draw or a chest of it.
TEST_F(Rewards, OnlyAPieceOfGearShowsItsStepAboveItsRarity) {
    // Taken from the table, because a piece that the tables don't know gets no tile in the popup.
    const std::string rune = Get<SheetDatabaseSo>().database.runes.at(0).id;
    const std::pair<Reward, int> cases[] = {
        {Reward::Equipment(Get<SheetDatabaseSo>().database.equipments.at(0).id, Rarity::EpicPlus2, 1, 1), 2},
        {Reward::Rune(rune, RuneRarity::EpicPlus1, 1), 0},
        {Reward::RandomAnyEquipmentWithRarity(Rarity::LegendaryPlus1, 1), 0},
        {Reward::RandomAnyRune(RuneRarity::EpicPlus2, 1), 0},
    };
    for (const auto& [reward, plus] : cases) {
        SCOPED_TRACE(EnumName(reward.kind));
        EXPECT_EQ(Get<RewardDisplayService>().ToRewardItemData(reward).face.plusLevel, plus);
    }
    // Shows the first two cases side by side: gear and a rune that are both a step above epic.
    // Only the gear may carry the mark for it.
    const auto shown = Make<BasicRewardHandler>().Run(
        &BasicRewardHandler::Execute, std::vector<Reward>{cases[0].first, cases[1].first}, RewardCallbacks());
    RunSeconds(0.1f);
    const auto& tiles = Screen().Shown("Popup_Reward").Find("tiles").Children();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_TRUE(tiles[0]->Find("cardPlus").IsActiveSelf());
    EXPECT_FALSE(tiles[1]->Find("cardPlus").IsActiveSelf());
}

// Only coin and scroll tiles are marked as flying once their popup closes, each scroll with its slot.
TEST_F(Rewards, CoinAndScrollTilesAreMarkedForTheirFlight) {
    // A scroll draw isn't marked, unlike the scrolls themselves: its slots are not known until it
    // has been drawn.
    const std::pair<Reward, RewardType> cases[] = {
        {Reward::Coin(5), RewardType::Coin},
        {Reward::Scroll(EquipmentType::Weapon, 2), RewardType::ScrollWeapon},
        {Reward::Scroll(EquipmentType::Gloves, 2), RewardType::ScrollGloves},
        {Reward::Scroll(EquipmentType::Boots, 2), RewardType::ScrollBoots},
        {Reward::Gem(5), RewardType::None},
        {Reward::RandomScroll(5), RewardType::None},
    };
    for (const auto& [reward, type] : cases) {
        SCOPED_TRACE(EnumName(reward.kind));
        EXPECT_EQ(Get<RewardDisplayService>().ToRewardItemData(reward).type, type);
    }
    // A slot value outside the named ones gives no mark, instead of reading past the known slots.
    EXPECT_EQ(RewardDisplayService::GetScrollRewardType(static_cast<EquipmentType>(6)), RewardType::None);
    // One slot maps to two enums: a RewardType marks the tile, and a CollectableIconType picks the
    // icon that flies.
    EXPECT_EQ(RewardDisplayService::GetScrollCollectableIconType(EquipmentType::BodyArmour),
              CollectableIconType::ScrollBodyArmour);
}

// A rune that the tables know but that has no drawing of its own shows the runes' common picture, not a blank.
TEST_F(Rewards, ARuneWithoutADrawingOfItsOwnShowsTheCommonOne) {
    // Copied, not referenced: the push_back below may move the rows and leave a reference
    // dangling.
    const std::string drawn = Get<SheetDatabaseSo>().database.runes.at(0).id;
    // Added to the live table, so that the id is known and just the drawing is absent. An id
    // outside the table would be a different case.
    Get<SheetDatabaseSo>().database.runes.push_back({.category = RuneCategory::Core, .id = "rune_never_drawn"});
    const auto icon = [this](const std::string& id) {
        return Get<RewardDisplayService>().ToRewardItemData(Reward::Rune(id, RuneRarity::Rare, 1)).face.icon;
    };
    EXPECT_EQ(icon(drawn), Get<RuneVisualConfig>().GetRuneIcon(drawn));
    EXPECT_EQ(icon("rune_never_drawn"), Get<RuneVisualConfig>().fallbackRuneIcon);
}

TEST_F(Rewards, APieceThatTheTablesDontKnowGetsNoTileInThePopup) {
    // Of these four, the two retired ids aren't in the tables, so the popup is left with a tile
    // for the coins and one for the pistol.
    const std::vector<Reward> granted{{.kind = RewardKind::Equipment, .amount = 1, .itemId = "eqp_retired"},
                                      Reward::Coin(5),
                                      {.kind = RewardKind::Rune, .amount = 1, .itemId = "rune_retired"},
                                      {.kind = RewardKind::Equipment, .amount = 1, .itemId = "eqp_pistol"}};
    const auto shown = Make<BasicRewardHandler>().Run(&BasicRewardHandler::Execute, granted, RewardCallbacks());
    RunSeconds(0.1f);
    EXPECT_EQ(Screen().Shown("Popup_Reward").Find("tiles").Children().size(), 2u);
}

TEST_F(Rewards, TheCarouselSnapsAndSelectsOnlyOpenChapters) {
    // The first value is the position to open on, counted from 0: position 1 shows chapter 2.
    // Chapters 3 to 5 are locked.
    ChaptersPopupData data{1, {}};
    for (int chapter = 1; chapter <= 5; ++chapter)
        data.chapterModels.push_back({chapter, "Meadow", "Green.", "icons/boss", "chapters/meadow", chapter > 2});
    int selected = 0;
    const auto listening = EventBus::Subscribe<ChapterSelectedEvent>(
        [&](const ChapterSelectedEvent& event) { selected = event.chapterIndex; });
    Get<PopupLoader>().Show<ChaptersPopup>(data);
    // A recycling list may have no node for a row out of view. The -1 then fails the comparison,
    // as no scale expected here is negative.
    const auto scaleOf = [&](int index) {
        const Node* cell = Screen().Shown("Popup_Chapters/chapters").Get<RecyclingList>().RowNode(index);
        return cell ? cell->Find("picture").Scale().x : -1.0f;
    };
    RunSeconds(0.5f);
    EXPECT_EQ(Screen().TextOf("chapterTitle"), "2. Meadow");
    EXPECT_FLOAT_EQ(scaleOf(1), 1);
    EXPECT_FLOAT_EQ(scaleOf(0), 0.6f);
    EXPECT_FLOAT_EQ(scaleOf(2), 0.6f);

    Screen().DragOn("Popup_Chapters/chapters", {-600, 0});
    // Checked before any time has passed since the drag: the title is gone while the carousel
    // moves and comes back once it has snapped.
    EXPECT_EQ(Screen().TryFindShown("Popup_Chapters/chapters/cell/chapterTitle"), nullptr);
    RunSeconds(1);
    EXPECT_EQ(Screen().TextOf("chapterTitle"), "3. Meadow");
    // Chapter 3 is the first locked one. The carousel may rest on it, but it shows a lock and
    // offers no button to select it.
    EXPECT_EQ(Screen().TryFindShown("selectButton"), nullptr);
    EXPECT_NE(Screen().TryFindShown("Popup_Chapters/chapters/cell/lock"), nullptr);

    Screen().DragOn("Popup_Chapters/chapters", {600, 0});
    RunSeconds(1);
    Tap("selectButton");
    // The event carries the chapter's number, 2, and not its position in the list, which is 1.
    EXPECT_EQ(selected, 2);
    RunSeconds(0.5f);
    EXPECT_EQ(Screen().TryFindShown("Popup_Chapters"), nullptr);
}

TEST_F(Rewards, TheCarouselClosesOnAnyChapterPick) {
    ChaptersPopupData data{0, {{1, "Meadow", "Green.", "icons/boss", "chapters/meadow", false}}};
    Get<PopupLoader>().Show<ChaptersPopup>(data);
    RunSeconds(0.5f);
    // Published from outside the popup and for a chapter that it doesn't list: it closes on the
    // event itself, not on its own button.
    EventBus::Publish(ChapterSelectedEvent{4});
    RunSeconds(0.5f);
    EXPECT_EQ(Screen().TryFindShown("Popup_Chapters"), nullptr);
}

} // namespace
} // namespace vg
