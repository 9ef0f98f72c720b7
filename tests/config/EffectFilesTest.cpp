/*
 * Feeds small CSV files to the rune, hero and equipment effect loaders and checks what they
 * answer. Each test writes its files into a temporary overlay that takes the place of the shipped
 * ones, then asks a loader, which reads them at its first question. The captured log shows how
 * many rows were taken or refused, and also when the reading took place.
 */
#include "base/files/AssetFiles.h"
#include "config/effects/EquipmentEffectsCsvLoader.h"
#include "config/effects/HeroEffectsCsvLoader.h"
#include "config/effects/RuneEffectsCsvLoader.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"

#include <gmock/gmock.h>

namespace vg {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct EffectFiles : testing::Test {
    // The overlay is added while it is still empty; the tests write into it afterwards and the
    // files are found all the same.
    EffectFiles() { assets.AddOverlay(overlay.Path()); }

    // Declared before the assets, so that the folder is still there when they are destroyed.
    TempFolder overlay;
    AssetFiles assets;
    LogCapture log;
};

TEST_F(EffectFiles, ARuneHasWhatItsRarityAndAllBelowGive) {
    // The first line is skipped as a header though it looks like a valid row. Blank lines and
    // comments count as neither valid nor wrong, and spaces, a carriage return and a surplus
    // column are tolerated. Refused are names in the wrong case, an empty value, a kind or stat
    // that runes don't know, a missing column and the rarities -1 and 12, which makes nine errors.
    overlay.Write("config/RuneEffects.csv",
                  "r,Normal,custom,header,,1\n"
                  "r,Epic,custom,power,,8.9\r\n"
                  " r , 4 , stat , Damage , Multiply , 2 , ignored\n"
                  "\n# A comment\n"
                  "r,Normal,custom,power,anything,5\n"
                  "r,Normal,stat,Dodge,Base,0.5\n"
                  "r,Rare,item,item_a,,1\n"
                  "r,Rare,skillRarity,Fine,Dec,0.25\n"
                  "r,epic,custom,x,,1\nr,Rare,Stat,Damage,Add,1\nr,Rare,item,item_b,,\nr,Rare,skillType,Area,dec,1\n"
                  "r,Rare,globalStat,Damage,Add,1\nr,Rare,stat,Luck,Add,1\nr,Rare,custom,x,1\n"
                  "r,-1,stat,Dodge,Base,1\nr,12,custom,power,,9\n");
    const RuneEffectsCsvLoader runes({assets});

    const ItemEffect dodge{StatType::Dodge, EffectType::Base, 0.5f};
    // Being the first question, this makes the loader read the file, so it has to come before the
    // look at the log.
    EXPECT_THAT(runes.GetStatEffects("r", RuneRarity::None), IsEmpty());
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("[RuneCSV] Loaded 6 valid rows (9 errors)")));
    EXPECT_THAT(runes.GetStatEffects("r", RuneRarity::Rare), ElementsAre(dodge));
    // EpicPlus1 has no rows of its own and gets those of Normal and Epic. Dodge comes first though
    // its row is further down in the file: the order is that of the rarities.
    EXPECT_THAT(runes.GetStatEffects("r", RuneRarity::EpicPlus1),
                ElementsAre(dodge, ItemEffect{StatType::Damage, EffectType::Multiply, 2}));
    // At Rare just Normal's 5 applies. From Epic on, 8.9 replaces it, although the row with the 5
    // comes later in the file.
    EXPECT_EQ(runes.GetCustomFields("r", RuneRarity::Rare), (CustomFields{{"power", 5}}));
    // 8.9 is cut to 8, not rounded to 9, and the same 8 read as a rarity is LegendaryPlus1.
    EXPECT_EQ(runes.TryGetCustomField<int>("r", RuneRarity::Mythic, "power"), 8);
    EXPECT_EQ(runes.TryGetCustomField<RuneRarity>("r", RuneRarity::Mythic, "power"), RuneRarity::LegendaryPlus1);
    EXPECT_EQ(runes.TryGetCustomField<bool>("unknown", RuneRarity::Mythic, "power"), std::nullopt);
    EXPECT_THAT(runes.GetAllGrantedItems("r", RuneRarity::Epic), ElementsAre("item_a"));
    // Dec turns the sign: 0.25 in the file becomes -0.25.
    EXPECT_EQ(runes.GetSkillRarityPercentages("r", RuneRarity::Epic).at(0).percentage, -0.25f);

    EXPECT_THAT(RuneEffectsCsvLoader::GetRarityInheritanceChain(RuneRarity::Rare),
                ElementsAre(RuneRarity::None, RuneRarity::Normal, RuneRarity::Good, RuneRarity::Rare));
    EXPECT_THAT(RuneEffectsCsvLoader::GetRarityInheritanceChain(static_cast<RuneRarity>(-1)), IsEmpty());
}

