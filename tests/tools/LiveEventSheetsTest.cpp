/*
 * Checks how the live-event sections are read from their sheets, where each event has a document
 * of its own. The fixture writes a document as a folder and each tab as a CSV file in it, and the
 * loader finds them by the sheet ids and ranges in the config. Readers of this kind are more
 * lenient than those of the battle tables: many odd rows are skipped or given a default, some with
 * a warning, and others fail the whole section with an error that names the cell. The tests pin
 * down which is which. The last one compares the shipped sheets with the sections that the game
 * loads.
 */
#include "base/files/AssetFiles.h"
#include "base/records/Records.h"
#include "config/loading/DesignerAsset.h"
#include "config/loading/RemoteConfigJsonStore.h"
#include "config/loading/RemoteSection.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabase.h"
#include "config/tables/TreasureTowerConfig.h"
#include "config/tables/VeilgateBountyFeatureConfig.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"
#include "tools/importer/SheetDatabaseLoader.h"

#include <gmock/gmock.h>

#include <functional>

namespace vg {

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

/// Documents of their own, one folder each, with a tab for each range.
struct LiveEventSheets : testing::Test {
    /// A tab of the document, read from its second row.
    void AddTab(const std::string& document, const std::string& setting, const std::string& rows) {
        // The folder is the document and the file is the tab, so two documents can each have a tab
        // of the same name.
        folder.Write(document + "/" + setting + ".csv", "heading\n" + rows);
        // Ranges are kept by setting and not by document. Once set here, a range serves each
        // document that is read with it.
        config.ranges[setting] = setting + "!A2:Z";
    }

    // Made from the folder and the config as they are at the call, so tests change either of them
    // between two reads.
    SheetDatabaseLoader Loader() const { return {SheetsService(folder.Path()), config}; }

    TempFolder folder;
    SheetImportConfig config;
    LogCapture log;
};

CellPosition At(int x, int y) { return {x, y}; }

TEST_F(LiveEventSheets, ADiceBoardIsDrawnInItsSheetWithTheLastRowAtTheBottom) {
    // The blank id is passed over in silence, and the broken document costs an error but not the
    // good board beside it.
    config.sheetIdLists["zadireduEventSheetIds"] = {"", "board", "broken"};
    // "seven" is no number and reads as 0 without an error. The purchase limit isn't in the tab at
    // all and keeps its default of 20.
    AddTab("board", "zadireduConfigRange", "attachmentName,night\nunlockLevel,seven\ndiceCostPerUnit,90\n");
    AddTab("board", "zadireduCellRewardsRange", "Coin,small,3\nshort,row\n");
    AddTab("board", "zadireduCategoryRewardsRange", "small,coin,100,1\n");
    // A cell is written as type, way on, second way, length of the road and fallback, parted by
    // colons, and the later parts may be left off. The lower row of the sheet is y 0, so a step up
    // adds 1 to y.
    AddTab("board", "zadireduBoardRange", "A:R,B:D,Start:R:U:3:Gem,,S:R::3\nStart:U,C:L,D:,E:R:r,N/A:U\n");
    // A kind may be a name or a number, and 8 is Kills. The id takes the fourth cell, the target,
    // so the last row becomes Kills_50. An unknown name drops its quest with a warning.
    AddTab("board", "zadireduQuestsRange",
           "Play,PlayChapter,1,3,0,,,2\nSpend,Spendgems,1,300,0,,,5\nNumbered,8,2,50,1,,,1\n");
    AddTab("board", "zadireduMilestonesRange", "20,gem,5\n");
    // The broken document needs the other tabs too, with rows that each of them can read, so that
    // the error can only come from its board. The ranges are already set by the tabs above, so
    // writing the files is enough.
    for (const char* setting : {"zadireduConfigRange", "zadireduCellRewardsRange", "zadireduCategoryRewardsRange",
                                "zadireduQuestsRange", "zadireduMilestonesRange"})
        folder.Write(std::string("broken/") + setting + ".csv", "heading\n1,2,3,4,5,6,7,8\n");
    folder.Write("broken/zadireduBoardRange.csv", "heading\nStart:R::three\n");

    const std::vector<ZadireduEventConfig> boards = Loader().ReadZadireduEvent();

    ASSERT_EQ(boards.size(), 1u);
    const ZadireduEventConfig& board = boards[0];
    EXPECT_EQ(std::tuple(board.attachmentName, board.unlockLevel, board.diceCostPerUnit, board.maxDicePurchase),
              std::tuple("night", 0, 90, 20));
    // Fills in the parts that a short cell leaves out: no second way, no road and no fallback.
    const auto cell = [](const char* type, CellPosition at, CellPosition next, CellPosition second = {}, int road = 0,
                         const char* fallback = "") {
        return ZadireduBoardCell{at, type, next, second, road, fallback};
    };
    // Cells come row by row from the top, and the blank one gives none. "A:R" at (0, 1) leads to
    // (1, 1). Nothing checks that a way stays on the board: the second way of Start leads to (2,
    // 2), above the top row. "D:" has no way and leads to itself, and the lower-case "r" of E
    // isn't read as one.
    EXPECT_EQ(ToJsonText(board.boardLayout),
              ToJsonText(std::vector{cell("A", At(0, 1), At(1, 1)), cell("B", At(1, 1), At(1, 0)),
                                     cell("Start", At(2, 1), At(3, 1), At(2, 2), 3, "Gem"),
                                     cell("S", At(4, 1), At(5, 1), {}, 3), cell("Start", At(0, 0), At(0, 1)),
                                     cell("C", At(1, 0), At(0, 0)), cell("D", At(2, 0), At(2, 0)),
                                     cell("E", At(3, 0), At(4, 0)), cell("N/A", At(4, 0), At(4, 1))}));
    EXPECT_THAT(board.cellRewards, ElementsAre(Field(&BoardCellReward::rewardCategory, "small")));
    EXPECT_THAT(board.quests,
                ElementsAre(Field(&EventQuestConfig::id, "PlayChapter_3"), Field(&EventQuestConfig::id, "Kills_50")));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Unknown ChallengeType in board quests: Spendgems")));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Failed to load board event config: zadireduBoardRange.csv, row 2, "
                                                  "column A: the road length \"three\" is not a whole number")));
}

