/*
 * Checks the shipped tables, JSON assets, prefabs and audio recipes against each other, so that an
 * id, sprite, text or sound named in one place is found in the other. The fixture builds a config
 * scope over the real asset files for each test. The tests then take typed tables and assets from
 * that scope, or read the raw files where the typed form would hide a mistake. Most loops go on
 * after a failure and print the row or file concerned. The last test stands apart from the fixture
 * and compares two scopes, one of which is handed its tables from another thread.
 */
#include "base/container/Scope.h"
#include "base/files/AssetFiles.h"
#include "base/records/EnumNames.h"
#include "base/records/Records.h"
#include "base/tasks/Scheduler.h"
#include "base/text/StringUtils.h"
#include "config/InstallConfig.h"
#include "config/effects/EquipmentEffectsCsvLoader.h"
#include "config/effects/HeroEffectsCsvLoader.h"
#include "config/effects/RuneEffectsCsvLoader.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/AvatarUnlockConfig.h"
#include "config/tables/BargainRows.h"
#include "config/tables/EnemyRows.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/EvolutionConfig.h"
#include "config/tables/HeroRows.h"
#include "config/tables/ItemRows.h"
#include "config/tables/ItemWeight.h"
#include "config/tables/PlayerXp.h"
#include "config/tables/QuestRows.h"
#include "config/tables/RewardRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tables/TriggerEvent.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "config/tuning/BossSpawnConfig.h"
#include "config/tuning/EnemySeparationConfigSo.h"
#include "config/tuning/LevelConfigSo.h"
#include "config/tuning/MajorUpgradeEffectsSO.h"
#include "config/visuals/AvatarDatabaseSo.h"
#include "config/visuals/BackgroundTextureConfigSo.h"
#include "config/visuals/ChapterIconDatabaseSo.h"
#include "config/visuals/HeroVisualConfig.h"
#include "config/visuals/ItemVisuals.h"
#include "config/visuals/MeleeIndicatorColorConfig.h"
#include "config/visuals/MergeAnimationColors.h"
#include "config/visuals/RuneSwapCardConfig.h"
#include "config/visuals/StrikeVisuals.h"
#include "core/enums/SoundIds.h"
#include "core/text/StringTables.h"
#include "liveops/diceboard/ZadireduSounds.h"
#include "liveops/tower/TreasureTowerSounds.h"
#include "pvp/scene/PvpMusic.h"
#include "tests/base/support/LogCapture.h"
#include "tests/config/support/RemoteSectionRanges.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <future>
#include <map>
#include <regex>
#include <set>

namespace vg {

namespace {

/// The shipped tables and assets: what they name must exist, and they must keep the rules that the game relies on.
struct Content : testing::Test {
    Content() {
        scope.AddInstance(assets);
        InstallConfig(scope);
    }

    const SheetDatabase& Tables() { return scope.Get<SheetDatabase>(); }
    // Looks for the id exactly as given. An elite is a row of its own, so callers that hold the
    // plain id of an elite add "_elite" themselves.
    bool IsEnemy(const std::string& id) { return FindRow(Tables().enemies, &Enemy::id, id); }
    bool IsItem(const std::string& id) { return FindRow(Tables().items, &Item::id, id); }
    bool IsReward(const std::string& id) { return FindRow(Tables().rewardInfo, &RewardInfoEntry::id, id); }

    /// A misspelt key would silently leave a default in force.
    template <class Asset> void ExpectNoStrayKeys(const std::string& name) {
        // Compares the file as written with the loaded asset turned back into JSON. A key that the
        // type has no field for is in the first and not in the second, whereas the loaded asset
        // alone could not show it.
        ExpectKeysIn(Json::Parse(assets.Read("config/" + name + ".json"), name), ToJson(scope.Get<Asset>()), name);
    }

