/*
 * Writes small CSV sheets into a temporary folder, runs the importer over them and checks the
 * records and the error texts that come out. The fixture holds the folder, the range settings and
 * the tables, and a reader is made afresh for nearly each read, so what carries over from one read
 * to the next is in those three. Tests use this to import good rows first and then broken ones,
 * and see that a failed table keeps what it held. Columns matter throughout: the commas in a row
 * decide which column a value lands in, and the errors name that column. The last test reads the
 * sheets that ship with the game instead.
 */
#include "base/Error.h"
#include "base/files/AssetFiles.h"
#include "base/records/Records.h"
#include "config/loading/DesignerAsset.h"
#include "config/loading/RemoteConfigJsonStore.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/AvatarUnlockConfig.h"
#include "config/tables/BargainRows.h"
#include "config/tables/ChapterWave.h"
#include "config/tables/ChestRewardEntry.h"
#include "config/tables/EnemyRows.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/ItemRows.h"
#include "config/tables/QuestRows.h"
#include "config/tables/RewardRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "config/tables/WaveConfig.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"
#include "tools/importer/SheetReader.h"
#include "tools/importer/TableLayout.h"

#include <gmock/gmock.h>

namespace vg {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// A table whose range setting is absent is passed over by the import, so a test adds only the
// sheets that it is about and still expects the whole read to succeed.
struct Importer : testing::Test {
    /// A sheet of its own for one table, read from its second row.
    void AddSheet(const std::string& setting, const std::string& rows) {
        // The heading is row 1 of the file, so the first row that a test gives is row 2 in the
        // error texts. Adding a setting a second time replaces the rows that it had.
        folder.Write(setting + ".csv", "header\n" + rows);
        source.sheetImportConfig.ranges[setting] = setting + "!A2:CO";
    }

    // The four parts are passed anew on each call, so a change to the sheets or the ranges counts
    // from the next Reader(). The last path is the local copy that the save and load test uses.
    SheetReader Reader() { return {tables, source, folder.Path(), folder.PathOf("database.json")}; }

    TempFolder folder;
    ConfigurationSource source;
    SheetDatabaseSo tables;
    // A view into tables, not a copy: after each import or Replace the tests see the new rows
    // through it. It is declared after tables because it binds to a part of it.
    const SheetDatabase& database = tables.database;
    LogCapture log;
};

// Elites are derived records, put after all base enemies so that the base rows keep their places.
// "slow" gets none, since its only multiplier is 0.5, while the single 3 in B's row is enough for
// one.
TEST_F(Importer, ElitesFollowAllBaseEnemiesWithTheirNumbersRoundedUp) {
    AddSheet("enemyRange", "A,a,,,7,3,2,1,1,,,,Old,,,1.5,1.1,2,,,4\nSlow,slow,,,7,3,2,1,1,,,,,,,,,0.5,,,1\nB,b,,,1,1,1,"
                           "1,1,,,,,,,,,,,3,1\n");
    ASSERT_TRUE(Reader().ReadAll());
    const auto id = [](const char* text) { return Field(&Enemy::id, text); };
    ASSERT_THAT(database.enemies, ElementsAre(id("a"), id("slow"), id("b"), id("a_elite"), id("b_elite")));
    const Enemy& elite = database.enemies[3];
    // 7 hp times 1.5 is 10.5 and becomes 11, 3 damage times 1.1 is 3.3 and becomes 4, and a speed
    // of 2 doubles to 4. The elite's own hp multiplier reads 1, as its hp already holds the 1.5.
    // Its name is made from the base name, and the "Old" in column M plays no part.
    EXPECT_EQ(
        std::tuple(elite.name, elite.hp, elite.contactDamage, elite.movementSpeed, elite.mass, elite.eliteHpMultiplier),
        std::tuple("A (Elite)", 11, 4, 4, 4, 1));
}

// Column W names the quirk and column X says whether the halves keep it. The start text ends just
// before column V, so the comma that opens each quirk text moves the name on to W.
TEST_F(Importer, AQuirkMustNameAQuirksTuningThatItsHalvesCanKeep) {
    const std::string start = "A,a,,,7,3,2,1,1,,,,,,,,,,,,1,";
    AddSheet("enemyRange", start + ",batEnemyConfig,1\n");
    ASSERT_TRUE(Reader().ReadAll());
    EXPECT_TRUE(database.enemies.at(0).quirkInHalves);

    // The two rows fail for different reasons: "rotRadius" is refused in W as a name, while
    // "bloaterEnemyConfig" is accepted there and refused only because X asks for halves. Errors
    // add up over both reads, so one check after the loop covers them in order.
    for (const char* quirk : {",rotRadius", ",bloaterEnemyConfig,1"}) {
        AddSheet("enemyRange", start + quirk + "\n");
        EXPECT_FALSE(Reader().ReadAll());
    }
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("row 2, column W: \"rotRadius\" names no quirk's tuning"),
                            HasSubstr("row 2, column X: halves can't keep the quirk \"bloaterEnemyConfig\"")));
    log.errors.clear();
}