TEST_F(LiveEventSheets, ATrailKeepsItsCellsWholeAndItsTextsFromTheInfoRange) {
    // Three rows of three with one blank make eight cells. The digit in "Cell2" and "End2" is part
    // of the type.
    AddTab("trail", "treasureHuntBoardRange", "Cell,Cell,End\nCell2,,End2\nCell,Cell,End\n");
    AddTab("trail", "treasureHuntCaveBoardRange", "CaveStart,CaveSoil\n");
    AddTab("trail", "treasureHuntCellRewardsRange", "Cell,berry,1\n");
    AddTab("trail", "treasureHuntCategoryRewardsRange", "berry,coin,10,1\n");
    AddTab("trail", "treasureHuntCaveCollectiblesRange", "Red,gem,1,5,3\n");
    AddTab("trail", "treasureHuntInfoRange", "title,text\nForest,Walk the trail\n");
    AddTab("trail", "treasureHuntExchangeRange", "40,gem,20,2,1\n");
    // A range that is set but blank counts as no tab and gives no error, where a range that names
    // an absent tab would.
    config.ranges["treasureHuntConfigRange"] = "";

    const std::optional<TreasureHuntEventConfig> trail = Loader().ReadTreasureHuntEventConfig("trail");

    ASSERT_TRUE(trail);
    EXPECT_EQ(std::tuple(trail->infoTitle, trail->infoText, trail->boardRows),
              std::tuple("Forest", "Walk the trail", 8));
    ASSERT_EQ(trail->boardLayout.size(), 8u);
    // The first row of the sheet is y 2 of three. It fills the places 0 to 2 of the list, so place
    // 3 is the first cell of the second row, at y 1.
    EXPECT_EQ(ToJsonText(trail->boardLayout.front()), ToJsonText(TreasureHuntBoardCell{At(0, 2), "Cell"}));
    EXPECT_EQ(ToJsonText(trail->boardLayout[3]), ToJsonText(TreasureHuntBoardCell{At(0, 1), "Cell2"}));
    EXPECT_THAT(trail->exchangeItems, ElementsAre(Field(&EventExchangeItem::limit, 2)));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LiveEventSheets, AWheelSortsItsMilestonesAndStartsFromItsOwnDefaults) {
    config.sheetIdLists["itemWheelSheetIds"] = {"wheel"};
    // The second row has a weight but no reward, so it gives no slot.
    AddTab("wheel", "itemWheelSlotsRange", "gem,,10,5\n,,1,1\n");
    // Out of order and with 50 twice. The steps are sorted by their spins, and rows with the same
    // spins become one step with the rewards of both.
    AddTab("wheel", "itemWheelMilestonesRange", "50,gem,,10\n20,coin,,100\n50,runeKey,,1\n");
    // A quest without a kind is left out in silence and an unknown kind with a warning. The id
    // here takes the third cell, so the last row is Kills_2, while the dice board takes the
    // fourth.
    AddTab("wheel", "itemWheelQuestsRange",
           "Spin,,1,5,0,chip,,1\nKill,Kill,1,5,0,chip,,1\nWin,Kills,2,100,0,chip,,3\n");
    AddTab("wheel", "itemWheelInfoRange", ",Spin to win\n");

    const std::optional<ItemWheelRemoteConfig> wheel = Loader().ReadItemWheel();

    ASSERT_TRUE(wheel);
    ASSERT_EQ(wheel->features.size(), 1u);
    const ItemWheelFeatureConfig& feature = wheel->features[0];
    // The document has no config tab, so the name and the level are the defaults of the wheel. The
    // blank title keeps its default too, while the text beside it is taken from the sheet.
    EXPECT_EQ(std::tuple(feature.attachmentName, feature.unlockLevel, feature.infoTitle, feature.infoText),
              std::tuple("item_wheel_v1", 20, "Item Wheel", "Spin to win"));
    EXPECT_EQ(feature.slots.size(), 1u);
    ASSERT_THAT(feature.milestones, ElementsAre(Field(&ItemWheelMilestoneStepConfig::spinsRequired, 20),
                                                Field(&ItemWheelMilestoneStepConfig::spinsRequired, 50)));
    EXPECT_EQ(feature.milestones[1].rewards.size(), 2u);
    EXPECT_THAT(feature.quests, ElementsAre(Field(&ItemWheelQuestConfig::id, "Kills_2")));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Unknown item wheel quest category 'Kill'")));
}

