#include "base/files/KeyValueSettings.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/EvolutionConfig.h"
#include "config/tables/HeroRows.h"
#include "config/tables/PlayerXp.h"
#include "config/tables/RuneRows.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "core/text/StringTables.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/screens/runes/RuneSwapHandler.h"
#include "meta/screens/runes/RuneSwapPopup.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/services/heroes/MetaProgressionService.h"
#include "meta/services/runes/PrimalSlotUnlockService.h"
#include "meta/services/runes/RuneMergeService.h"
#include "meta/services/runes/RuneService.h"
#include "meta/services/runes/RuneSorter.h"
#include "meta/services/stats/EvolutionMultiplierService.h"
#include "tests/base/support/LogCapture.h"
#include "tests/meta/support/MetaFixture.h"
#include "ui/popups/PopupLoader.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using enum RuneRarity;

class RuneTest : public MetaFixture {
protected:
    RuneTest() {
        Boot();
        repo.GetData().items.clear();
    }

    RuneItemData Add(std::string id, RuneRarity rarity) {
        return *repo.TryGetRuneByGuid(repo.AddRune(std::move(id), rarity));
    }
    RuneEquipResult Wear(std::string id, RuneRarity rarity) {
        return service.TryEquip(Add(std::move(id), rarity).RuneGuid);
    }
    RuneItemData Worn(std::string_view id) {
        const RuneItemData* rune = RuneUtil::TryFindEquippedSameId(repo.GetData().items, Tables().runes, id,
                                                                   RuneUtil::GetCategoryForRune(Tables().runes, id));
        return rune ? *rune : RuneItemData{};
    }
    /// Tries every rune of the three ordinary categories, which fills their ten slots.
    void WearAll(RuneRarity rarity) {
        for (const RuneConfig& rune : Tables().runes)
            if (rune.category != RuneCategory::Primal) Wear(rune.id, rarity);
        RunFrames(2);
    }

    RuneDataRepo& repo = Get<RuneDataRepo>();
    RuneService& service = Get<RuneService>();
    RuneMergeService& merge = Get<RuneMergeService>();
};

TEST_F(RuneTest, ARuneTakesItsTwinsPlaceOrTheFirstFreeSlot) {
    EXPECT_EQ(Wear("rune_retired", Rare), RuneEquipResult::ConfigNotFound);
    EXPECT_EQ(Wear("rune_scholar", Rare), RuneEquipResult::Success);
    EXPECT_EQ(Wear("rune_ankh", Rare), RuneEquipResult::Success);
    EXPECT_EQ(Wear("rune_clover", Rare), RuneEquipResult::CategoryFull);
    EXPECT_EQ(Wear("rune_ankh", Good), RuneEquipResult::Swapped);
    EXPECT_EQ(Worn("rune_ankh").EquippedSlotIndex, 1);
    EXPECT_TRUE(service.HasBetterRune());

    EXPECT_EQ(service.TryUnequip(Worn("rune_scholar").RuneGuid), RuneUnequipResult::Success);
    EXPECT_FALSE(service.IsBetterThanEquipped(Add("rune_ankh", Good))) << "a free slot is no use to an equal twin";
    EXPECT_EQ(Wear("rune_rift", Normal), RuneEquipResult::Success);
    EXPECT_EQ(Worn("rune_rift").EquippedSlotIndex, 0);

    // The screens reach the service through its interface; the worn list is the service's own, filled anew each time.
    IRuneService& runes = Get<IRuneService>();
    const std::vector<RuneItemData>& worn = runes.GetEquippedRunes();
    EXPECT_EQ(worn.size(), 2u);
    EXPECT_EQ(service.TryUnequip(Worn("rune_rift").RuneGuid), RuneUnequipResult::Success);
    EXPECT_EQ(&runes.GetEquippedRunes(), &worn);
    EXPECT_EQ(worn.size(), 1u);
}