// The start text fills the columns up to S, so whatever is added to it begins at column T, the
// stat effects.
TEST_F(Importer, AnItemsEffectsAreNamesOfTheirKindsAndNumbers) {
    const std::string start = "Orb,item_orb,Rare,,N/A,N/A,,,,,,,,1,,,,,,";
    // Semicolons part the stat effects, and each is a stat, a kind and a number with any run of
    // blanks between them. The looks at the end are a view id and a whole number, and blanks
    // around them are dropped too.
    AddSheet("itemRange", start + "MaxHealth Add 0.1;  Dodge  Base 0.05,Pierce,Burning,Freezing,3,Second,Shock,"
                                  "Vampire,0.002,0.2, bullet_pierce  9 ,mouth_steak 10\n");
    // A bargain writes its stat effects in column K in the same form as an item, and names its
    // switch in column L.
    AddSheet("bargainRange", "Fury,bargain_fury,Rare,Good,N/A,N/A,x,,,,Damage Multiply 2,MoreXp\n");
    ASSERT_TRUE(Reader().ReadAll());
    const Item& item = database.items.at(0);
    using enum StatType;
    EXPECT_THAT(item.statEffects,
                ElementsAre(ItemEffect{MaxHealth, EffectType::Add, 0.1f}, ItemEffect{Dodge, EffectType::Base, 0.05f}));
    EXPECT_EQ(std::tuple(item.bullets, item.bulletElement, item.enhancedElement, item.orbitalCount, item.orbit,
                         item.orbitalEffect),
              std::tuple(BulletItem::Pierce, ElementalType::Burning, ElementalType::Freezing, 3, OrbitType::Second,
                         OrbitalEffectType::Shock));
    EXPECT_EQ(std::tuple(item.onHit, item.onHitValue, item.heal, item.bulletLook, item.mouthLook),
              std::tuple(EnemyDamageType::Vampire, 0.002f, 0.2f, PrioritizedFeature{"bullet_pierce", 9},
                         PrioritizedFeature{"mouth_steak", 10}));
    EXPECT_THAT(database.bargainConfigs.at(0).statEffects, ElementsAre(ItemEffect{Damage, EffectType::Multiply, 2}));
    EXPECT_EQ(database.bargainConfigs.at(0).setsSwitch, BargainSwitch::MoreXp);

    // Each text breaks one cell, and its leading commas choose which: seven of them move "Vampyre"
    // from T to AA. In the fourth text the stat effect is good, which shows that the reader gets
    // past T before it refuses "Pierced" in U.
    for (const char* cells :
         {"Health Add 0.1", "MaxHealth Plus 0.1", "MaxHealth Add", "MaxHealth Add 0.1,Pierced", ",,Fire",
          ",,,,,,,Vampyre", ",,,,,,,,,a fifth", ",,,,,,,,,,bullet_lazer", ",,,,,,,,,,,mouth_steak first"}) {
        AddSheet("itemRange", start + cells + "\n");
        EXPECT_FALSE(Reader().ReadAll()) << cells;
    }
    // One error for each read, in the order of the loop. A stat, a kind or a number that can't be
    // read refuses the whole effect, and the text quotes the effect and not just the bad word.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("row 2, column T: \"Health Add 0.1\" is not a stat"),
                                        HasSubstr("row 2, column T: \"MaxHealth Plus 0.1\" is not a stat"),
                                        HasSubstr("row 2, column T: \"MaxHealth Add\" is not a stat"),
                                        HasSubstr("row 2, column U: \"Pierced\" is no change to bullets"),
                                        HasSubstr("row 2, column V: \"Fire\" is no element"),
                                        HasSubstr("row 2, column AA: \"Vampyre\" is no effect on a hit"),
                                        HasSubstr("row 2, column AC: \"a fifth\" is not a number"),
                                        HasSubstr("row 2, column AD: \"bullet_lazer\" is not a view id and a whole"),
                                        HasSubstr("row 2, column AE: \"mouth_steak first\" is not a view id")));
    log.errors.clear();

    // The item row is made good again, with all its effect cells left blank, so that the only
    // error left to find is the bargain's switch.
    AddSheet("itemRange", start + "\n");
    AddSheet("bargainRange", "Fury,bargain_fury,Rare,Good,N/A,N/A,x,,,,,Switch\n");
    EXPECT_FALSE(Reader().ReadAll());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("row 2, column L: \"Switch\" is no switch")));
    log.errors.clear();
}