TEST_F(LiveEventSheets, ASeasonPassMergesTheRowsOfAChestAndFailsOnAnUnreadAmount) {
    config.sheetIds["seasonPassSheetId"] = "pass";
    // After the first three cells come pairs of reward and amount for the free, the epic and the
    // legendary track. A blank pair leaves its track empty, and a row that ends early leaves all
    // three empty.
    AddTab("pass", "seasonPassStepsRange", "1,40,0,coin,100,,,gem,5\n2,80,10\n");
    // Chest 1 has two rows, which become one step with both rewards. The first row sets its xp, so
    // the 800 in the later one is not used.
    AddTab("pass", "seasonPassOverflowRange", "1,500,gem,20\n2,300\n1,800,basicKey,1\n");
    std::optional<SeasonPassRemoteConfig> pass = Loader().ReadSeasonPass();
    ASSERT_TRUE(pass);
    const SeasonPassFeatureConfig& season = pass->features.at(0);
    EXPECT_EQ(std::tuple(season.attachmentName, season.unlockLevel), std::tuple("season_pass_v1", 7));
    EXPECT_EQ(std::tuple(season.steps[0].freeRewards.size(), season.steps[0].epicRewards.size(),
                         season.steps[0].legendaryRewards.size(), season.steps[1].freeRewards.size()),
              std::tuple(1u, 0u, 1u, 0u));
    ASSERT_EQ(season.overflowSteps.size(), 2u);
    EXPECT_EQ(std::tuple(season.overflowSteps[0].xpRequired, season.overflowSteps[0].rewards.size()),
              std::tuple(500, 2u));

    // The coin has a blank amount in E, and that is what fails the section. The "x" stands in F,
    // the next reward's name.
    AddTab("pass", "seasonPassStepsRange", "1,40,0,coin,,x\n");
    EXPECT_FALSE(Loader().ReadSeasonPass());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Failed to load season pass config: seasonPassStepsRange.csv, row 2, "
                                                  "column E")));
}

TEST_F(LiveEventSheets, TheScheduleReadsEveryNumberLeniently) {
    config.sheetIds["timedEventsSheetId"] = "schedule";
    // "soon" is no time and reads as 0. A row without an id is left out, and a row that ends early
    // keeps blanks for the rest.
    AddTab("schedule", "timedEventsRange", "pass,season_pass,,season_1,soon,86400,0,1\n,ignored\nlto_1,lto,gear\n");
    const std::optional<TimedEventsConfig> schedule = Loader().ReadTimedEventsConfig();
    ASSERT_TRUE(schedule);
    ASSERT_EQ(schedule->anchors.size(), 2u);
    // The type and the subtype of an anchor are joined by an underscore, so "lto" with "gear" is
    // "lto_gear".
    EXPECT_EQ(std::tuple(schedule->anchors[0].anchor_epoch, schedule->anchors[0].duration_seconds,
                         schedule->anchors[1].GetCompositeEventType(), schedule->anchors[1].attachment_name),
              std::tuple(0, 86400, "lto_gear", ""));
}