TEST_F(RuneTest, ASwapCardReadsItsStatsAsPlainLinesAndOnlyTheBonusesItsRarityReached) {
    const RuneConfig config{.id = "rune_made_up",
                            .normalBonus = "+5% speed",
                            .goodBonus = "N/A",
                            .rareBonus = "+1 bullet  ",
                            .epicBonus = "+2 bullets",
                            .legendaryBonus = "+3 bullets",
                            .legendaryPlus1Bonus = "+4 bullets"};
    const struct {
        RuneRarity rarity;
        int damage, health;
        std::string text;
    } cases[] = {
        {Rare, 12, 40, "Damage: 12\nHealth: 40\n+5% speed\n+1 bullet"},
        // The plus steps of Epic have no lines of their own.
        // Only the card's last line loses its trailing spaces.
        {EpicPlus2, 0, 40, "Health: 40\n+5% speed\n+1 bullet  \n+2 bullets"},
        {LegendaryPlus1, 7, 0, "Damage: 7\n+5% speed\n+1 bullet  \n+2 bullets\n+3 bullets\n+4 bullets"},
        {None, 0, 0, ""},
    };
    for (const auto& [rarity, damage, health, text] : cases)
        EXPECT_EQ(RuneSwapCardView::AbilitiesText(rarity, config, damage, health), text) << EnumName(rarity);
    // The stat lines are plain words, the same in every language.
    const LocaleTexts german = StringTables::Load(host.assets, "de");
    const Guard bound = Loc::Bind(german);
    EXPECT_EQ(RuneSwapCardView::AbilitiesText(None, config, 12, 40), "Damage: 12\nHealth: 40");
}

TEST_F(RuneTest, ASwapCountsTheCategorysStatRowsCutToWholeNumbersAndAnswersNoWithoutAPopupForAnUnknownRune) {
    const std::vector<RuneStats> table{{RuneCategory::Core, RuneStatType::Damage, {0, 0, 0, 12.9f}},
                                       {RuneCategory::Core, RuneStatType::Damage, {0, 0, 0, 1.5f}},
                                       {RuneCategory::Core, RuneStatType::HP, {0, 0, 0, 30}},
                                       {RuneCategory::Iron, RuneStatType::HP, {0, 0, 0, 99}}};
    const RuneSwapHandler::Stats core = RuneSwapHandler::ComputeStats(table, {.category = RuneCategory::Core}, Rare);
    EXPECT_EQ(core.damage, 13);
    EXPECT_EQ(core.health, 30);
    EXPECT_EQ(RuneSwapHandler::ComputeStats(table, {.category = RuneCategory::Core}, Mythic).damage, 0);

    LogCapture log;
    RuneSwapHandler swap({Get<PopupLoader>(), Get<SheetDatabaseSo>()});
    const Future<bool> answer = Get<TaskScope>().Spawn(
        swap.Execute(Add("rune_scholar", Rare), RuneItemData{.RuneId = "rune_nowhere", .Rarity = Epic}));
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result());
    EXPECT_FALSE(Get<PopupLoader>().IsCached(RuneSwapPopup::Key));
    EXPECT_THAT(log.warnings,
                testing::ElementsAre("[RUNE] [RuneSwapHandler] Config missing | old: rune_scholar new: rune_nowhere"));
}

TEST_F(RuneTest, TheSwapAnswersAsThePlayerTapsAndAClosingWithoutATapIsANo) {
    RuneSwapHandler swap({Get<PopupLoader>(), Get<SheetDatabaseSo>()});
    const auto ask = [&] {
        return Get<TaskScope>().Spawn(swap.Execute(Add("rune_scholar", Rare), Add("rune_ankh", Epic)));
    };
    const Future<bool> confirmed = ask();
    RunSeconds(1);
    auto& popup = *Get<PopupLoader>().GetOrLoad<RuneSwapPopup>();
    EXPECT_EQ(TextOf("Popup_RuneSwap/upperCard/ribbon"), "Scholar Rune");
    TapOn("Popup_RuneSwap/confirmButton");
    RunFrames(1);
    // The answer comes with the tap, not once the popup has faded.
    ASSERT_TRUE(confirmed.IsCompleted());
    EXPECT_TRUE(confirmed.Result());
    RunSeconds(1);

    const Future<bool> closed = ask();
    RunSeconds(1);
    popup.Hide();
    RunSeconds(1);
    ASSERT_TRUE(closed.IsCompleted());
    EXPECT_FALSE(closed.Result());
}