// The first read gives the level table a row to lose. The second then breaks four tables in four
// ways and leaves the chest rewards whole.
TEST_F(Importer, ARejectedCellIsNamedAndSpoilsOnlyItsOwnTable) {
    AddSheet("levelXpRange", "1,5,5\n");
    ASSERT_TRUE(Reader().ReadAll());

    // The first row is good and the second is not, which tells a table that is replaced whole from
    // one that is filled row by row.
    AddSheet("levelXpRange", "1,9,9\n2,1.5,20\n");
    AddSheet("skillRange", "Short,row\n");
    AddSheet("chestRewardRange", "chest_good,gem,3,12.5\n");
    // A setting that names an absent sheet is an error, unlike a setting that isn't there at all.
    // "A2" is refused earlier still, as the text of a range.
    source.sheetImportConfig.ranges["runeRange"] = "Absent!A2:B";
    source.sheetImportConfig.ranges["heroRange"] = "A2";
    EXPECT_FALSE(Reader().ReadAll());
    // In the order that the import starts its reads: the heroes, the skills, the levels, the runes.
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("\"A2\" is not a range"),
                            HasSubstr("Error reading skills: skillRange.csv, row 2, column C: the row ends"),
                            HasSubstr("levelXpRange.csv, row 3, column B: \"1.5\" is not a whole number"),
                            HasSubstr("no Absent.csv")));
    // Still the 5 of the first import: the good row with 9 was dropped along with the bad one
    // after it.
    EXPECT_THAT(database.levelXp, ElementsAre(Field(&LevelXp::xp, 5)));
    // The chest table was stored although others failed. Its one cell "gem" gives both the type
    // and the id of the reward.
    EXPECT_EQ(std::tie(database.chestRewards.at(0).rewardType, database.chestRewards.at(0).rewardId),
              std::tuple("gem", "gem"));
}