TEST_F(LiveEventSheets, ArenasReadTheirSettingsSlotsBandsAndShop) {
    config.sheetIds["rushArenaSheetId"] = "rush";
    // The first two columns are names and values, with the blanks around them dropped. The fifth
    // column is a list of its own beside them, the gem costs of a challenge, and its "x" is
    // skipped.
    AddTab(
        "rush", "rushArenaConfigRange",
        " unlockLevel , 12 ,,,50\nconfigName,daily_rush,,,100\nchapterHPMultiplierPowerA,1.5\nskillWeightRare,9,,x\n");
    // The heading row has no numbers for its places and is left out. The coin at the end has no
    // amount, so the band keeps just the gems.
    AddTab("rush", "rushArenaDailyRewardsRange", "from,to,reward,amount\n1,3,gem,100,coin\n");
    // The row ends at the distance, so the hp multiplier reads as 1, as for a coin cave wave.
    AddTab("rush", "rushArenaWaveRange", ",1,1,,Boss,,bug,10,12.5,60,1,5,0.5,1,3-5,90 to 180,8 to 9\n");
    const std::optional<RushArenaConfig> rush = Loader().ReadRushArenaConfig();
    ASSERT_TRUE(rush);
    EXPECT_EQ(std::tuple(rush->unlockLevel, rush->configName, rush->chapterHPMultiplierPowerA, rush->skillWeightRare,
                         rush->isFeatureActive),
              std::tuple(12, "daily_rush", 1.5f, 9, false));
    EXPECT_THAT(rush->challengeGemCosts, ElementsAre(50, 100));
    ASSERT_EQ(rush->dailyRewards.size(), 1u);
    EXPECT_EQ(ToJsonText(rush->dailyRewards[0].rewards), ToJsonText(std::vector<RewardItem>{{"gem", 100}}));
    ASSERT_EQ(rush->waveConfigs.size(), 1u);
    EXPECT_EQ(
        std::tuple(rush->waveConfigs[0].spawnAmount.y, rush->waveConfigs[0].spawnAngle.x, rush->waveConfigs[0].hpMult),
        std::tuple(5.f, 90.f, 1.f));

    config.sheetIds["pvpArenaSheetId"] = "pvp";
    // A list in one cell keeps the pieces that are numbers, 0 among them, and drops the others.
    // Rows with blank names fill the slots from columns D to F: the slot, its damage divisor and
    // its first cooldown.
    AddTab("pvp", "pvpArenaConfigRange",
           "isFeatureActive,TRUE\nrefreshGemCost,\"N/A,0, 20,x,40\"\n,,,1,4,2.5\n,,,2,8,6\nticketGemCost,50\n");
    // Leagues are matched with their case, so the row for "gold" is left out.
    AddTab("pvp", "pvpArenaRewardsRange", "Gold,Weekly,1,1,gem,500\ngold,Weekly,2,2,gem,1\n");
    // "free" is no price, so that row is left out. The coin comes out first although it is written
    // last: the shop is not kept in the order of the sheet.
    AddTab("pvp", "pvpArenaShopRange", "100,runeKey,1,5,2\nfree,gem,1,1,0\n30,coin,500,10,1\n");
    // What the sheet doesn't set is taken from the config that is passed in, here the five tickets
    // a day.
    PvpArenaConfig before;
    before.ticketsPerDay = 5;
    const std::optional<PvpArenaConfig> pvp = Loader().ReadPvpArenaConfig(before);
    ASSERT_TRUE(pvp);
    EXPECT_EQ(std::tuple(pvp->isFeatureActive, pvp->ticketsPerDay, pvp->ticketPurchaseCost), std::tuple(true, 5, 50));
    EXPECT_THAT(pvp->refreshGemCosts, ElementsAre(0, 20, 40));
    EXPECT_THAT(pvp->slotDamageDivisors, ElementsAre(4, 8));
    EXPECT_THAT(pvp->slotFirstCastCooldowns, ElementsAre(2.5f, 6));
    EXPECT_THAT(pvp->rewards, ElementsAre(Field(&PvpArenaRewardEntry::league, 2)));
    EXPECT_THAT(pvp->shopItems, ElementsAre(Field(&PvpArenaShopItemEntry::id, "shop_coin"),
                                            Field(&PvpArenaShopItemEntry::id, "shop_runeKey")));
    EXPECT_THAT(log.errors, IsEmpty());
}

