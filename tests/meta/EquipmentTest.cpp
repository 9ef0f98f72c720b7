/*
 * Tests the player's gear: the tables behind rarities and levels, levelling, equipping, merging by
 * hand and all at once, sorting, and the clean-up of saved levels at the start. The fixture's
 * tests fill the saved collection, call one of the services and compare the whole collection as
 * short lines of text, so that the order of the pieces is checked too. Two rules run through them:
 * a level belongs to the slot and moves to the piece that is worn, and a merge only eats and makes
 * pieces, while wearing the result is a separate call. Two tests also limit the processor time for
 * 40,000 pieces.
 */
#include "base/records/EnumNames.h"
#include "config/tables/EquipmentRows.h"
#include "core/enums/RewardType.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "meta/screens/loadout/LoadoutNotices.h"
#include "meta/services/equipment/EquipmentMergeService.h"
#include "meta/services/equipment/EquipmentMigrationService.h"
#include "meta/services/equipment/EquipmentService.h"
#include "meta/services/equipment/EquipmentSorter.h"
#include "meta/services/equipment/SlotLevelService.h"
#include "tests/base/support/LogCapture.h"
#include "tests/meta/support/MetaFixture.h"

#include <gmock/gmock.h>

#include <ctime>
#include <functional>

namespace vg {
namespace {

using enum EquipmentRarity;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class EquipmentTest : public MetaFixture {
protected:
    // The collection is emptied after Boot, so that Owned lists only what the test itself has
    // added.
    EquipmentTest() {
        Boot();
        repo.GetData().items.clear();
    }

    EquipmentItemData Add(std::string id, EquipmentRarity rarity, int level = 1, bool equipped = false) {
        const std::string guid = repo.AddItem(std::move(id), rarity, level);
        if (equipped) repo.EquipItem(guid);
        // Read again after equipping, so that the copy has the worn flag. It is a snapshot: later
        // changes in the save don't reach it, and tests use it mainly for its guid.
        return *repo.TryGetItemByGuid(guid);
    }
    void AddMany(int count, const std::string& id, EquipmentRarity rarity) {
        while (count-- > 0) Add(id, rarity);
    }
    /// "pistol Good 12*", starred when it is worn.
    std::vector<std::string> Owned() const {
        // The first four characters, "eqp_", are cut from each id, so an id shorter than that
        // would make substr throw.
        std::vector<std::string> lines;
        for (const EquipmentItemData& item : repo.GetData().items)
            lines.push_back(fmt::format("{} {} {}{}", item.ItemId.substr(4), EnumName(item.Rarity), item.Level,
                                        item.IsEquipped ? "*" : ""));
        return lines;
    }
    // The refund for a level is all that was paid to get there from level 1, so it serves both as
    // the price of the climb and as the amount that comes back.
    LevelCost CostOfLevel(int level) { return EquipmentUtil::CalculateLevelRefund(level, Tables().equipmentStats); }
    // Counts weapon scrolls only; scrolls of other slots don't show up in a comparison.
    LevelCost Wallet() const {
        return {static_cast<int>(inventory.GetData().coins), repo.GetScrollCount(EquipmentType::Weapon)};
    }

    // These are bound before the constructor's body runs, so the services are made before Boot and
    // must see the cleared collection through the repo.
    EquipmentDataRepo& repo = Get<EquipmentDataRepo>();
    InventoryDataRepo& inventory = Get<InventoryDataRepo>();
    EquipmentService& service = Get<EquipmentService>();
    EquipmentMergeService& merge = Get<EquipmentMergeService>();
};

// The piece count of a merge includes the base, and the materials given back add up what the plus
// steps ate. Epic to EpicPlus1 takes 2 pieces, so 1 is eaten; EpicPlus1 to EpicPlus2 takes 3, so 2
// more are eaten, and a downgrade from EpicPlus2 returns 1 + 2 = 3. The value 16 lies outside the
// ladder and has to behave like None.
TEST(RarityLadderTest, EachStepKnowsItsPlusLevelMergeAndDowngrade) {
    const struct {
        EquipmentRarity rarity;
        int plus;
        MergeType merge;
        int pieces;
        int materialsBack;
    } steps[]{
        {None, 0, MergeType::None, 0, 0},
        {Rare, 0, MergeType::BasicMerge, 3, 0},
        {Epic, 0, MergeType::PlusMerge, 2, 0},
        {EpicPlus1, 1, MergeType::PlusMerge, 3, 1},
        {EpicPlus2, 2, MergeType::LegendaryMerge, 2, 3},
        {Legendary, 0, MergeType::PlusMerge, 2, 0},
        {LegendaryPlus3, 3, MergeType::MythicMerge, 3, 3},
        {MythicPlus4, 4, MergeType::None, 0, 4},
        {EquipmentRarity{16}, 0, MergeType::None, 0, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(EnumName(step.rarity));
        EXPECT_EQ(GetPlusLevel(step.rarity), step.plus);
        EXPECT_EQ(EquipmentUtil::GetMergeRequirement(step.rarity).type, step.merge);
        EXPECT_EQ(EquipmentUtil::GetMergeRequirement(step.rarity).requiredCount, step.pieces);
        EXPECT_EQ(EquipmentUtil::GetMergeRequirements(step.rarity).size(), step.merge == MergeType::None ? 0u : 1u);
        // A rarity that can't be downgraded gives an empty optional, which counts here as 0
        // materials.
        EXPECT_EQ(EquipmentUtil::CanDowngradeToBase(step.rarity).value_or(Downgrade{}).materialCount,
                  step.materialsBack);
    }
    EXPECT_EQ(EquipmentUtil::CanDowngradeToBase(LegendaryPlus3)->targetRarity, Legendary);
}

// Both enums must give the same name for the same rarity, and a value that neither knows comes out
// as its number instead of an empty name.
TEST(RarityLadderTest, ARarityOutsideTheLadderIsNamedByItsNumber) {
    EXPECT_EQ(ToDisplayName(EquipmentBaseRarity::Mythic), ToDisplayName(Mythic));
    EXPECT_EQ(ToDisplayName(EquipmentBaseRarity::None), ToDisplayName(None));
    EXPECT_EQ(ToDisplayName(EquipmentBaseRarity{7}), "7");
    EXPECT_EQ(ToDisplayName(EquipmentRarity{16}), "16");
}

// EquipmentType{6} is no slot. Each lookup has its own answer for that: no stats, a maximum level
// of 1, and the weapon scroll as the reward.
TEST(EquipmentUtilTest, ALookupOfNoSlotOrNoRowFindsNothingAndThrowsNothing) {
    EquipmentStats row{.level = 3};
    row.bootsStats.values[0] = 7;
    const EquipmentUtil::LevelTable table{row};
    EXPECT_EQ(EquipmentUtil::GetRarityStatsForType(&row, EquipmentType::Boots), &row.bootsStats);
    EXPECT_EQ(EquipmentUtil::GetRarityStatsForType(&row, EquipmentType{6}), nullptr);
    EXPECT_EQ(EquipmentUtil::GetRarityStatsForType(nullptr, EquipmentType::Boots), nullptr);
    // The only row is for level 3 and has a Normal value for boots, so 3 is the highest level that
    // boots can reach.
    EXPECT_EQ(EquipmentUtil::GetMaxLevel(EquipmentType::Boots, Normal, table), 3);
    EXPECT_EQ(EquipmentUtil::GetMaxLevel(EquipmentType{6}, Normal, table), 1);
    EXPECT_EQ(EquipmentUtil::GetScrollRewardType(EquipmentType::Boots), RewardType::ScrollBoots);
    EXPECT_EQ(EquipmentUtil::GetScrollRewardType(EquipmentType{6}), RewardType::ScrollWeapon);
}

TEST(EquipmentUtilTest, GroupingByIdReusesTheListsAndKeepsTheOrderOfFirstSight) {
    const auto piece = [](std::string id, std::string guid) {
        return EquipmentItemData{.ItemId = id, .ItemGuid = guid};
    };
    EquipmentUtil::ItemGroups groups;
    EquipmentUtil::GroupItemsByItemId(std::vector{piece("b", "1"), piece("a", "2"), piece("b", "3")}, groups);
    // The second call empties the old lists but keeps their entries: "b" stays in front with no
    // pieces, "a" holds only the new one and "c" is added at the end. Whoever walks the groups
    // must therefore expect empty ones.
    EquipmentUtil::GroupItemsByItemId(std::vector{piece("a", "4"), piece("c", "5")}, groups);

    std::vector<std::string> seen;
    for (const auto& [id, pieces] : groups) {
        seen.push_back(id + ":");
        for (const EquipmentItemData& item : pieces) seen.back() += item.ItemGuid;
    }
    EXPECT_THAT(seen, ElementsAre("b:", "a:4", "c:5"));
}

// Scrolls are checked before coins, so a player who lacks both is told about the scrolls. The test
// buys exactly the whole climb, which must leave the wallet at zero.
TEST_F(EquipmentTest, LevellingStopsAtWhatIsMissingAndOnePressIsOneEvent) {
    const std::string pistol = Add("eqp_pistol", Normal).ItemGuid;
    const int top = EquipmentUtil::GetMaxLevel(EquipmentType::Weapon, Normal, Tables().equipmentStats);
    EXPECT_EQ(service.TryLevelUp("nothing"), LevelUpResult::ItemNotFound);
    EXPECT_EQ(service.TryLevelUp(pistol), LevelUpResult::InsufficientScrolls);
    repo.AddScroll(EquipmentType::Weapon, CostOfLevel(top).scrolls);
    EXPECT_EQ(service.TryLevelUp(pistol), LevelUpResult::InsufficientCoins);
    inventory.AddCoins(CostOfLevel(top).coins);

    // Going from 1 to the top takes top - 1 calls; an ASSERT stops at the first that fails, as the
    // later checks would mean nothing.
    for (int level = 1; level < top; ++level) ASSERT_EQ(service.TryLevelUp(pistol), LevelUpResult::Success);
    EXPECT_EQ(service.TryLevelUp(pistol), LevelUpResult::AlreadyMaxLevel);
    EXPECT_EQ(Wallet(), LevelCost{});

    service.FlushLevelUpAnalytics();
    // The first flush sends all the level-ups as one event with the final level and the summed
    // coins; the second finds nothing gathered and sends nothing.
    service.FlushLevelUpAnalytics();
    const auto events = Analytics().Named("equipment_levelup");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].IntegerOf("upgrade_level"), top);
    EXPECT_EQ(events[0].IntegerOf("coin_amount"), CostOfLevel(top).coins);
    EXPECT_EQ(Analytics().Named("econ_spend").back().TextOf("type"), "sc_weapon");