TEST_F(RuneTest, AStoredSortModeThatIsNoOrderLeavesOnlyTheBetterRunesFirstAndTogglesToBySlot) {
    auto& settings = Get<RuneSortSettings>();
    Get<KeyValueSettings>().SetInt("RuneSortMode", 7);
    std::vector<RuneItemData> runes{Add("rune_rift", Normal), Add("rune_ankh", Mythic), Add("rune_scholar", Rare)};
    RuneSorter::Sort(runes, settings.CurrentMode(), Tables().runes, {runes[2].RuneGuid});
    std::vector<std::string> order;
    for (const RuneItemData& rune : runes) order.push_back(rune.RuneId);
    EXPECT_THAT(order, testing::ElementsAre("rune_scholar", "rune_rift", "rune_ankh"));

    settings.Toggle();
    EXPECT_EQ(Get<KeyValueSettings>().GetInt("RuneSortMode", -1), 0);
    settings.Toggle();
    EXPECT_EQ(settings.CurrentMode(), RuneSortMode::ByQuality);
}

TEST_F(RuneTest, PrimalSlotsOpenWithTheWeakestRuneAndStayOpen) {
    const auto& primal = Get<PrimalSlotUnlockService>();
    WearAll(Rare);
    EXPECT_EQ(Wear("rune_quake", Mythic), RuneEquipResult::CategoryFull);
    EXPECT_FALSE(service.HasBetterRune());

    WearAll(EpicPlus2);
    EXPECT_EQ(primal.UnlockedSlotCount(), 1);
    EXPECT_EQ(Wear("rune_quake", Normal), RuneEquipResult::Success);
    EXPECT_EQ(Wear("rune_feast", Normal), RuneEquipResult::CategoryFull);

    WearAll(LegendaryPlus2);
    WearAll(Normal);
    EXPECT_EQ(primal.UnlockedSlotCount(), 3);
}

// Merge-all takes exactly the rarities that merge, from the lowest up, so that every product is merged again in turn.
TEST(RuneUtilTest, TheMergeableRaritiesAreThoseThatMergeInAscendingOrder) {
    std::vector<RuneRarity> merging;
    for (int value = 0; value <= 12; ++value)
        if (RuneUtil::TryGetMergeRequirement(RuneRarity{value})) merging.push_back(RuneRarity{value});
    EXPECT_THAT(RuneUtil::MergeableRarities, testing::ElementsAreArray(merging));
    EXPECT_EQ(RuneUtil::MergeableRarities.front(), Normal);
    EXPECT_EQ(RuneUtil::MergeableRarities.back(), LegendaryPlus3);
}