// A bad wave or an unreadable band used to leave an empty table inside a section read as a success.
TEST_F(LiveEventSheets, ABadCellAnywhereInAnArenaGivesNoSectionAndNamesTheCell) {
    config.sheetIds["rushArenaSheetId"] = "rush";
    AddTab("rush", "rushArenaConfigRange", "unlockLevel,12\n");
    // The amount "x-5" has the form of a range, so its first end is read as a number and fails. An
    // amount with no dash is not an error, as the next test shows.
    AddTab("rush", "rushArenaWaveRange", ",1,1,,Boss,,bug,10,12.5,60,1,5,0.5,1,x-5\n");
    EXPECT_FALSE(Loader().ReadRushArenaConfig());

    config.sheetIds["pvpArenaSheetId"] = "pvp";
    AddTab("pvp", "pvpArenaConfigRange", "unlockLevel,12\n");
    // The range is set but its tab is absent, which fails the section. With no range set at all
    // the shop would just be passed over.
    config.ranges["pvpArenaShopRange"] = "Missing!A2:E";
    EXPECT_FALSE(Loader().ReadPvpArenaConfig({}));

    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("rushArenaWaveRange.csv, row 2, column O: \"x\" is not a whole number"),
                            HasSubstr("there is no Missing.csv")));
}