// The loader's own read methods fill the database that they are given and report by their task,
// where ReadAll and Read log the error and return false.
TEST_F(Importer, ABattleTablesReadEndsWithTheErrorThatStoppedItAndWritesOnlyItsOwnTable) {
    AddSheet("levelXpRange", "1,5,5\n");
    // This row is too short for a skill and would fail if the skill sheet were read, so a clean
    // result shows that the level read leaves it alone.
    AddSheet("skillRange", "Dash,dash,2\n");
    SheetReader reader = Reader();
    SheetDatabase filled;
    ASSERT_TRUE(reader.Loader().ReadLevelXpAsync(filled).IsCompleted());
    EXPECT_THAT(filled.levelXp, ElementsAre(Field(&LevelXp::xp, 5)));
    EXPECT_THAT(filled.skills, testing::IsEmpty());

    // The reader was made before this change and still sees the new rows, as the sheet is opened
    // on each read.
    AddSheet("levelXpRange", "1,9,9\n2,1.5,20\n");
    // A failure doesn't throw here. The task completes and holds the error until Result() is asked
    // for, and nothing is logged.
    const Task<> failed = reader.Loader().ReadLevelXpAsync(filled);
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW(failed.Result(), Error);
    EXPECT_THAT(filled.levelXp, ElementsAre(Field(&LevelXp::xp, 5)));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// Slots are matched letter for letter with the plural names of the sheet. "Boot", "gloves" and an
// empty text are no errors: they fall back to Weapon.
TEST(ImporterCells, AnEquipmentSlotIsNamedExactlyAndARarityRunIsFifteenValues) {
    for (const auto& [text, slot] : {std::pair{"Weapons", EquipmentType::Weapon},
                                     {"Body Armours", EquipmentType::BodyArmour},
                                     {"Boots", EquipmentType::Boots},
                                     {"Boot", EquipmentType::Weapon},
                                     {"gloves", EquipmentType::Weapon},
                                     {"", EquipmentType::Weapon}})
        EXPECT_EQ(ParseEquipmentSlot(text), slot) << text;
    // Read from the second cell on: "x" and the blank become 0, 2.5 and 4 stay, and the places
    // past the end of the row are filled with 0 up to fifteen.
    const SheetRow row({"1", "x", "2.5", "", "4"}, "sheet.csv", 2, 0);
    EXPECT_THAT(ParseRarityStats(row, 1), ElementsAre(0, 2.5f, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

// An id is the quest's kind and its target joined by an underscore. The daily sheet has a good row
// too, but nobody asks for it, so its table must stay empty.
TEST_F(Importer, AQuestTableReadAloneNamesItsQuestsAndLeavesTheOtherTables) {
    AddSheet("achievementsRange", "Eight,Kills,1,10,1,gem,,5\n");
    AddSheet("weeklyQuestsRange", "kills,Defeat,500,,10\n");
    AddSheet("dailyQuestsRange", "Kills,Defeat,50,,10\n");
    const SheetReader reader = Reader();
    SheetDatabase filled;
    ASSERT_TRUE(reader.Loader().ReadAchievementsAsync(filled).IsCompleted());
    ASSERT_TRUE(reader.Loader().ReadWeeklyQuestsAsync(filled).IsCompleted());
    EXPECT_THAT(filled.achievements, ElementsAre(Field(&AchievementConfig::id, "Kills_10")));
    // The kind is matched with its case, so "kills" is unknown and becomes the first kind, Login.
    // The same word as "Kills" gives Kills_10 above.
    EXPECT_THAT(filled.weeklyQuests, ElementsAre(Field(&WeeklyQuestConfig::id, "Login_500")));
    EXPECT_THAT(filled.dailyQuests, testing::IsEmpty());
}

TEST_F(Importer, AChapterOrPreviewWaveMustReachItsMultipliersWhereACoinCaveWaveMayEndEarlier) {
    // These cells run from A to Q. What follows puts the boss in S, the loot in T, the hp
    // multiplier in U and the damage multiplier in V, so the first sheet of the loop ends one cell
    // short.
    const std::string upToDistance = "1,2,3,,Boss,,e,1,1.5,9,1,2,0,1,2-5,,4 to 6";
    for (const char* setting : {"waveRangeV3", "heroPreviewWaveRange"}) {
        SCOPED_TRACE(setting);
        log.errors.clear();
        AddSheet(setting, upToDistance + ",,boss_elite,loot,1.5\n");
        EXPECT_FALSE(Reader().ReadAll());
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("column V: the row ends")));
        AddSheet(setting, upToDistance + ",,boss_elite,loot,1.5,2\n");
        log.errors.clear();
        EXPECT_TRUE(Reader().ReadAll());
        // Drops the setting of this turn, so the next turn and the coin cave read after the loop
        // import one table each.
        source.sheetImportConfig.ranges.clear();
    }
    EXPECT_EQ(database.heroPreviewWaveConfigs.at(0).damageMult, 2);
    // A coin cave row has one column less at its start and stops at its distance. The multipliers
    // that it never reaches read as 1.
    AddSheet("coinCaveWaveRange", ",2,3,Boss,,e,1,1.5,9,1,2,0,1,2-5,,4 to 6\n");
    EXPECT_TRUE(Reader().ReadAll());
    EXPECT_EQ(database.coinCaveWaveConfigs.at(0).hpMult, 1);
}

// The counts are of records kept, not of rows read: day 8 and milestone 0 are left out, so two
// rows in each of those sheets count as 1.
TEST_F(Importer, TablesWithASuccessLineOfTheirOwnCountTheirRecordsAndTheOthersSayNothing) {
    AddSheet("chestRewardRange", "chest_good,gem,3,12.5\nchest_good,coin,9,1\n");
    AddSheet("dailyRewardsRange", "1,gem,,5\n8,gem,,5\n");
    AddSheet("weeklyQuestMilestonesRange", "1,gem,5\n0,gem,5\n");
    AddSheet("levelXpRange", "1,5,5\n");
    ASSERT_TRUE(Reader().ReadAll());
    std::vector<std::string> told;
    // Only lines with the word "loaded" are collected. The level table was read as well, and its
    // absence from the list shows that it reports no count.
    for (const std::string& line : log.lines)
        if (line.find("loaded") != std::string::npos) told.push_back(line);
    EXPECT_THAT(told, ElementsAre(HasSubstr("Successfully loaded 2 chest reward entries"),
                                  HasSubstr("Successfully loaded 1 daily reward entries"),
                                  HasSubstr("Successfully loaded 1 weekly quest milestone entries")));
}

// One import checks how several kinds of cell are read: ranges, areas, percentages, lists and the
// names of kinds.
TEST_F(Importer, ReadsTheShapesOfCells) {
    AddSheet("chapterRange", "1,,1,,,e,x,,,-10 to 2.5,1to3,\"1-4,2-10\"\n1,,2,,,e,3,,,,,\"-5-5,0-10\"\n");
    AddSheet("coinCaveWaveRange", ",2,3,Boss,,e,1,1.5,9,1,2,0,1,2-5,,4 to 6,,,,,,25%\n");
    // A comma list loses the blanks around its pieces and a bar list loses its empty pieces, so
    // "x||y" gives x and y. "N/A" stands for an empty list.
    AddSheet("itemRange", "I,i,Fine,\"a , b\",N/A,x||y,,,,,,,,1\nJ,j,Fine,,,,,,,,,,,0\n");
    // Unlock types are matched in any letter case, unlike the kinds of quests, and an unknown one
    // such as "Soon" becomes Unlocked.
    AddSheet("avatarUnlockRange", "a,HERO_unlock,x||y\nb,kill,N/A|boss,3\nc,Soon\n");
    AddSheet("dailyQuestsRange", "login,a,5,,1\n99,b,6,,1\n1,c,7,,1\n");
    ASSERT_TRUE(Reader().ReadAll());

    const ChapterWave& wave = database.waves.at(0);
    // "-10 to 2.5" is a pair, minus sign and all, but "1to3" lacks the blanks around its "to" and
    // leaves the distance at zero. The area "1-4,2-10" is x from 1 to 4 and y from 2 to 10, so its
    // corners are (1, 2) and (4, 10).
    EXPECT_EQ(std::tuple(wave.spawnAngle, wave.spawnDistance, wave.spawnArea),
              std::tuple(Vec2(-10, 2.5), Vec2(), Rect{{1, 2}, {4, 10}}));
    // A dash parts the two ends of an area, so "-5-5" with its leading minus isn't read, and the
    // wave goes without an area of its own.
    EXPECT_FALSE(database.waves.at(1).spawnAreaOverride);
    const WaveConfig& cave = database.coinCaveWaveConfigs.at(0);
    EXPECT_EQ(std::tuple(cave.maxDuration, cave.spawnAmount, cave.hpMult, cave.coinWeight),
              std::tuple(9, Vec2(2, 5), 1, 0.25f));
    EXPECT_THAT(database.items.at(0).type, ElementsAre("a", "b"));
    EXPECT_THAT(database.items.at(0).requires_, ElementsAre("x", "y"));
    EXPECT_TRUE(database.items.at(0).blocks.empty() && database.items.at(1).requires_.empty());
    // Avatar ids are every piece between bars, the empty ones and "N/A" too.
    EXPECT_THAT(database.avatarUnlocks,
                ElementsAre(AllOf(Field(&AvatarUnlockConfig::type, AvatarUnlockType::HeroUnlock),
                                  Field(&AvatarUnlockConfig::unlockIds, ElementsAre("x", "", "y"))),
                            AllOf(Field(&AvatarUnlockConfig::type, AvatarUnlockType::Kill),
                                  Field(&AvatarUnlockConfig::unlockIds, ElementsAre("N/A", "boss"))),
                            AllOf(Field(&AvatarUnlockConfig::type, AvatarUnlockType::Unlocked),
                                  Field(&AvatarUnlockConfig::unlockIds, testing::IsEmpty()))));
    // A kind is its member's exact name or number; anything else is the first kind.
    EXPECT_THAT(database.dailyQuests,
                ElementsAre(Field(&DailyQuestConfig::id, "Login_5"), Field(&DailyQuestConfig::id, "Login_6"),
                            Field(&DailyQuestConfig::id, "XpLevel_7")));
}

TEST_F(Importer, CarriesHeadingsDownAndLeavesOutRowsThatSayNothing) {
    AddSheet("equipmentRange", "Gloves,A,a,,text\n,B,b,,text\n");
    AddSheet("runeStatsRange", "Iron Rune,Speed\n,HP,4,6\n\nCore Rune\n,Damage\n");
    // Of these four rows only the last is kept: 8 is past the last day, "x" is no day, and the
    // third row ends before its amount.
    AddSheet("dailyRewardsRange", "8,gem,,1\nx,gem,,1\n1,gem\n7,coin,,50\n");
    AddSheet("weeklyQuestsRange", "Kills,Defeat,500,,10\nKills,short\n");
    // The blank line gives no record, and a reward named without an amount is still enough for
    // one.
    AddSheet("chapterMilestoneRewardsRange", "coin,,5,gem,,6\n\n,,,,,,energy\n");
    ASSERT_TRUE(Reader().ReadAll());

    EXPECT_EQ(database.equipments.at(1).slot, EquipmentType::Gloves);
    ASSERT_THAT(database.runeStats,
                testing::AllOf(testing::SizeIs(2), testing::Each(Field(&RuneStats::category, RuneCategory::Iron))));
    // The first record is the row with 4 and 6, which has no heading of its own and takes Iron
    // from the row above it.
    EXPECT_EQ(database.runeStats[0].Get(RuneRarity::Good), 6);
    EXPECT_THAT(database.dailyRewards, ElementsAre(Field(&DailyRewardEntry::amount, 50)));
    EXPECT_THAT(database.weeklyQuests, ElementsAre(Field(&WeeklyQuestConfig::id, "Kills_500")));
    ASSERT_EQ(database.chapterMilestoneRewards.size(), 2);
    EXPECT_THAT(database.chapterMilestoneRewards[0].rewards, ElementsAre(RewardItem{"coin", 5}, RewardItem{"gem", 6}));
    EXPECT_EQ(database.chapterMilestoneRewards[1].milestoneId, "ch_2_ml_1");
}

// A row test reads the cells that it needs first: a pause between waves is left out, but only once its place in the
// chapter reads as numbers.
TEST_F(Importer, RowTestsLeaveOutRowsByTheirOwnCellsAlone) {
    const std::string wave = ",,,,,,,,,,,10,1,5,30,1.5,3 to 5,4 to 6,2,,elite,loot,,x\n";
    AddSheet("waveRange", "1,1,,A,,e" + wave + "1,2,,Pause\n1,3,,B,,e" + wave);
    // A blank, a 0 or a word in the level column leaves the row out, while -3 counts as a level.
    // The weapon's values begin at the fourth cell, and the seven given are filled up with zeros
    // to fifteen.
    AddSheet("equipmentStatsRange", ",5\n0,5\nlevel,5\n-3,1\n2,100,3,1,2,3,4,5,6,7\n");
    // "Seven" ends one cell before the amount and is left out without an error.
    AddSheet("achievementsRange", "Seven,Kills,1,10,1,gem,\nEight,Kills,1,10,1,gem,,5\n");
    // A daily milestone needs a fourth cell, so its first row is left out. The weekly table takes
    // the same three cells as a full row.
    AddSheet("dailyQuestMilestonesRange", "1,gem,5\n2,gem,,5\n");
    AddSheet("weeklyQuestMilestonesRange", "1,gem,5\n");
    ASSERT_TRUE(Reader().ReadAll());
    EXPECT_THAT(database.waveConfigs, ElementsAre(Field(&WaveConfig::name, "A"), Field(&WaveConfig::name, "B")));
    EXPECT_THAT(database.waveConfigs[0].possibleEnemies, testing::SizeIs(4));
    ASSERT_THAT(database.equipmentStats,
                ElementsAre(Field(&EquipmentStats::level, -3), Field(&EquipmentStats::level, 2)));
    EXPECT_THAT(database.equipmentStats[1].weaponStats.values,
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(database.achievements, ElementsAre(Field(&AchievementConfig::description, "Eight")));
    EXPECT_THAT(database.dailyQuestMilestones, ElementsAre(Field(&DailyQuestMilestoneConfig::ribbonStep, 2)));
    EXPECT_THAT(database.weeklyQuestMilestones, ElementsAre(Field(&WeeklyQuestMilestoneConfig::ribbonStep, 1)));

    // The same pause row as before, but with "x" for its chapter. The chapter is read before the
    // pause is noticed, so the row fails the table instead of being left out.
    AddSheet("waveRange", "1,1,,A,,e" + wave + "x,2,,Pause\n");
    EXPECT_FALSE(Reader().ReadAll());
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("Error reading waves configuration: waveRange.csv, row 3, column A")));
    EXPECT_THAT(database.waveConfigs, testing::SizeIs(2)) << "a table that fails keeps what it held";
    log.errors.clear();
}

TEST_F(Importer, ARuneChestTableWithoutRowsIsEmptiedWhereOtherTablesStayAsTheyWere) {
    SheetDatabase held;
    held.runeChestRewards = {ChestRewardEntry{.rewardId = "held"}};
    held.rewardInfo = {RewardInfoEntry{.id = "held"}};
    for (const char* rows : {"", "no sheet"}) {
        // A fresh copy of the held rows for each turn, so the second turn doesn't find the rune
        // chests already emptied by the first.
        tables.Replace(SheetDatabase(held));
        // The first turn has a sheet with no rows, the second no setting at all. The string_view
        // makes this a comparison of texts and not of pointers.
        if (rows == std::string_view("")) AddSheet("runeChestRewardRange", rows);
        ASSERT_TRUE(Reader().ReadAll()) << rows;
        EXPECT_THAT(database.runeChestRewards, testing::IsEmpty()) << rows;
        EXPECT_THAT(database.rewardInfo, ElementsAre(Field(&RewardInfoEntry::id, "held"))) << rows;
        source.sheetImportConfig.ranges.clear();
    }
    AddSheet("runeChestRewardRange", "rune_chest_1,rune_core,1,100\n");
    ASSERT_TRUE(Reader().ReadAll());
    EXPECT_THAT(database.runeChestRewards, ElementsAre(Field(&ChestRewardEntry::rewardId, "rune_core")));
}

TEST_F(Importer, ATableReadAloneChangesOnlyItsOwnTableAndAFailureKeepsItsRows) {
    SheetDatabase held;
    held.skills = {Skill{.id = "held"}};
    held.levelXp = {LevelXp{.level = 9}};
    tables.Replace(std::move(held));
    // A good row on purpose: if the read of the level table touched the skills, it would replace
    // "held" and the check below would show it.
    AddSheet("skillRange", "Dash,dash,1,2,3,4,Runs\n");
    AddSheet("levelXpRange", "1,5,5\n");

    ASSERT_TRUE(Reader().Read("level xp"));
    EXPECT_THAT(database.levelXp, ElementsAre(Field(&LevelXp::level, 1)));
    EXPECT_THAT(database.skills, ElementsAre(Field(&Skill::id, "held")));

    AddSheet("levelXpRange", "one,5,5\n");
    EXPECT_FALSE(Reader().Read("level xp"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Error reading level xp")));
    EXPECT_THAT(database.levelXp, ElementsAre(Field(&LevelXp::level, 1)));
    log.errors.clear();

    // Every table that the read-all reads can be read alone.
    AddSheet("levelXpRange", "1,5,5\n");
    for (const std::string_view name : SheetDatabaseLoader::TableNames()) EXPECT_TRUE(Reader().Read(name)) << name;
    // And it reads every table once.
    std::vector<std::string_view> names = SheetDatabaseLoader::TableNames();
    // adjacent_find sees only equal neighbours, so the names must be sorted before it can find one
    // that is listed twice.
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
    // This count hides the fixture's tables inside the test. It adds up the layout lists, so a
    // table that has a layout but no name to be read by makes the numbers differ.
    std::size_t tables = 2; // the bounty and the tower keep documents of their own
    for (const auto layouts : {BattleLayouts(), CollectionLayouts(), ProgressionLayouts()}) tables += layouts.size();
    EXPECT_EQ(names.size(), tables);
    // An unknown name throws, where a table that fails to read returns false: the first is a
    // mistake of the caller and not of a sheet.
    EXPECT_THROW((void)Reader().Read("levels"), Error);
}

TEST_F(Importer, TheLocalFileRestoresTheTablesAndABrokenOneChangesNothing) {
    // With no local file yet the load returns false and logs nothing, as the check of the errors
    // further down confirms.
    EXPECT_FALSE(Reader().TryLoadFromLocalFile());
    AddSheet("weeklyQuestsRange", "Kills,Defeat,500,,10\n");
    ASSERT_TRUE(Reader().ReadAll() && Reader().SaveToLocalFile());
    // Empties the tables first, so that the quest found at the end can only have come from the
    // local file.
    tables.Replace({});
    ASSERT_TRUE(Reader().TryLoadFromLocalFile());
    EXPECT_THAT(log.errors, testing::IsEmpty());

    folder.Write("database.json", "[");
    EXPECT_FALSE(Reader().TryLoadFromLocalFile());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Failed to load data")));
    EXPECT_EQ(database.weeklyQuests.at(0).id, "Kills_500");
}

// Compares the reward fallbacks worked out from the shipped sheets with those baked into the
// remote config. Change one without the other and this fails. Both go through JSON text, so a
// difference shows as the text that differs.
TEST(ShippedSheets, AgreeWithTheBakedRewardFallbacks) {
    const AssetFiles assets;
    const SheetDatabaseLoader loader(
        SheetsService(assets.PathOf("sheets").value()),
        LoadDesignerAsset<ConfigurationSource>(assets, "ConfigurationSource").sheetImportConfig);
    EXPECT_EQ(ToJsonText(loader.ReadRewardFallbackConfig().value()),
              ToJsonText(RemoteConfigJsonStore::GetRemoteConfig(assets).rewardFallbackConfig))
        << "Write it anew with veilgate-import --reward-fallbacks";
}

} // namespace

} // namespace vg