    // One call takes the piece all the way back to level 1 and refunds the whole climb, so a
    // second call has nothing left to lower.
    EXPECT_EQ(service.TryLevelDown(pistol), LevelDownResult::Success);
    EXPECT_EQ(service.TryLevelDown(pistol), LevelDownResult::AlreadyMinLevel);
    EXPECT_EQ(Wallet(), CostOfLevel(top));
}

// Equipping moves the slot's level 40 from the shotgun to the pistol and leaves the shotgun at 1.
// The shotgun then counts as the better piece, although its own level is now the lower one.
TEST_F(EquipmentTest, TheLevelStaysWithTheSlotAndAnOverLevelledPieceKeepsItsBestStat) {
    const auto shotgun = Add("eqp_shotgun", Legendary, 40, true);
    const auto pistol = Add("eqp_pistol", Normal);
    EXPECT_FALSE(service.HasBetterEquipment());

    const auto equipped = service.TryEquip(pistol.ItemGuid);
    EXPECT_EQ(equipped.level, 40);
    EXPECT_EQ(equipped.replacedItemGuid, shotgun.ItemGuid);
    EXPECT_THAT(Owned(), ElementsAre("shotgun Legendary 1", "pistol Normal 40*"));
    EXPECT_TRUE(service.HasBetterEquipment());

    const EquipmentConfig& config = *EquipmentUtil::FindEquipmentConfig(Tables().equipments, "eqp_pistol");
    const int top = EquipmentUtil::GetMaxLevel(config.slot, Normal, Tables().equipmentStats);
    // Without a top below 40 the piece wouldn't be over-levelled, and the comparison below would
    // prove nothing. Beyond its top a piece keeps the stat of the top level.
    ASSERT_LT(top, 40);
    EXPECT_EQ(EquipmentUtil::GetStatValue(config, Normal, 40, Tables()),
              EquipmentUtil::GetStatsForLevel(top, Tables().equipmentStats)->weaponStats.Get(Normal));
}

// A Good base wants the same id and rarity at any level. A plus step from EpicPlus1 takes any
// plain Epic of the same slot, so an smg goes with a pistol but an ammo belt doesn't. EpicPlus2
// again wants the same id and rarity. LegendaryPlus3 takes a plain Legendary pistol at level 1 and
// refuses the same one at level 2.
TEST_F(EquipmentTest, EachKindOfMergeAcceptsItsOwnFurtherPieces) {
    const struct {
        EquipmentRarity base;
        const char* id;
        EquipmentRarity rarity;
        int level;
        bool accepted;
    } cases[]{
        {Good, "eqp_pistol", Good, 9, true},
        {Good, "eqp_pistol", Normal, 1, false},
        {Good, "eqp_smg", Good, 1, false},
        {EpicPlus1, "eqp_smg", Epic, 1, true},
        {EpicPlus1, "eqp_pistol", EpicPlus1, 1, false},
        {EpicPlus1, "eqp_ammo_belt", Epic, 1, false},
        {EpicPlus2, "eqp_pistol", EpicPlus2, 1, true},
        {EpicPlus2, "eqp_smg", EpicPlus2, 1, false},
        {LegendaryPlus3, "eqp_pistol", Legendary, 1, true},
        {LegendaryPlus3, "eqp_pistol", Legendary, 2, false},
    };
    for (const auto& test : cases) {
        const auto base = Add("eqp_pistol", test.base);
        // Starting again replaces the base of the case before, so no clearing is needed between
        // cases.
        ASSERT_TRUE(merge.TryStartMerge(base));
        EXPECT_FALSE(merge.IsItemSelectable(base));
        EXPECT_EQ(merge.TrySelectItem(Add(test.id, test.rarity, test.level)), test.accepted) << Owned().back();
    }
    // MythicPlus4 has no further merge. The refused start leaves the running merge as it was, with
    // the base of the last case.
    EXPECT_FALSE(merge.TryStartMerge(Add("eqp_pistol", MythicPlus4)));
    EXPECT_EQ(merge.GetBaseItem()->Rarity, LegendaryPlus3);
}

TEST_F(EquipmentTest, AManualMergeTakesMaterialsAndHandsOnLevelAndSlot) {
    const auto base = Add("eqp_pistol", EpicPlus1);
    const auto worn = Add("eqp_rail_gun", Epic, 12, true);
    // EpicPlus1 needs two further pieces and the rail gun is only one; the material added next
    // makes up the second.
    EXPECT_FALSE(merge.CanItemBeMerged(base));
    repo.AddMaterial(EquipmentType::Weapon, EquipmentBaseRarity::Epic, 1);
    EXPECT_TRUE(merge.CanItemBeMerged(base));

    merge.TryStartMerge(base);
    EXPECT_FALSE(merge.TrySelectMaterial(EquipmentType::Boots, EquipmentBaseRarity::Epic));
    EXPECT_TRUE(merge.TrySelectMaterial(EquipmentType::Weapon, EquipmentBaseRarity::Epic));
    // With one of two places filled the merge does nothing and keeps its selection, so the rail
    // gun can still be added.
    EXPECT_FALSE(merge.ExecuteMerge());
    EXPECT_TRUE(merge.TrySelectItem(worn));
    EXPECT_TRUE(merge.HasSTierFodderSelected(repo));
    // Both places are taken now, so nothing more can be selected.
    EXPECT_FALSE(merge.TrySelectMaterial(EquipmentType::Weapon, EquipmentBaseRarity::Epic));

    // The product takes level 12 from the worn rail gun, so the slot doesn't lose its level along
    // with the piece.
    const auto outcome = merge.ExecuteMerge();
    ASSERT_TRUE(outcome);
    // Wearing the product is left to the caller.
    EXPECT_THAT(Owned(), ElementsAre("pistol EpicPlus2 12"));
    merge.AutoEquip(*outcome);
    EXPECT_THAT(Owned(), ElementsAre("pistol EpicPlus2 12*"));
    EXPECT_FALSE(repo.RemoveMaterial(EquipmentType::Weapon, EquipmentBaseRarity::Epic, 1));
    EXPECT_EQ(Analytics().Named("merge").at(0).TextOf("source_item_2"), "Material_Epic_Weapon");
}

// The merge hands back what it ate and whether the result is to be worn; wearing it is the caller's.
TEST_F(EquipmentTest, TheMergeTellsWhatItAteAndWhetherToWearTheResult) {
    // Called through the interface, whose ExecuteMerge takes the repo and fills two results that
    // belong to the caller.
    IEquipmentMergeService& merges = merge;
    const auto base = Add("eqp_pistol", Normal);
    const auto first = Add("eqp_pistol", Normal, 12, true);
    const auto second = Add("eqp_pistol", Normal, 3);
    ASSERT_TRUE(merges.TryStartMerge(base, EquipmentType::Weapon));
    EXPECT_TRUE(merges.TrySelectItem(second));
    EXPECT_TRUE(merges.TrySelectItem(first));
    std::vector<MergedItemInfo> consumed;
    MergedItemInfo result;
    ASSERT_TRUE(merges.ExecuteMerge(repo, consumed, result));
    const auto describe = [](const MergedItemInfo& item) {
        return fmt::format("{} {} {} {}{}", item.ItemId, EnumName(item.Rarity), EnumName(item.Type), item.Level,
                           item.ShouldAutoEquip ? "*" : "");
    };
    std::vector<std::string> eaten;
    for (const MergedItemInfo& item : consumed) eaten.push_back(describe(item));
    // The base comes first and the others follow in the order of selection, not by level or place
    // in the save.
    EXPECT_THAT(eaten,
                ElementsAre("eqp_pistol Normal Weapon 1", "eqp_pistol Normal Weapon 3", "eqp_pistol Normal Weapon 12"));
    // The star says that a worn piece was eaten, so the result should be worn. The save still
    // shows it unworn, since the merge itself equips nothing.
    EXPECT_EQ(describe(result), "eqp_pistol Good Weapon 12*");
    EXPECT_THAT(Owned(), ElementsAre("pistol Good 12"));

    // A plus step shows only the base's slot and takes its material, which comes last.
    Add("eqp_smg", Epic);
    repo.AddMaterial(EquipmentType::Weapon, EquipmentBaseRarity::Epic, 1);
    ASSERT_TRUE(merges.TryStartMerge(Add("eqp_pistol", EpicPlus1), EquipmentType::Weapon));
    EXPECT_FALSE(merges.ShouldShowItem(EquipmentType::Boots));
    EXPECT_FALSE(merges.ShouldShowMaterial(EquipmentType::Boots));
    EXPECT_TRUE(merges.TrySelectMaterial(EquipmentType::Weapon, EquipmentBaseRarity::Epic));
    EXPECT_TRUE(merges.IsMaterialSelected(EquipmentType::Weapon, EquipmentBaseRarity::Epic));
    // Index 1 is the smg: the Good pistol of the first merge stands before it and the new base
    // after it.
    EXPECT_TRUE(merges.TrySelectItem(repo.GetData().items.at(1)));
    ASSERT_TRUE(merges.ExecuteMerge(repo, consumed, result));
    // A material has no item id, so its line starts with a space, and its level is given as 1.
    EXPECT_EQ(describe(consumed.back()), " Epic Weapon 1");
    EXPECT_FALSE(result.ShouldAutoEquip);
    // The merge has ended, so the filter on the base's slot is gone and boots are shown again.
    EXPECT_TRUE(merges.ShouldShowItem(EquipmentType::Boots));
    // With no merge running the call fails, and it also empties the list that the last merge had
    // filled.
    EXPECT_FALSE(merges.ExecuteMerge(repo, consumed, result));
    EXPECT_TRUE(consumed.empty());

    // A material stands for the plain rarity of its name, without plus levels. Rare has no such
    // counterpart here and gives None.
    for (const auto [material, plain] : {std::pair(EquipmentBaseRarity::Epic, Epic),
                                         {EquipmentBaseRarity::Mythic, Mythic},
                                         {EquipmentBaseRarity::Rare, EquipmentRarity::None}})
        EXPECT_EQ(EquipmentMergeService::GetBaseRarityValue(material), plain);
}

TEST_F(EquipmentTest, AMergeWhoseIngredientsAreGoneTakesNothing) {
    merge.TryStartMerge(Add("eqp_pistol", Epic));
    merge.TrySelectMaterial(EquipmentType::Weapon, EquipmentBaseRarity::Epic);
    // The selected material isn't in stock. Unlike a merge with too few pieces selected, which
    // stays open, this one ends merge mode, and the base stays in the save.
    EXPECT_FALSE(merge.ExecuteMerge());
    EXPECT_FALSE(merge.IsInMergeMode());
    EXPECT_THAT(Owned(), ElementsAre("pistol Epic 1"));
}

// The start line comes before the pieces are checked, and the selection is cleared only after the end line.
TEST_F(EquipmentTest, AManualMergeLogsItsStartBeforeTheCheckAndItsClearAfterTheEnd) {
    // Reduces the log to the three lines that matter, in the order in which they were written.
    const auto steps = [](const LogCapture& log) {
        std::vector<std::string> seen;
        for (const std::string& line : log.lines)
            for (const char* step : {"ExecuteMerge START", "ExecuteMerge SUCCESS", "] Clear |"})
                if (line.find(step) != std::string::npos) seen.emplace_back(step);
        return seen;
    };
    // How many merges analytics had heard of when the end was told.
    struct SentAtTheEnd final : LogSink {
        explicit SentAtTheEnd(const FakeAnalytics& analytics) : analytics(analytics) {}
        // Looks at the analytics at the very moment the end line is written; a look after the
        // merge couldn't tell which of the two came first.
        void Write(LogLevel, std::string_view line) override {
            if (line.find("ExecuteMerge SUCCESS") != std::string_view::npos) sent = analytics.Named("merge").size();
        }
        const FakeAnalytics& analytics;
        std::optional<std::size_t> sent;
    };
    for (const bool vanished : {false, true}) {
        merge.TryStartMerge(Add("eqp_pistol", Good));
        const auto further = Add("eqp_pistol", Good, 3);
        merge.TrySelectItem(further);
        merge.TrySelectItem(Add("eqp_pistol", Good));
        // The piece goes after it was selected, so only the check inside ExecuteMerge can notice.
        if (vanished) repo.RemoveItemByGuid(further.ItemGuid);
        // Capturing starts after the selection, so only lines written by the merge itself are
        // compared.
        LogCapture log;
        SentAtTheEnd atTheEnd(Analytics());
        EXPECT_EQ(merge.ExecuteMerge().has_value(), !vanished);
        EXPECT_FALSE(merge.IsInMergeMode());
        EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
        if (vanished) {
            EXPECT_THAT(steps(log), ElementsAre("ExecuteMerge START", "] Clear |"));
        } else {
            EXPECT_THAT(steps(log), ElementsAre("ExecuteMerge START", "ExecuteMerge SUCCESS", "] Clear |"));
            // None had been sent when the end line was written and one has been by now, so the
            // event follows the line. Only the first round gets here, so no earlier merge adds to
            // the count.
            EXPECT_EQ(atTheEnd.sent, 0U);
            EXPECT_EQ(Analytics().Named("merge").size(), 1U);
        }
    }
}

// Merge-all's products start at level 1: an unworn piece's level goes with it, and the worn piece's comes back with
// the loadout.
TEST_F(EquipmentTest, MergeAllCascadesUpToEpicAndKeepsOnlyTheWornPiecesLevels) {
    // Of four belts three make a Good one, and the one left over is at level 1, so the level 8
    // belt was eaten. Nine pistols make three Good and those one Rare: 1 + 3 + 1 = 5 merges. The
    // two Epic smgs stay, since merge-all takes no plus steps.
    Add("eqp_ammo_belt", Normal, 8);
    AddMany(3, "eqp_ammo_belt", Normal);
    Add("eqp_pistol", Normal, 5, true);
    AddMany(8, "eqp_pistol", Normal);
    AddMany(2, "eqp_smg", Epic);
    ASSERT_TRUE(merge.CanMergeAny());

    // Copied before the merge, because RestoreWorn has to know which pieces were worn and at what
    // level, and the worn pistol is gone afterwards.
    const std::vector<EquipmentItemData> before = repo.GetData().items;
    const auto result = merge.MergeAll();
    // The worn pistol is eaten and nothing is worn until the caller puts the loadout back.
    EXPECT_THAT(Owned(),
                ElementsAre("ammo_belt Normal 1", "smg Epic 1", "smg Epic 1", "ammo_belt Good 1", "pistol Rare 1"));
    for (const auto& event : Analytics().Named("merge")) {
        EXPECT_EQ(event.TextOf("merge_type"), "auto");
        EXPECT_EQ(event.IntegerOf("item_level"), 1);
    }
    merge.RestoreWorn(before, result);
    EXPECT_THAT(Owned(),
                ElementsAre("ammo_belt Normal 1", "smg Epic 1", "smg Epic 1", "ammo_belt Good 1", "pistol Rare 5*"));
    EXPECT_EQ(result.totalMerges, 5);
    EXPECT_EQ(Analytics().Named("merge").size(), 5U);
    // Only what is left at the end counts as a product, the Good belt and the Rare pistol; the
    // three Good pistols in between were eaten again.
    EXPECT_EQ(result.products.size(), 2u);
    EXPECT_EQ(result.highestRarity, Rare);
    // The two Epic smgs could still be merged by hand, but this question covers only what
    // merge-all would do.
    EXPECT_FALSE(merge.CanMergeAny());
}

// The eaten worn piece's id is worn again: its best piece, worn or not, the last of equal ones, at the eaten one's
// level.
TEST_F(EquipmentTest, MergeAllWearsTheBestPieceOfAnEatenIdAtTheEatenLevel) {
    // Each fill runs against an emptied save. The last number is how many equip events the
    // restoring may send: none if the worn piece was never eaten.
    const struct {
        std::string_view name;
        std::function<void()> fill;
        std::vector<std::string> after;
        std::size_t equips;
    } cases[]{
        {"a rare at 7 with two at 1",
         [&] {
             Add("eqp_pistol", Rare, 7, true);
             AddMany(2, "eqp_pistol", Rare);
         },
         {"pistol Epic 7*"},
         1},
        {"a worn piece left alone is not put on again",
         [&] {
             Add("eqp_pistol", Epic, 4, true);
             AddMany(3, "eqp_storm_boots", Normal);
         },
         {"pistol Epic 4*", "storm_boots Good 1"},
         0},
        {"of equal ones the last in the save",
         [&] {
             Add("eqp_pistol", Epic);
             Add("eqp_pistol", Normal, 3, true);
             AddMany(2, "eqp_pistol", Normal);
             Add("eqp_pistol", Epic);
         },
         {"pistol Epic 1", "pistol Epic 3*", "pistol Good 1"},
         1},
        {"a worn piece of the id counts too",
         [&] {
             // A damaged save wears two of them.
             repo.GetData().items.push_back({"eqp_pistol", "also-worn", Epic, 1, true});
             Add("eqp_pistol", Normal, 3, true);
             AddMany(2, "eqp_pistol", Normal);
         },
         {"pistol Epic 3*", "pistol Good 1"},
         1},
        {"the level is the eaten one's, also lower",
         [&] {
             // The level 6 of the unworn pistol is lost with it; the product gets 2 from the worn
             // one and not the highest of the three.
             Add("eqp_pistol", Normal, 2, true);
             Add("eqp_pistol", Normal, 6);
             Add("eqp_pistol", Normal);
         },
         {"pistol Good 2*"},
         1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        repo.GetData().items.clear();
        // Events would otherwise add up over the cases, and the equip count is for one case alone.
        Analytics().events.clear();
        each.fill();
        const std::vector<EquipmentItemData> before = repo.GetData().items;
        merge.RestoreWorn(before, merge.MergeAll());
        EXPECT_THAT(Owned(), testing::ElementsAreArray(each.after));
        EXPECT_EQ(Analytics().Named("equip").size(), each.equips);
    }
}

TEST_F(EquipmentTest, SortingOrdersTheSave) {
    Add("eqp_ammo_belt", Mythic, 1, true);
    Add("eqp_smg", Rare, 1, true);
    Add("eqp_rail_gun", Good);
    Add("eqp_storm_boots", Normal);

    service.SortItems(EquipmentSortMode::ByQuality);
    // The Good rail gun stands before a Mythic belt, so quality is more than rarity, and worn
    // pieces get no place in front. Sorting reorders the saved list itself.
    EXPECT_THAT(Owned(), ElementsAre("rail_gun Good 1", "ammo_belt Mythic 1*", "smg Rare 1*", "storm_boots Normal 1"));
    service.SortItems(EquipmentSortMode::BySlot, true);
    EXPECT_THAT(Owned(), ElementsAre("storm_boots Normal 1", "rail_gun Good 1", "smg Rare 1*", "ammo_belt Mythic 1*"));

    // 7 is no sort mode; such a stored number reads as ByQuality.
    Get<KeyValueSettings>().SetInt("EquipmentSortMode", 7);
    EXPECT_EQ(Get<EquipmentSortSettings>().CurrentMode(), EquipmentSortMode::ByQuality);
}

TEST_F(EquipmentTest, ASlotsLevelIsTheHighestOfItsPiecesWornOrNot) {
    const SlotLevelService& slotLevels = Get<SlotLevelService>();
    EXPECT_EQ(slotLevels.Get(EquipmentType::Weapon), 1) << "no piece";
    Add("eqp_pistol", Epic, 1, true);
    Add("eqp_smg", Rare, 14);
    // This piece belongs to none of the slots asked about, so its level 30 must not raise the
    // weapon slot above 14.
    Add("eqp_retired", Epic, 30);
    Add("eqp_storm_boots", Normal, 6);
    EXPECT_EQ(slotLevels.Get(EquipmentType::Weapon), 14);
    EXPECT_EQ(slotLevels.Get(EquipmentType::Boots), 6);
    EXPECT_EQ(slotLevels.Get(EquipmentType::Gloves), 1);
}

// Both weapons have the same level and the worn one comes second in the save. It must count as the
// holder of the slot's level, or the log would tell of a swap that changes nothing.
TEST_F(EquipmentTest, AWornPieceLevelWithTheFirstOfItsSlotIsNoSwapAndASecondStartDoesNothing) {
    const struct {
        int level;
        const char* first;
        std::vector<std::string> after;
    } cases[]{
        {1, "Normalized 1 slot(s): 0 swap(s), 0 item(s) reset to Level 1.", {"smg Epic 1", "pistol Epic 1*"}},
        {9, "Normalized 1 slot(s): 0 swap(s), 1 item(s) reset to Level 1.", {"smg Epic 1", "pistol Epic 9*"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        repo.GetData().items.clear();
        Add("eqp_smg", Epic, each.level);
        Add("eqp_pistol", Epic, each.level, true);
        LogCapture log;
        Get<EquipmentMigrationService>().NormalizeSlotLevels();
        // By now the other piece is at level 1, so this run has no level to reset and its line
        // reports 0 and 0.
        Get<EquipmentMigrationService>().NormalizeSlotLevels();
        EXPECT_THAT(Owned(), testing::ElementsAreArray(each.after));
        std::vector<std::string> lines;
        std::ranges::copy_if(log.lines, std::back_inserter(lines), [](const std::string& line) {
            return line.find("[EquipmentMigration]") != std::string::npos;
        });
        EXPECT_THAT(lines, ElementsAre(HasSubstr(each.first),
                                       HasSubstr("Normalized 1 slot(s): 0 swap(s), 0 item(s) reset to Level 1.")))
            << "no swap is logged";
    }
}

// The worn pistol takes the slot's highest level, 20, and the smg gets its 3, which is then
// refunded as the smg goes to 1. A level of 0 is raised to 1, and the retired piece keeps its 9.
TEST_F(EquipmentTest, StrayLevelsAreRefundedAtTheStart) {
    Add("eqp_pistol", Epic, 3, true);
    Add("eqp_smg", Epic, 20);
    Add("eqp_ammo_belt", Normal, 0);
    Add("eqp_retired", Normal, 9);

    // The second start finds everything in order; were the refund paid again, the wallet would
    // hold more than the cost of level 3.
    for (int start = 0; start < 2; ++start) {
        Get<EquipmentMigrationService>().NormalizeSlotLevels();
        EXPECT_THAT(Owned(), ElementsAre("pistol Epic 20*", "smg Epic 1", "ammo_belt Normal 1", "retired Normal 9"));
        EXPECT_EQ(Wallet(), CostOfLevel(3));
    }
}

// With each pass over the gear once for each piece, 100,000 pieces took minutes to start with and to show.
TEST_F(EquipmentTest, ALargeCollectionTakesTimeInProportionToItsSize) {
    const std::string ids[] = {"eqp_pistol", "eqp_smg", "eqp_ammo_belt", "eqp_storm_boots", "eqp_chain_mail"};
    std::vector<EquipmentItemData>& items = repo.GetData().items;
    // Levels run from 2 to 8, so no piece starts at 1 and each one at level 1 afterwards was
    // reset. One pass for each piece would make 40,000 * 40,000 = 1.6 billion steps.
    for (int i = 0; i < 40'000; ++i)
        items.push_back({ids[i % 5], fmt::format("bulk-{}", i), EquipmentRarity{i % 4}, 2 + i % 7, i < 5});
    // Processor time, not the clock on the wall, which a busy machine stretches.
    const std::clock_t start = std::clock();
    Get<EquipmentMigrationService>().NormalizeSlotLevels();
    service.SortItems(EquipmentSortMode::ByQuality, true);
    EXPECT_TRUE(service.HasBetterEquipment());
    EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 3.0);
    EXPECT_GE(std::ranges::count(items, 1, &EquipmentItemData::Level), 40'000 - 5)
        << "one piece a slot keeps its level";
}

// The smg stays worn with its level 5, though the pistol has the higher rarity; the pistol is
// taken off and goes to 1. The boots, alone in their slot, are left as they are.
TEST_F(EquipmentTest, ASlotThatADamagedSaveWearsTwiceKeepsOneWornPiece) {
    Add("eqp_pistol", Epic, 3, true);
    std::vector<EquipmentItemData>& items = repo.GetData().items;
    items.push_back({"eqp_smg", "second", Rare, 5, true});
    items.push_back({"eqp_storm_boots", "boots", Rare, 2, true});
    Get<EquipmentMigrationService>().NormalizeSlotLevels();
    EXPECT_THAT(Owned(), ElementsAre("pistol Epic 1", "smg Rare 5*", "storm_boots Rare 2*"));
}

// A forged save held one worn piece many times over, which no other piece matches: the search for a piece to merge
// with went through every piece for each, and kept the lobby waiting for minutes.
TEST_F(EquipmentTest, TheSearchForMergesTakesTimeInProportionToTheCollection) {
    std::vector<EquipmentItemData>& items = repo.GetData().items;
    // All of them share one guid, so they count as the same piece and none can be merged with
    // another.
    for (int i = 0; i < 40'000; ++i) items.push_back({"eqp_pistol", "forged", Epic, 1, true});
    items.push_back({"eqp_storm_boots", "pair-1", Epic, 1});
    const std::unique_ptr<LoadoutNotices> notices = scope.Make<LoadoutNotices>();
    const std::clock_t start = std::clock();
    EXPECT_EQ(notices->ForGearMerge(), Notice::None);
    // The check is prepared once and then asked about every piece, where CanItemBeMerged answers
    // for a single one. It is passed by reference, so that count_if doesn't copy it.
    const auto mergeable = merge.CheckMergeable();
    EXPECT_EQ(std::ranges::count_if(items, std::cref(mergeable)), 0);
    EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 3.0);

    // A second piece makes a pair of the last one, and the check finds it, as a single question does.
    items.push_back({"eqp_storm_boots", "pair-2", Epic, 4});
    EXPECT_EQ(notices->ForGearMerge(), Notice::Improve);
    // Epic boots at levels 1 and 4 make a pair, since the level doesn't matter for this step; the
    // forged pistols still have no partner.
    EXPECT_TRUE(merge.CanItemBeMerged(items.back()));
    EXPECT_FALSE(merge.CanItemBeMerged(items.front()));
}

} // namespace
} // namespace vg