// Rows that a reader passes over or fills with a default keep the section: only a missing tab or a bad wave fails it.
TEST_F(LiveEventSheets, AnArenaOrBankRowThatIsSkippedOrDefaultedKeepsItsSection) {
    config.sheetIds = {{"rushArenaSheetId", "rush"}, {"pvpArenaSheetId", "pvp"}, {"piggyBankSheetId", "bank"}};
    AddTab("rush", "rushArenaConfigRange", "unlockLevel,3\n");
    AddTab("pvp", "pvpArenaConfigRange", "unlockLevel,3\n");
    // Gives one field of the section as text, or "none" if the section was not read, so a section
    // that fails shows up as a plain difference from the expected text.
    const auto rush = [](const SheetDatabaseLoader& loader, auto field) {
        const auto section = loader.ReadRushArenaConfig();
        return section ? ToJsonText(field(*section)) : "none";
    };
    const auto pvp = [](const SheetDatabaseLoader& loader, auto field) {
        const auto section = loader.ReadPvpArenaConfig({});
        return section ? ToJsonText(field(*section)) : "none";
    };
    // Values to start from, which show what the bank's sheet changes and what it leaves as it was.
    PiggyBankConfig bank;
    bank.unlockLevel = 7;
    bank.fullDurationMinutes = 600;
    // Each case adds one tab to the documents above and compares what its reader makes of it. A
    // band whose end is "x" is dropped whole, while a band with readable ends loses only its
    // rewards without a name or an amount. A shop row needs a price and a reward, but its amount
    // may be unreadable and then reads as 0.
    const struct {
        std::string document, setting, rows;
        std::function<std::string(const SheetDatabaseLoader&)> read;
        std::string expected;
    } cases[] = {
        {"rush", "rushArenaWaveRange", ",1,1,,,,bug,10,1,60,1,5,0.5,1,3,90 to 180,8 to 9\n",
         [&](auto& l) {
             return rush(l, [](auto& s) {
                 // The amount is written as "3" and not as a range, so both of its ends read as 0.
                 // The multipliers lie past the end of the row and read as 1.
                 const WaveConfig& wave = s.waveConfigs.at(0);
                 return fmt::format("{} {} {}", wave.spawnAmount.x, wave.spawnAmount.y, wave.damageMult);
             });
         },
         ToJsonText(std::string("0 0 1"))},
        {"rush", "rushArenaEventRewardsRange", "rank,to,reward\n4,x,gem,1\n2, 9 ,,5,coin, 7 ,key\n",
         [&](auto& l) { return rush(l, [](auto& s) { return s.eventRewards; }); },
         ToJsonText(std::vector<RushArenaRewardEntry>{{2, 9, {{"coin", 7}}}})},
        {"rush", "rushArenaInfoTextRange", " Rush \n",
         [&](auto& l) { return rush(l, [](auto& s) { return fmt::format("'{}' '{}'", s.infoTitle, s.infoText); }); },
         ToJsonText(std::string("'Rush' ''"))},
        {"pvp", "pvpArenaRewardsRange", "league,board,from,to\nMaster,Daily,1,2\ngold,Daily,1,2\nGold,daily,1,2\n",
         [&](auto& l) { return pvp(l, [](auto& s) { return s.rewards; }); },
         ToJsonText(std::vector<PvpArenaRewardEntry>{{4, 0, 1, 2, {}}})},
        {"pvp", "pvpArenaShopRange", "price,type\n5, gem ,x,,2\n,coin,1,1,1\n9,,1,1,0\n",
         [&](auto& l) { return pvp(l, [](auto& s) { return s.shopItems; }); },
         ToJsonText(std::vector<PvpArenaShopItemEntry>{{.id = "shop_gem", .reward = {"gem", 0}, .price = 5}})},
        {"bank", "piggyBankRange", "sku,bank_pack\nfullDurationMinutes,5\nisFeatureActive, TrUe \nenemyToGem,many\n",
         [&](auto& l) {
             // The pack and the switch come from the sheet, the switch in any letter case and with
             // blanks around it. The 5 in the sheet doesn't replace the 600 that was passed in,
             // "many" leaves the gems at 0, and the unlock level isn't in the sheet and stays 7.
             const auto section = l.ReadPiggyBankConfig(bank);
             return section ? fmt::format("{} {} {} {} {}", section->productId, section->fullDurationMinutes,
                                          section->isFeatureActive, section->enemyToGem, section->unlockLevel)
                            : "none";
         },
         "bank_pack 600 true 0 7"},
    };
    for (const auto& each : cases) {
        // AddTab changes the ranges, and they are put back at the end of the turn. The file stays
        // in the folder, but without its range no later case reads it.
        const SheetImportConfig before = config;
        AddTab(each.document, each.setting, each.rows);
        EXPECT_EQ(each.read(Loader()), each.expected) << each.setting;
        config = before;
    }

    // A name of a league or a board is matched as written, and one that isn't known reads as -1.
    int diamond = 0;
    // Starts at 0, which is a real place in these lists, so the -1 below can only have been
    // written by the failed parse.
    int lowerCase = 0;
    int board = 0;
    EXPECT_TRUE(SheetDatabaseLoader::TryParsePvpLeague("Diamond", diamond));
    EXPECT_FALSE(SheetDatabaseLoader::TryParsePvpLeague("diamond", lowerCase));
    EXPECT_FALSE(SheetDatabaseLoader::TryParsePvpBoard("Weekly ", board));
    EXPECT_EQ(std::tuple(diamond, lowerCase, board), std::tuple(3, -1, -1));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LiveEventSheets, OffersAndChapterPacksReadSegmentsInAnyLetterCase) {
    config.sheetIds["ltoSheetId"] = "lto";
    // A segment is a name in any letter case or its number, and 0 is Nonpayer. "whale" is neither,
    // so its row is dropped with a warning.
    AddTab("lto", "ltoSlotsRange", "gear_sale,payer,,gear_big\ngear_sale,whale,,gear_small\ngear_sale,0,,gear_ad\n");
    // The first offer ends after its reward's name, and the amount reads as 0. The second fills
    // all four pairs of reward and amount, which puts the limit of 3 purchases in the cell after
    // them.
    AddTab("lto", "ltoDefinitionsRange", "gear_big,vg_big,gem\ngear_ad,ad_impression,a,1,b,2,c,3,d,4,3\n");
    AddTab("lto", "ltoAttachmentsRange", "gear_sale\n");
    const auto slots = Loader().ReadLimitedTimeOfferSlotConfig();
    ASSERT_TRUE(slots);
    EXPECT_THAT(slots->slots, ElementsAre(Field(&LimitedTimeOfferSlot::segment, PlayerSegment::Payer),
                                          Field(&LimitedTimeOfferSlot::segment, PlayerSegment::Nonpayer)));
    const auto definitions = Loader().ReadLimitedTimeOfferDefinitionConfig();
    ASSERT_TRUE(definitions);
    EXPECT_EQ(ToJsonText(definitions->definitions[0].rewards), ToJsonText(std::vector<RewardItem>{{"gem", 0}}));
    EXPECT_EQ(std::tuple(definitions->definitions[1].rewards.size(), definitions->definitions[1].maxPurchases),
              std::tuple(4u, 3));
    const auto attachments = Loader().ReadLimitedTimeOfferAttachmentConfig();
    ASSERT_TRUE(attachments);
    EXPECT_EQ(ToJsonText(attachments->attachments),
              ToJsonText(std::vector{LimitedTimeOfferAttachmentInfo{"gear_sale"}}));

    config.sheetIds["chapterPackSheetId"] = "packs";
    // The coin's amount "x" reads as 0 and the coin stays in the pack. The second row has no
    // product id and gives no pack.
    AddTab("packs", "chapterPacksRange", "1,vg_pack_1,2,gem,300,coin,x,,,,,500\n2,,5\n");
    // The kind of a range and its segment are both read in any letter case. An unknown kind and an
    // unknown segment each drop their row with a warning, which leaves one range in each list.
    AddTab("packs", "chapterPackRangesRange",
           "pack range,Payer,0,5\nSurfacing Range,nonpayer,0,1\nOther,Payer,0,1\nPack Range,whale,0,1\n");
    const auto packs = Loader().ReadChapterPack();
    ASSERT_TRUE(packs);
    // There is no config tab yet, so this is the default. The last check needs it to be true, or
    // it couldn't tell that FALSE was read.
    EXPECT_TRUE(packs->isEnabled);
    ASSERT_EQ(packs->packs.size(), 1u);
    EXPECT_EQ(
        std::tuple(packs->packs[0].visibleValue, packs->packs[0].rewards.size(), packs->packs[0].rewards[1].amount),
        std::tuple(500, 2u, 0));
    EXPECT_EQ(std::tuple(packs->segmentPackFilterRanges.size(), packs->segmentPackRanges.size()), std::tuple(1u, 1u));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("invalid segment 'whale' for offer 'gear_small'"),
                                          HasSubstr("unknown type 'Other'"), HasSubstr("invalid segment 'whale'")));

    // The switch is read as written: a stray blank makes a value that is no yes or no, and changes nothing.
    AddTab("packs", "chapterPackConfigRange", "isEnabled,FALSE\nisEnabled,true \n isEnabled,true\n");
    // In the third row the blank stands before the name, so that row doesn't name the switch
    // either, and the FALSE of the first row holds.
    EXPECT_FALSE(Loader().ReadChapterPack()->isEnabled);
}