TEST_F(EffectFiles, StarPerksFollowAndOverrideLevelPerks) {
    // The empty first line stands in for the header, which is skipped whatever it holds.
    overlay.Write("config/HeroLevelEffects.csv", "\nh,10,stat,Damage,Add,1\nh,10,custom,charges,,1\n");
    overlay.Write("config/HeroStarEffects.csv",
                  "\nh,0,stat,Range,Add,2\nh,1,custom,charges,,2\nh,3,globalStat,AOE,Add,3\n");
    const HeroEffectsCsvLoader heroes({assets});

    const ItemEffect range{StatType::Range, EffectType::Add, 2};
    // The arguments are the level and then the stars. Level 9 falls short of the perk at 10, while
    // the perk at star 0 is reached by any hero.
    EXPECT_THAT(heroes.GetReachedStatEffects("h", 9, 5), ElementsAre(range));
    EXPECT_THAT(heroes.GetReachedStatEffects("h", 10, 0),
                ElementsAre(ItemEffect{StatType::Damage, EffectType::Add, 1}, range));
    EXPECT_THAT(heroes.GetReachedGlobalStatEffects("h", 1, 4),
                ElementsAre(ItemEffect{StatType::AOE, EffectType::Add, 3}));
    // Both files give charges at this point, 1 from the level and 2 from the star, and the star's
    // value wins.
    EXPECT_EQ(heroes.GetReachedCustomFields("h", 10, 1).at("charges"), 2);
    // Asks about exactly this star, unlike the questions above, which take in all that was
    // reached: the effect at 3 doesn't count for 4.
    EXPECT_TRUE(heroes.HasGlobalStarEffect("h", 3));
    EXPECT_FALSE(heroes.HasGlobalStarEffect("h", 4));
}

// Each loader reads its files on its first question, whichever it is, and keeps what it found: a file that changes
// later is read only by a loader that asks for the first time.
TEST_F(EffectFiles, ALoaderReadsItsFilesOnItsFirstQuestionAndNeverAgain) {
    overlay.Write("config/HeroLevelEffects.csv", "\nh,1,stat,Damage,Add,1\n");
    overlay.Write("config/HeroStarEffects.csv", "\nh,2,globalStat,AOE,Add,3\n");
    overlay.Write("config/EquipmentEffects.csv", "\ng,Normal,stat,Damage,Add,1\n");
    const HeroEffectsCsvLoader heroes({assets});
    const EquipmentEffectsCsvLoader gear({assets});
    EXPECT_THAT(log.lines, IsEmpty());

    // The effect is at star 2, so the answer is no, but both hero files have been read by now.
    EXPECT_FALSE(heroes.HasGlobalStarEffect("h", 1));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("[HeroCSV] Config/HeroLevelEffects: 1 valid rows (0 errors)"),
                                       HasSubstr("[HeroCSV] Config/HeroStarEffects: 1 valid rows (0 errors)")))
        << "a question of stars reads the level file too, and first";
    EXPECT_THAT(gear.GetCustomFields("g", EquipmentRarity::Normal), IsEmpty());
    EXPECT_THAT(gear.GetStatEffects("g", EquipmentRarity::Normal), testing::SizeIs(1));
    EXPECT_THAT(heroes.GetReachedStatEffects("h", 1, 0), testing::SizeIs(1));
    // Two lines from the hero loader and one from the equipment loader: the repeated questions
    // added none.
    EXPECT_THAT(log.lines, testing::SizeIs(3));
    EXPECT_THAT(log.lines.back(), HasSubstr("[EquipmentCSV] Loaded 1 valid rows (0 errors)"));

    // Moves the effect from star 2 to star 1. The loader that has already read keeps its answer,
    // and a new one sees the change.
    overlay.Write("config/HeroStarEffects.csv", "\nh,1,globalStat,AOE,Add,3\n");
    EXPECT_FALSE(heroes.HasGlobalStarEffect("h", 1));
    EXPECT_TRUE(HeroEffectsCsvLoader({assets}).HasGlobalStarEffect("h", 1));
}

} // namespace

} // namespace vg