TEST_F(RuneTest, MergesLeaveTheProductInTheSlotOfTheWornRune) {
    Wear("rune_toxin", Normal);
    Wear("rune_comet", Epic);
    // The screens reach the merge through its interface.
    IRuneMergeService& merges = merge;
    merges.TryStartMerge(Add("rune_comet", Epic));
    EXPECT_FALSE(merges.TrySelectRune(Add("rune_kindle", Epic)));
    EXPECT_FALSE(merges.CanMerge());
    EXPECT_TRUE(merges.TrySelectRune(Worn("rune_comet")));
    EXPECT_TRUE(merges.CanMerge());
    std::vector<MergedRuneInfo> consumed{{.RuneId = "left over"}};
    MergedRuneInfo made;
    ASSERT_TRUE(merges.ExecuteMerge(repo, consumed, made));
    // The merge itself leaves the slot to its caller, and names the slot of the worn rune that it ate.
    EXPECT_TRUE(Worn("rune_comet").RuneGuid.empty());
    ASSERT_EQ(consumed.size(), 2u);
    for (const MergedRuneInfo& used : consumed) {
        EXPECT_EQ(used.Rarity, Epic);
        EXPECT_FALSE(used.ShouldAutoEquip);
        EXPECT_EQ(used.EquippedSlotIndex, -1);
    }
    EXPECT_EQ(made.Rarity, EpicPlus1);
    EXPECT_TRUE(made.ShouldAutoEquip);
    EXPECT_EQ(made.EquippedSlotIndex, 1);
    EXPECT_FALSE(merges.IsInMergeMode());
    EXPECT_EQ(merges.GetRequirement().requiredCount, 0);
    EXPECT_TRUE(merges.CanMerge()) << "outside merge mode none of none is chosen";
    // With nothing to merge, the outputs come back empty.
    EXPECT_FALSE(merges.ExecuteMerge(repo, consumed, made));
    EXPECT_TRUE(consumed.empty());
    EXPECT_TRUE(made.RuneId.empty());
    repo.SetRuneSlotIndex(repo.GetData().items.back().RuneGuid, 1);

    for (const RuneRarity rarity : {EpicPlus1, EpicPlus2, Legendary, LegendaryPlus1, LegendaryPlus2, LegendaryPlus3})
        Add("rune_comet", rarity);
    const std::string olderMythic = Add("rune_comet", Mythic).RuneGuid;
    const std::vector<RuneItemData> before = repo.GetData().items;
    const RuneMergeAllResult result = merges.MergeAll();
    EXPECT_EQ(result.TotalMerges, 6);
    EXPECT_EQ(result.HighestRarity, Mythic);
    ASSERT_EQ(result.MergedRunes.size(), 1u);
    EXPECT_EQ(result.MergedRunes[0].Rarity, Mythic);
    // Merge-all eats the worn rune and leaves the slot to its caller.
    EXPECT_TRUE(Worn("rune_comet").RuneGuid.empty());
    merge.RestoreWorn(before, result);
    EXPECT_EQ(Worn("rune_comet").RuneGuid, olderMythic);
    EXPECT_EQ(Worn("rune_comet").EquippedSlotIndex, 1);
    EXPECT_FALSE(merge.CanMergeAny());

    // A worn rune that the tables no longer describe is not put back after merge-all.
    repo.GetData().items.push_back({"rune_retired", "worn-retired", Normal, true, 2});
    Add("rune_retired", Normal);
    Add("rune_retired", Normal);
    const std::vector<RuneItemData> retired = repo.GetData().items;
    const RuneMergeAllResult merged = merges.MergeAll();
    ASSERT_EQ(merged.TotalMerges, 1);
    merge.RestoreWorn(retired, merged);
    EXPECT_TRUE(Worn("rune_retired").RuneGuid.empty());
}

// Each event names the rune and its rarity as the rarity's member is named; a swap takes the twin off first, and a
// merge that eats two runes besides its base names the second of them too.
TEST_F(RuneTest, WearingAndMergingRunesSendTheirEventsWithTheRuneAndItsRarity) {
    const auto sent = [this] {
        std::vector<std::string> lines;
        for (const FakeAnalytics::Event& event : Analytics().events) {
            std::string line = event.name;
            for (const AnalyticsParameter& parameter : event.parameters)
                line += " " + parameter.name + "=" + std::get<std::string>(parameter.value);
            if (event.name.starts_with("rune_")) lines.push_back(line);
        }
        Analytics().events.clear();
        return lines;
    };
    Wear("rune_comet", Epic);
    sent();
    Wear("rune_comet", LegendaryPlus1);
    EXPECT_THAT(sent(), testing::ElementsAre("rune_unequip rune_id=rune_comet rune_rarity=Epic",
                                             "rune_equip rune_id=rune_comet rune_rarity=LegendaryPlus1"));

    const struct {
        RuneRarity rarity;
        int eaten;
        const char* event;
    } merges[] = {
        {Rare, 2,
         "rune_merge final_rarity=Epic item=rune_toxin merge_type=manual source_item_1=rune_toxin "
         "source_item_2=rune_toxin"},
        {Epic, 1, "rune_merge final_rarity=EpicPlus1 item=rune_toxin merge_type=manual source_item_1=rune_toxin"},
    };
    for (const auto& [rarity, eaten, event] : merges) {
        SCOPED_TRACE(event);
        merge.TryStartMerge(Add("rune_toxin", rarity));
        for (int index = 0; index < eaten; ++index) ASSERT_TRUE(merge.TrySelectItem(Add("rune_toxin", rarity)));
        ASSERT_TRUE(merge.ExecuteMerge());
        EXPECT_THAT(sent(), testing::Contains(event));
    }
}