TEST_F(LiveEventSheets, TheBountyAndTowerTablesFailTheLoadOnARequiredCell) {
    config.sheetIds["treasureTowerSheetId"] = "tower";
    AddTab("tower", "treasureTowerFloorListRange", "1,Regular\n2,Treasure\n");
    // The first row of a room type wins, so the Regular row with two nines changes nothing. The
    // Treasure room ends up with 5, 1 and 40 from the extra crate tab, and not with the 4 written
    // here.
    AddTab("tower", "treasureTowerRoomConfigRange", "Regular,,3,0\nTreasure,,4\nRegular,,9,9\n");
    AddTab("tower", "treasureTowerCategoryWeightRange", "Regular,small,1\n");
    // The amount "x" is no number and reads as 1, not 0.
    AddTab("tower", "treasureTowerRewardEntriesRange", "small,coin,x,1\n");
    AddTab("tower", "treasureTowerExtraCrateRange", "Treasure,,5,1,40\n");
    AddTab("tower", "treasureTowerReviveRange", "0,10\n1,50\n");
    config.sheetIds["veilgateBountySheetId"] = "bounty";
    // The one-cell row is passed over as too short. The unlock level stands in the ninth cell of
    // the first full row, so it is 8, and the 3 in the row below doesn't replace it.
    AddTab("bounty", "veilgateBountyRange", "short\n5,coin,100,,,gem,5,,8\n6,,,gem,1,gem,2,,3\n");

    SheetDatabase database;
    ASSERT_TRUE(Loader().ReadAll(database));
    const TreasureTowerConfig& tower = database.treasureTowerConfig;
    EXPECT_EQ(ToJsonText(tower.roomConfigs),
              ToJsonText(std::vector<TreasureTowerRoomConfig>{{"Regular", 3, 0, 0}, {"Treasure", 5, 1, 40}}));
    EXPECT_EQ(std::tuple(tower.rewardEntries.at(0).rewardItem.amount, tower.reviveConfigs.size(), tower.unlockWinLevel),
              std::tuple(1, 1u, 9));
    const VeilgateBountyFeatureConfig& bounty = database.veilgateBountyConfig;
    EXPECT_EQ(std::tuple(bounty.unlockLevel, bounty.steps.size(), bounty.steps[1].freeRewards.size()),
              std::tuple(8, 2u, 0u));

    // This heading has enough cells to count as a step, so unlike the short row above it is not
    // passed over, and "level" fails as a number in column A.
    AddTab("bounty", "veilgateBountyRange", "level,free,amount,tier 1,amount,tier 2,amount\n");
    EXPECT_FALSE(Loader().ReadAll(database));
    // The failed read leaves the two steps from the read before in the database.
    EXPECT_EQ(database.veilgateBountyConfig.steps.size(), 2u);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("veilgateBountyRange.csv, row 2, column A")));
}

/// Each live-event section that has a sheet, as read from it, and as the game loads it.
struct ShippedSection {
    const char* name;
    // Empty when the sheet can't be read. That is equal to no text, so such a section fails the
    // comparison.
    std::function<std::optional<std::string>(const SheetDatabaseLoader&)> read;
    std::function<std::string(const RemoteConfig&)> loaded;
};

// Keeps an unread section empty instead of turning it into the text of a default one, which might
// match by chance.
template <class T> std::optional<std::string> AsText(const std::optional<T>& section) {
    return section ? std::optional(ToJsonText(*section)) : std::nullopt;
}