    /// Any text of the form "folder/name" whose folder is one of the art's is taken for a sprite.
    void ExpectSpritesExist(const Json& json, const std::string& file) {
        // Arrays and objects are walked down to their strings, and then leave at the string check
        // below. Member names are not looked at, just their values.
        if (json.IsArray())
            for (const Json& item : json.AsArray()) ExpectSpritesExist(item, file);
        if (json.IsObject())
            for (const Json::Member& member : json.AsObject()) ExpectSpritesExist(member.value, file);
        if (!json.IsString()) return;
        // With "icons/sword", the steps are "icons" and "sword": if art/icons exists,
        // art/icons/sword.svg must exist too. A text such as "1/2" passes unless there is a folder
        // art/1. An empty first step is ruled out beforehand, because the folder asked for would
        // then be "art/" itself.
        const auto steps = StringUtils::Split(json.AsString(), '/');
        if (steps.size() > 1 && !steps[0].empty() && !steps.back().empty() &&
            assets.Exists(fmt::format("art/{}", steps[0])))
            EXPECT_TRUE(assets.Exists("art/" + json.AsString() + ".svg")) << file << ": " << json.AsString();
    }

    // The order of these members matters. The log comes first so that it captures what the others
    // write while they are built. The scope comes last because it takes the scheduler, and so it
    // is destroyed before the scheduler and the assets that were put into it.
    LogCapture log;
    AssetFiles assets;
    Scheduler scheduler;
    Scope scope{scheduler};
};

// Walks each chapter with its waves, then the trigger events, then the enemies, since a chapter
// can stall on a missing enemy, a gap in the wave groups or an enemy that is spawned too far away.
TEST_F(Content, EveryChapterCanBePlayedToItsEnd) {
    const GameplayConfig& gameplay = scope.Get<LevelConfigSo>().level.gameplayConfig;
    // Each row of itemWeights stands for one chapter here. The test stops if the count is wrong,
    // as the loop below would pass over an empty table without checking anything.
    ASSERT_EQ(Tables().itemWeights.size(), 30);
    for (const ItemWeight& chapter : Tables().itemWeights) {
        SCOPED_TRACE(chapter.chapterName);
        EXPECT_TRUE(scope.Get<ChapterIconDatabaseSo>().TryResolveIcon(chapter.icon));
        EXPECT_TRUE(FindRow(scope.Get<BackgroundTextureConfigSo>().openLevelTextures, &BackgroundTextureEntry::id,
                            chapter.backgroundImage));

        // Width over height of the view: 9/16 for a "Vertical" chapter, and square for the others.
        const float portraitAspect = chapter.type == "Vertical" ? 9.f / 16 : 1;
        // Fresh sets for each chapter: wave numbers and groups start again in the next one.
        std::set<int> groups, bossGroups, waveNumbers;
        for (const WaveConfig& wave : Tables().waveV3Configs) {
            // The waves of all chapters are in one table, so those of other chapters are passed
            // over.
            if (wave.chapter != chapter.chapter) continue;
            SCOPED_TRACE(wave.wave);
            groups.insert(wave.waveGroup);
            EXPECT_TRUE(waveNumbers.insert(wave.wave).second) << "Kills are credited by wave number";
            // eliteId is kept without its suffix, so "bat" needs a row "bat_elite". An empty one
            // means that the wave has no elite.
            EXPECT_TRUE(IsEnemy(wave.enemyId) && (wave.eliteId.empty() || IsEnemy(wave.eliteId + "_elite")));
            EXPECT_TRUE(wave.numberOfEnemiesToKill > 0 && wave.maxDuration > 0 && wave.hpMult > 0 &&
                        wave.damageMult > 0);
            // Dividing the zoom by the aspect gives the height of the view. With a zoom of 9 and a
            // multiplier of 1.5, the limit is 9 / 0.5625 * 1.5 = 24 in a vertical chapter and 13.5
            // in a square one. An enemy has to appear strictly inside the despawn distance.
            EXPECT_LT(wave.spawnDistance.y, wave.zoomLevel / portraitAspect * gameplay.despawnDistanceMult);
            if (wave.name != "Boss") continue;
            bossGroups.insert(wave.waveGroup);
            // Reached just by waves named "Boss": the boss needs spawn data with a width above
            // zero.
            EXPECT_GT(scope.Get<BossSpawnConfig>().GetDataForEnemy(wave.enemyId).bossRectWidth, 0);
        }
        // Twenty different whole numbers of which the least is 1 and the greatest 20 can only be 1
        // to 20 without a gap. The size is tested first, so an empty set is not dereferenced.
        EXPECT_TRUE(groups.size() == 20 && *groups.begin() == 1 && *groups.rbegin() == 20);
        // Both groups need at least one boss wave, and a boss wave in another group fails as well.
        EXPECT_EQ(bossGroups, (std::set{10, 20}));
    }
    for (const TriggerEvent& event : Tables().triggerEvents)
        EXPECT_TRUE(IsEnemy(event.enemyId) && (event.eliteEnemyId.empty() || IsEnemy(event.eliteEnemyId + "_elite")))
            << event.chapter;
    // A kind that no chapter sends never comes into a battle: the waves and the fly-bys name every kind of the table
    // but the two that bosses bring along.
    std::set<std::string, std::less<>> sent{"robot_boss_head", "enemy_bouncer_minion"};
    // Elite ids are not collected, because the check below exempts the rows that end in "_elite".
    for (const WaveConfig& wave : Tables().waveV3Configs) sent.insert(wave.enemyId);
    for (const TriggerEvent& event : Tables().triggerEvents) sent.insert(event.enemyId);
    for (const Enemy& enemy : Tables().enemies)
        EXPECT_TRUE(enemy.id.ends_with("_elite") || sent.contains(enemy.id)) << enemy.id << " comes into no chapter";
    for (const Enemy& enemy : Tables().enemies) {
        // An enemy without a skill passes. One with a skill needs contact damage above zero as
        // well as a row in the skills table.
        EXPECT_TRUE(enemy.skillName1.empty() ||
                    (enemy.contactDamage > 0 && FindRow(Tables().skills, &Skill::name, enemy.skillName1)))
            << enemy.id;
        // A shot needs the skill that gives its numbers, and a look under the name that the row gives.
        EXPECT_TRUE(enemy.projectile.empty() ||
                    (!enemy.skillName1.empty() && assets.Exists("prefabs/views/" + enemy.projectile + ".xml")))
            << enemy.id;
    }
}

// Counts, for each kind of choice, the entries that nothing can hold back: those that are switched
// on, block nothing and require nothing. If these alone fill a choice, no state of a battle can
// leave it short.
TEST_F(Content, ThereIsAlwaysAFullChoiceOfItemsAndBargains) {
    std::map<std::string, int> alwaysOffered;
    for (const Item& item : Tables().items) {
        // The condition adds 1 or 0. The key is made even when 0 is added, so a quality with
        // nothing on offer stays in the map with a count of 0 and fails below instead of going
        // unseen.
        alwaysOffered[item.quality] +=
            item.implemented && item.availableInTutorial && item.blocks.empty() && item.requires_.empty();
        for (const auto& ids : {item.blocks, item.requires_})
            for (const std::string& id : ids) EXPECT_TRUE(IsItem(id)) << id;
    }
    for (const BargainConfig& bargain : Tables().bargainConfigs) {
        // Type and quality together make the key, so bargains are counted apart from the items,
        // whose key is the quality alone.
        alwaysOffered[bargain.type + bargain.quality] +=
            bargain.phase1 && bargain.blocks.empty() && bargain.prerequisites.empty();
        for (const std::string& id : bargain.prerequisites) EXPECT_TRUE(IsItem(id)) << id;
    }
    // Two items have a copy limit, so a quality needs one more than a choice shows.
    for (const char* quality : {"Rare", "Epic"}) --alwaysOffered[quality];
    // Four item qualities and six pairs of bargain type and quality. This also guards the loop
    // above: a quality misspelt there would add an eleventh key.
    EXPECT_EQ(alwaysOffered.size(), 4 + 6);
    // Three is what a choice shows. Rare and Epic items have lost one above, so they need four in
    // the table.
    for (const auto& [kind, count] : alwaysOffered) EXPECT_GE(count, 3) << kind;
}

TEST_F(Content, RewardsAndUnlocksNameThingsThatExist) {
    for (const auto& chests : {Tables().chestRewards, Tables().runeChestRewards})
        for (const ChestRewardEntry& entry : chests) EXPECT_TRUE(IsReward(entry.rewardId)) << entry.rewardId;
    for (const auto& milestone : Tables().chapterMilestoneRewards)
        for (const RewardItem& reward : milestone.rewards)
            EXPECT_TRUE(IsReward(reward.type) && reward.amount > 0) << milestone.milestoneId;
    // Despite the name skillId, a hero's starting skill is looked up among the items and not in
    // the skills table.
    for (const auto& skill : Tables().heroStartingSkills) EXPECT_TRUE(IsItem(skill.skillId)) << skill.skillId;
    for (const MajorUpgradeMapping& major : scope.Get<MajorUpgradeEffectsSO>().mappings) {
        // Each mapping is tied to the evolution table by majorUniqueId. An id without a row there
        // would leave its unlocks without an upgrade to trigger them.
        EXPECT_TRUE(FindRow(Tables().evolutionConfigsV2, &EvolutionConfig::majorUniqueId, major.majorUniqueId))
            << major.majorUniqueId;
        for (const std::string& id : major.unlocksItemIds) EXPECT_TRUE(IsItem(id)) << id;
    }
    for (const AvatarUnlockConfig& avatar : Tables().avatarUnlocks) {
        // Comparing the key, and not just asking for a mapping, also catches an answer that
        // belongs to another avatar.
        EXPECT_EQ(scope.Get<AvatarDatabaseSo>().GetMapping(avatar.avatarId)->avatarKey, avatar.avatarId);
        // The ids may be enemies and heroes mixed, so either table will do.
        for (const std::string& id : avatar.unlockIds)
            EXPECT_TRUE(IsEnemy(id) || FindRow(Tables().heroes, &Hero::id, id)) << id;
    }
}

// Ties the first rows of several tables together: a change to the reward, the experience curve or
// the first price can break the start of the game though each table still looks right by itself.
// An empty table throws in at() and fails the test.
TEST_F(Content, TheFirstBattlePaysForTheFirstEvolutionAndGearLevelsMintNoCoins) {
    EXPECT_GE(Tables().itemWeights.at(0).xpReward, Tables().playerXp.at(0).cumulative);
    EXPECT_GE(Tables().itemWeights.at(0).win, Tables().evolutionConfigsV2.at(0).nextLevelCoins);
    EXPECT_LE(Tables().evolutionConfigsV2.at(0).level, 1);
    // Ranges of different lengths are unequal too. Both tables therefore need the same number of
    // rows in the same order, with the same coin and scroll cost in each pair.
    EXPECT_TRUE(std::ranges::equal(
        Tables().equipmentStats, Tables().sTierEquipmentStats, [](const auto& normal, const auto& sTier) {
            return normal.coinCost == sTier.coinCost && normal.scrollCost == sTier.scrollCost;
        }));
}

TEST_F(Content, EveryPromisedBonusHasAnEffectAndNoTwoRunesShareOne) {
    const auto& gear = scope.Get<EquipmentEffectsCsvLoader>();
    for (const EquipmentConfig& piece : Tables().equipments) {
        // All that a piece gives at one rarity, as a pair that can be compared whole.
        const auto effects = [&](EquipmentRarity rarity) {
            return std::pair(gear.GetStatEffects(piece.id, rarity), gear.GetCustomFields(piece.id, rarity));
        };
        using enum EquipmentRarity;
        // The rarities stand in rising order, and adjacent_find looks for two equal neighbours. If
        // Rare gave just what Good gives, it would stop at Good; reaching the end means that each
        // step changes something.
        const std::array steps{effects(Normal), effects(Good),      effects(Rare),
                               effects(Epic),   effects(Legendary), effects(Mythic)};
        EXPECT_EQ(std::ranges::adjacent_find(steps), steps.end()) << piece.id;
        EXPECT_FALSE(piece.epicBonus.empty()) << piece.id << " would never drop";
    }

    const auto& runes = scope.Get<RuneEffectsCsvLoader>();
    // Shared by all runes, so that a field seen at one rune is refused at the next.
    std::set<std::string> fields;
    for (const RuneConfig& rune : Tables().runes) {
        // Mythic is asked for because a rune also has what its lower rarities give, so fields that
        // were introduced further down are included.
        const CustomFields own = runes.GetCustomFields(rune.id, RuneRarity::Mythic);
        EXPECT_FALSE(own.empty()) << rune.id;
        for (const auto& [field, value] : own) EXPECT_TRUE(fields.insert(field).second) << field;
        for (const std::string& id : runes.GetAllGrantedItems(rune.id, RuneRarity::Mythic))
            EXPECT_TRUE(IsItem(id)) << id;
    }

    // The hero loader reads its files when it is first asked something. Without this question its
    // two lines would be missing from the log that is counted next.
    EXPECT_THAT(scope.Get<HeroEffectsCsvLoader>().GetReachedStatEffects("", 1, 1), testing::IsEmpty());
    // One line each from the equipment and rune loaders and two from the hero loader, which has
    // two files. A row that could not be read would raise the error count at the end of its line.
    EXPECT_THAT(log.lines, testing::AllOf(testing::SizeIs(4), testing::Each(testing::EndsWith("(0 errors)"))));
}

TEST_F(Content, DesignerAssetsHaveNoStrayKeys) {
    // The text is the file's name under config/ without its extension. It doesn't follow from the
    // type's name: MergeAnimationRarityColorConfig is in MergeAnimationColors.
    ExpectNoStrayKeys<AutoPlayConfigSo>("AutoPlayConfig");
    ExpectNoStrayKeys<BossSpawnConfig>("BossSpawnConfig");
    ExpectNoStrayKeys<EnemySeparationConfigSo>("EnemySeparationConfig");
    ExpectNoStrayKeys<HeroVisualConfig>("HeroVisualConfig");
    ExpectNoStrayKeys<ItemRarityConfigSo>("ItemRarityConfig");
    ExpectNoStrayKeys<LevelConfigSo>("LevelConfig");
    ExpectNoStrayKeys<LightningStrikeAnimConfigSo>("LightningStrikeAnimConfig");
    ExpectNoStrayKeys<MajorUpgradeEffectsSO>("MajorUpgradeEffects");
    ExpectNoStrayKeys<MeleeIndicatorColorConfig>("MeleeIndicatorColorConfig");
    ExpectNoStrayKeys<MergeAnimationRarityColorConfig>("MergeAnimationColors");
    ExpectNoStrayKeys<MeteorStrikeRotViewConfigSo>("MeteorStrikeRotViewConfig");
    ExpectNoStrayKeys<MeteorStrikeViewConfigSo>("MeteorStrikeViewConfig");
    ExpectNoStrayKeys<RuneSwapCardConfig>("RuneSwapCardConfig");

    // Gathers the section files into one object shaped like RemoteConfig, so that a single
    // comparison covers them all. "config/RemoteConfig/energyConfig.json" is cut at the slashes
    // and then at the dot, and goes in under "energyConfig".
    Json sections = Json::Object{};
    // The sections that the features above register are theirs to check.
    for (const std::string& file : assets.List("config/RemoteConfig", ".json"))
        if (const std::string name(StringUtils::Split(StringUtils::Split(file, '/').back(), '.').front());
            HasField<RemoteConfig>(name))
            sections.Set(name, Json::Parse(assets.Read(file), file));
    ExpectKeysIn(sections, ToJson(scope.Get<RemoteConfig>()), "RemoteConfig");
}

TEST_F(Content, EverySpriteThatAnAssetNamesIsDrawn) {
    // The path is passed down the whole walk so that a failure can name the file.
    for (const std::string& file : assets.List("config", ".json"))
        ExpectSpritesExist(Json::Parse(assets.Read(file), file), file);
}

// A missing one would only show when a journey happens to put it in sight.
TEST_F(Content, EveryPrefabNamesPrefabsSpritesAndTextsThatExist) {
    const LocaleTexts english = StringTables::Load(assets, "en");
    // A value with a parameter in it is filled in where the prefab is used, and checked there.
    const std::regex attribute(R"re(\s([a-z-]+)="([^"{}]+)")re");
    for (const std::string& file : assets.List("prefabs", ".xml")) {
        // The text needs a name of its own: the regex iterator keeps pointing into it, and would
        // dangle if it were made from a temporary.
        const std::string text = assets.Read(file);
        for (std::sregex_iterator match(text.begin(), text.end(), attribute), end; match != end; ++match) {
            const std::string name = (*match)[1], value = (*match)[2];
            // "@play" stands for the text "play", which has to be among the English ones. Such a
            // value is finished here, so that it isn't taken for a path as well.
            if (value.starts_with('@')) {
                EXPECT_TRUE(english.source.contains(value.substr(1))) << file << ": " << value;
                continue;
            }
            const bool isPrefab = name == "prefab" || name == "use" || name == "puppet";
            // One value may hold several names with spaces between them, and each is checked by
            // itself.
            for (const std::string_view step : StringUtils::Split(value, ' ')) {
                const auto folder = StringUtils::Split(step, '/');
                // A word without a slash is not taken for a path, so plain words and numbers pass.
                if (folder.size() < 2) continue;
                // Behind these three attributes a path has to be a prefab. Elsewhere it counts as
                // a sprite only if its first folder is one of the art's, since other values may
                // have slashes too.
                if (isPrefab)
                    EXPECT_TRUE(assets.Exists(fmt::format("prefabs/{}.xml", step))) << file << ": " << step;
                else if (assets.Exists(fmt::format("art/{}", folder[0])))
                    EXPECT_TRUE(assets.Exists(fmt::format("art/{}.svg", step))) << file << ": " << step;
            }
        }
    }
}

// Works in one direction: a name in the code without a recipe fails, while a recipe that no name
// refers to passes.
TEST_F(Content, EverySoundThatTheCodeNamesHasARecipe) {
    std::set<std::string> recipes;
    // With multiline, ^ matches at the start of each line and not just of the file. The name runs
    // to the next white space, and an indented line doesn't count.
    const std::regex line(R"(^(?:effect|music) (\S+))", std::regex::multiline);
    for (const std::string& file : assets.List("audio", ".recipe")) {
        const std::string text = assets.Read(file);
        for (std::sregex_iterator match(text.begin(), text.end(), line), end; match != end; ++match)
            recipes.insert((*match)[1]);
    }
    // The enum type can't be deduced from the argument, which is why the calls below spell out
    // operator() with it. The folder and the enumerator's name together make the recipe's name.
    const auto expectAll = [&]<class Id>(std::string_view folder) {
        for (const Id id : EnumValues<Id>)
            EXPECT_TRUE(recipes.contains(fmt::format("{}/{}", folder, EnumName(id)))) << folder << "/" << EnumName(id);
    };
    expectAll.template operator()<SfxId>("sfx");
    expectAll.template operator()<UiSfxId>("ui");
    expectAll.template operator()<MusicId>("music");
    // These names carry their folder already, so they are looked up as they stand.
    const auto expectNamed = [&]<class Feature>() {
        for (const std::string_view name : Feature::All) EXPECT_TRUE(recipes.contains(std::string(name))) << name;
    };
    expectNamed.template operator()<TreasureTowerSounds>();
    expectNamed.template operator()<TreasureTowerMusic>();
    expectNamed.template operator()<PvpMusic>();
    expectNamed.template operator()<ZadireduSounds>();
}

// Both scopes read the same files, one by itself and one through a future that is filled on
// another thread, and must end up with equal tables.
TEST(ShippedTables, LoadedAheadAreTheTablesThatTheScopeLoadsItself) {
    // Declared before the scopes and the task, which all refer to it, so that it outlives them.
    AssetFiles assets;
    Scheduler scheduler;
    Scope itself(scheduler);
    itself.AddInstance(assets);
    InstallConfig(itself);
    Scope ahead(scheduler);
    ahead.AddInstance(assets);
    InstallConfig(ahead);
    // Comes after InstallConfig and before the first Get, so that the tables are handed over
    // before the scope is asked for them.
    InstallTablesLoadedAhead(ahead, std::async(std::launch::async, [&assets] { return LoadShippedTables(assets); }));

    const SheetDatabase& own = itself.Get<SheetDatabase>();
    const SheetDatabase& given = ahead.Get<SheetDatabase>();
    EXPECT_EQ(given.Serialize(), own.Serialize());
    // What is worked out after reading, and isn't stored, comes along too.
    ASSERT_FALSE(given.achievements.empty());
    // Checked before the comparison, as two ids that were both left blank would be equal too.
    EXPECT_FALSE(given.achievements.front().id.empty());
    EXPECT_EQ(given.achievements.front().id, own.achievements.front().id);
}

} // namespace

} // namespace vg