// A manual merge tells its start before it checks the runes, and leaves merge mode only once it has told its end.
TEST_F(RuneTest, AManualMergeLogsItsStartBeforeTheCheckAndItsClearAfterTheEnd) {
    const auto steps = [](const LogCapture& log) {
        std::vector<std::string> seen;
        for (const std::string& line : log.lines)
            for (const char* step : {"ExecuteMerge START", "Selected rune", "ExecuteMerge SUCCESS", "] Clear |"})
                if (line.find(step) != std::string::npos) seen.emplace_back(step);
        return seen;
    };
    // How many merges analytics had heard of when the end was told.
    struct SentAtTheEnd final : LogSink {
        explicit SentAtTheEnd(const FakeAnalytics& analytics) : analytics(analytics) {}
        void Write(LogLevel, std::string_view line) override {
            if (line.find("ExecuteMerge SUCCESS") != std::string_view::npos)
                sent = analytics.Named("rune_merge").size();
        }
        const FakeAnalytics& analytics;
        std::optional<std::size_t> sent;
    };
    for (const bool vanished : {false, true}) {
        merge.TryStartMerge(Add("rune_comet", Epic));
        const RuneItemData further = Add("rune_comet", Epic);
        merge.TrySelectItem(further);
        if (vanished) repo.RemoveRuneByGuid(further.RuneGuid);
        LogCapture log;
        SentAtTheEnd atTheEnd(Analytics());
        EXPECT_EQ(merge.ExecuteMerge().has_value(), !vanished);
        EXPECT_FALSE(merge.IsInMergeMode());
        EXPECT_TRUE(log.errors.empty());
        if (vanished) {
            EXPECT_THAT(steps(log), testing::ElementsAre("ExecuteMerge START", "Selected rune", "] Clear |"));
            EXPECT_EQ(log.warnings.size(), 1U);
        } else {
            EXPECT_THAT(steps(log), testing::ElementsAre("ExecuteMerge START", "ExecuteMerge SUCCESS", "] Clear |"));
            EXPECT_EQ(atTheEnd.sent, 0U);
            EXPECT_EQ(Analytics().Named("rune_merge").size(), 1U);
        }
    }
}

using HeroTest = MetaFixture;