// Nothing is written here: the sheets that ship with the game are read and compared, section by
// section, with what it loads.
TEST(ShippedSheets, MakeTheLiveEventSectionsThatTheGameLoads) {
    const AssetFiles assets;
    const SheetDatabaseLoader loader(
        SheetsService(assets.PathOf("sheets").value()),
        LoadDesignerAsset<ConfigurationSource>(assets, "ConfigurationSource").sheetImportConfig);
    const RemoteConfig remote = RemoteConfigJsonStore::GetRemoteConfig(assets);
    // The loaded side comes from two places: the timed events and the two arenas from the remote
    // config, the others from the section that is shipped under their name. Boards and trails are
    // read as plain lists and put into their section type first, so that both texts have the same
    // outer shape.
    const ShippedSection sections[] = {
        {"veilgateBoardConfig", [](auto& l) { return ToJsonText(ZadireduEventRemoteConfig{l.ReadZadireduEvent()}); },
         [&](auto&) {
             return ToJsonText(ReadShippedSection<ZadireduEventRemoteConfig>(assets, "veilgateBoardConfig"));
         }},
        {"forestTrailEventConfig",
         [](auto& l) { return ToJsonText(TreasureHuntEventRemoteConfig{l.ReadTreasureHuntEvent()}); },
         [&](auto&) {
             return ToJsonText(ReadShippedSection<TreasureHuntEventRemoteConfig>(assets, "forestTrailEventConfig"));
         }},
        {"itemWheelConfig", [](auto& l) { return AsText(l.ReadItemWheel()); },
         [&](auto&) { return ToJsonText(ReadShippedSection<ItemWheelRemoteConfig>(assets, "itemWheelConfig")); }},
        {"seasonPassConfig", [](auto& l) { return AsText(l.ReadSeasonPass()); },
         [&](auto&) { return ToJsonText(ReadShippedSection<SeasonPassRemoteConfig>(assets, "seasonPassConfig")); }},
        {"timedEventsConfig", [](auto& l) { return AsText(l.ReadTimedEventsConfig()); },
         [](auto& r) { return ToJsonText(r.timedEventsConfig); }},
        {"limitedTimeOfferSlotConfig", [](auto& l) { return AsText(l.ReadLimitedTimeOfferSlotConfig()); },
         [&](auto&) {
             return ToJsonText(ReadShippedSection<LimitedTimeOfferSlotConfig>(assets, "limitedTimeOfferSlotConfig"));
         }},
        {"limitedTimeOfferDefinitionConfig", [](auto& l) { return AsText(l.ReadLimitedTimeOfferDefinitionConfig()); },
         [&](auto&) {
             return ToJsonText(
                 ReadShippedSection<LimitedTimeOfferDefinitionConfig>(assets, "limitedTimeOfferDefinitionConfig"));
         }},
        {"limitedTimeOfferAttachmentConfig", [](auto& l) { return AsText(l.ReadLimitedTimeOfferAttachmentConfig()); },
         [&](auto&) {
             return ToJsonText(
                 ReadShippedSection<LimitedTimeOfferAttachmentConfig>(assets, "limitedTimeOfferAttachmentConfig"));
         }},
        {"chapterPackConfig", [](auto& l) { return AsText(l.ReadChapterPack()); },
         [&](auto&) { return ToJsonText(ReadShippedSection<ChapterPackConfig>(assets, "chapterPackConfig")); }},
        {"piggyBankConfig", [](auto& l) { return AsText(l.ReadPiggyBankConfig({})); },
         [&](auto&) { return ToJsonText(ReadShippedSection<PiggyBankConfig>(assets, "piggyBankConfig")); }},
        // The race's sheet has no switch: whether it runs is the remote setting's alone.
        {"rushArenaConfig",
         [&](auto& l) {
             // The switch is copied from the loaded config before the comparison, so it can't make
             // a difference, and the rest of the section is still compared in full.
             std::optional<RushArenaConfig> race = l.ReadRushArenaConfig();
             if (race) race->isFeatureActive = remote.rushArenaConfig.isFeatureActive;
             return AsText(race);
         },
         [](auto& r) { return ToJsonText(r.rushArenaConfig); }},
        {"pvpArenaConfig", [](auto& l) { return AsText(l.ReadPvpArenaConfig({})); },
         [](auto& r) { return ToJsonText(r.pvpArenaConfig); }},
    };
    // EXPECT and not ASSERT, so one run names each section that differs from its sheet.
    for (const ShippedSection& section : sections)
        EXPECT_EQ(section.read(loader), section.loaded(remote))
            << section.name << " differs from its sheet: change both, or write it anew with veilgate-import "
            << "--live-events and put the enum names back";
}

} // namespace

} // namespace vg