TEST_F(HeroTest, ShardsUnlockAndThenGiveStars) {
    Boot();
    auto& heroes = Get<HeroService>();
    const Hero& mia = *heroes.FindConfig("hero_mia");
    EXPECT_FALSE(heroes.TryUnlock(mia.id));

    Get<HeroDataRepo>().AddShards(mia.id, 10'000);
    EXPECT_FALSE(heroes.CanAnyHeroUpgradeStar()) << "she isn't owned yet";
    EXPECT_TRUE(heroes.TryUnlock(mia.id));
    EXPECT_TRUE(heroes.IsSelected(mia.id));
    EXPECT_FALSE(heroes.TryUnlock(mia.id));

    for (int star = 0; star < HeroUtil::MaxStars; ++star) EXPECT_TRUE(heroes.TryUpgradeStar(mia.id));
    EXPECT_FALSE(heroes.TryUpgradeStar(mia.id));
    EXPECT_EQ(heroes.GetShardProgressTarget(mia.id), 0);
    EXPECT_TRUE(heroes.GetStarPerks(mia.id).back().reached);
}

TEST_F(HeroTest, TheLevelPreviewIsWhatTheLevelGives) {
    Boot();
    auto& heroes = Get<HeroService>();
    heroes.GrantHero("hero_joe");
    Get<HeroDataRepo>().AddHeroScrolls(100'000'000);

    for (int level = 1; level < 45; ++level) {
        const HeroDisplayInfo before = heroes.GetDisplayInfo("hero_joe");
        ASSERT_TRUE(heroes.LevelUp("hero_joe"));
        EXPECT_EQ(heroes.GetDisplayInfo("hero_joe").attack, before.attack + before.attackBonus);
        EXPECT_EQ(heroes.GetDisplayInfo("hero_joe").hp, before.hp + before.hpBonus);
    }
    Analytics().events.clear();
    LogCapture logs;
    EXPECT_EQ(heroes.LevelUpToMax("hero_joe"), heroes.GetMaxLevel() - 45);
    EXPECT_EQ(Analytics().Named("hero_upgrade").size(), 1u);
    // Each level says so in the log.
    EXPECT_EQ(std::ranges::count_if(logs.lines,
                                    [](const std::string& line) {
                                        return line.find("[HeroService] Leveled up hero_joe to") != std::string::npos;
                                    }),
              heroes.GetMaxLevel() - 45);
    EXPECT_FALSE(heroes.GetDisplayInfo("hero_joe").levelUpCost);
}

TEST_F(HeroTest, ADamagedLevelReadsAsTheLastThereIs) {
    Boot();
    auto& heroes = Get<HeroService>();
    Get<HeroDataRepo>().UnlockHero("hero_joe", 0, 2147483647);
    Get<HeroDataRepo>().AddHeroScrolls(100'000'000);
    EXPECT_EQ(heroes.GetHeroLevel("hero_joe"), heroes.GetMaxLevel());
    EXPECT_FALSE(heroes.CanLevelUp("hero_joe"));
}

using EvolutionTest = MetaFixture;

// An older save counted its major upgrades; it keeps as many on the current track, and says so when that track holds
// fewer of them up to its old place, also when no further one is left to move on to.
TEST_F(EvolutionTest, AnOldCountOfMajorUpgradesBecomesAPlaceOnTheCurrentTrack) {
    const auto rows = [](std::initializer_list<std::pair<int, int>> indexAndPrice) {
        std::vector<EvolutionConfig> table;
        for (const auto& [index, price] : indexAndPrice) table.push_back({.index = index, .requiredCoins = price});
        return table;
    };
    const std::vector<EvolutionConfig> older = rows({{1, 0}, {3, 500}, {4, 0}, {6, 700}});
    const struct {
        const char* name;
        std::vector<EvolutionConfig> current;
        int savedTop;
        int top;
        const char* warning;
    } cases[] = {
        {"the same majors", rows({{3, 500}, {6, 700}}), 0, 6, nullptr},
        {"one moved on", rows({{3, 500}, {7, 0}, {9, 700}}), 0, 9, "topUnlockedMajorConfigIndex=9 (v2Count=2)"},
        {"none left", rows({{3, 500}, {5, 0}}), 0, 6, "topUnlockedMajorConfigIndex=6 (v2Count=1)"},
        {"migrated before", rows({{3, 500}}), 4, 4, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tables().evolutionConfigs = older;
        Tables().evolutionConfigsV2 = c.current;
        EvolutionRepo& evolution = Get<EvolutionRepo>();
        evolution.GetData().majorUpgradeLevels = 2;
        evolution.GetData().topUnlockedMajorConfigIndex = c.savedTop;
        LogCapture log;
        Get<EvolutionMultiplierService>().OnConfigCompleted(Tables(), Get<RemoteConfig>());
        EXPECT_EQ(evolution.GetData().topUnlockedMajorConfigIndex, c.top);
        EXPECT_EQ(log.warnings.size(), c.warning ? 1U : 0U);
        if (c.warning && !log.warnings.empty()) EXPECT_THAT(log.warnings.front(), testing::HasSubstr(c.warning));
    }
}

TEST_F(EvolutionTest, StepsAreSoldInOrderUpToTheAccountLevel) {
    Tables().playerXp = {{.cumulative = 0}, {.cumulative = 100}, {.cumulative = 200}};
    Tables().evolutionConfigsV2 = {
        {.index = 1, .level = 1, .nextLevelCoins = 10, .hpUpgrade = 5},
        {.index = 3, .level = 1, .nextLevelCoins = 20, .damageUpgrade = 2, .requiredCoins = 100},
        {.index = 7, .level = 2, .nextLevelCoins = 30, .requiredCoins = 200}};
    Boot();
    auto& evolution = Get<MetaProgressionService>();
    auto& inventory = Get<InventoryDataRepo>();
    const auto& shortfalls = Record<ShowInsufficientCurrencyCommand>();
    const auto& purchases = Record<EvolutionBuyEvent>();
    // As the buy button of the step at that place of the table asks.
    const auto buy = [&](int position, bool isMajor) {
        return evolution.OnUnlockRequested(
            MetaProgressionService::RequestFor(evolution.BuildTrack(), position, isMajor));
    };

    const EvolutionTrack track = evolution.BuildTrack();
    EXPECT_EQ(track.reachedRows, 2);
    EXPECT_EQ(track.availableMajor, 1);
    EXPECT_EQ(track.cells[1].stat, "DMG+2");
    EXPECT_EQ(track.cells[0].level, std::nullopt);
    EXPECT_EQ(track.cells[1].level, 1);
    EXPECT_EQ(track.cells[2].level, 2);

    EXPECT_FALSE(buy(0, false));
    EXPECT_EQ(shortfalls.at(0).required, 10);

    inventory.AddCoins(360);
    EXPECT_TRUE(buy(1, true)) << "a major upgrade doesn't wait for the minor steps";
    EXPECT_FALSE(buy(1, true));
    EXPECT_FALSE(buy(1, false));
    EXPECT_TRUE(buy(0, false));
    EXPECT_FALSE(buy(0, false));
    EXPECT_TRUE(buy(1, false));
    EXPECT_FALSE(buy(2, false));

    inventory.AddExp(100);
    EXPECT_TRUE(buy(2, false));
    EXPECT_TRUE(buy(2, true));
    EXPECT_EQ(inventory.GetData().coins, 0);
    EXPECT_EQ(Get<EvolutionRepo>().GetData().topUnlockedMajorConfigIndex, 7);
    EXPECT_EQ(Get<EvolutionRepo>().GetData().majorUpgradeLevels, 2);
    // Sent on with the step's number from 1, and a major upgrade's own index.
    ASSERT_EQ(purchases.size(), 5u);
    EXPECT_EQ(purchases.front().ItemIndex, 2);
    EXPECT_EQ(purchases.front().ConfigIndex, 3);
    EXPECT_EQ(purchases.back().ItemIndex, 3);
    EXPECT_EQ(purchases.back().Cost, 200);
}

TEST_F(EvolutionTest, APurchaseThatTheCoinsNoLongerCoverChangesNothing) {
    Tables().evolutionConfigsV2 = {{.index = 1, .level = 1, .nextLevelCoins = 10, .hpUpgrade = 5}};
    Boot();
    const auto& updates = Record<EvolutionUpdateEvent>();
    Get<InventoryDataRepo>().AddCoins(9);
    Get<Router>().Publish(EvolutionBuyEvent{.Cost = 10, .ItemIndex = 1});
    EXPECT_EQ(Get<EvolutionRepo>().GetData().evolutionLevels, 0);
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().coins, 9);
    EXPECT_TRUE(updates.empty());

    Get<InventoryDataRepo>().AddCoins(1);
    Get<Router>().Publish(EvolutionBuyEvent{.Cost = 10, .ItemIndex = 1});
    EXPECT_EQ(Get<EvolutionRepo>().GetData().evolutionLevels, 1);
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().coins, 0);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_FALSE(updates.front().IsMajor);
}

} // namespace
} // namespace vg
