#pragma once

#include "config/tables/TreasureTowerConfig.h"
#include "config/tables/VeilgateBountyFeatureConfig.h"

#include <string>
#include <string_view>
#include <vector>

namespace vg {

struct AchievementConfig;
struct AvatarUnlockConfig;
struct BargainConfig;
struct BargainImpossiblePair;
struct ChallengeConfig;
struct ChallengeMilestoneConfig;
struct ChapterMilestoneRewardConfig;
struct ChapterWave;
struct ChestRewardEntry;
struct CoinCaveDifficulty;
struct CpConstant;
struct DailyQuestConfig;
struct DailyQuestMilestoneConfig;
struct DailyRewardEntry;
struct Enemy;
struct EquipmentConfig;
struct EquipmentCpBonus;
struct EquipmentStats;
struct EvolutionConfig;
struct Hero;
struct HeroBackgroundConfig;
struct HeroLevel;
struct HeroStarCpBonus;
struct HeroStartingSkillConfig;
struct HeroThresholdCpBonus;
struct Item;
struct ItemWeight;
struct LevelXp;
struct PlayerXp;
struct RewardInfoEntry;
struct RuneConfig;
struct RuneCpBonus;
struct RuneStats;
struct Skill;
struct TriggerEvent;
struct VisitedDayRewardEntry;
struct WaveConfig;
struct WeeklyQuestConfig;
struct WeeklyQuestMilestoneConfig;

/// Every table of the game, rows in sheet order. The row types are only declared here: include the header of
/// config/tables/ for each table that you read.
struct SheetDatabase final {
    SheetDatabase();
    SheetDatabase(const SheetDatabase&);
    SheetDatabase(SheetDatabase&&) noexcept;
    SheetDatabase& operator=(const SheetDatabase&);
    SheetDatabase& operator=(SheetDatabase&&) noexcept;
    ~SheetDatabase();

    /// Reads the stored form; a missing table stays empty. Throws when the text is anything else.
    [[nodiscard]] static SheetDatabase Parse(std::string_view json);
    /// The same, for tables that an older importer wrote: a row that lacks a field takes it from the row of its id in
    /// `shipped`. `lacking` is told each field that some row lacked, as "table.field".
    [[nodiscard]] static SheetDatabase Parse(std::string_view json, const SheetDatabase& shipped,
                                             std::vector<std::string>& lacking);
    [[nodiscard]] std::string Serialize() const;

    /// Fills in the ids that are computed, not stored.
    void InitializeNonSerializedFields();
    void SetActiveWaveConfigs(std::vector<WaveConfig> waveRows);

    std::vector<Enemy> enemies;
    std::vector<Hero> heroes;
    std::vector<HeroLevel> heroLevels;
    std::vector<Skill> skills;
    std::vector<ChapterWave> waves;
    std::vector<LevelXp> levelXp;
    std::vector<Item> items;
    std::vector<ItemWeight> itemWeights; ///< The chapters.
    std::vector<ChestRewardEntry> chestRewards;
    std::vector<ChestRewardEntry> runeChestRewards;
    std::vector<EvolutionConfig> evolutionConfigs; ///< Only read to convert old saves.
    std::vector<EvolutionConfig> evolutionConfigsV2;
    std::vector<PlayerXp> playerXp;
    std::vector<WaveConfig> waveConfigs;
    std::vector<WaveConfig> waveV3Configs; ///< The waves that chapters are played with.
    std::vector<TriggerEvent> triggerEvents;
    std::vector<EquipmentConfig> equipments;
    std::vector<RuneConfig> runes;
    std::vector<RuneStats> runeStats;
    std::vector<EquipmentStats> equipmentStats;
    std::vector<EquipmentStats> sTierEquipmentStats;
    std::vector<ChallengeConfig> challenges;
    std::vector<ChallengeMilestoneConfig> challengeMilestones;
    std::vector<AchievementConfig> achievements;
    std::vector<DailyQuestConfig> dailyQuests;
    std::vector<AvatarUnlockConfig> avatarUnlocks;
    std::vector<DailyQuestMilestoneConfig> dailyQuestMilestones;
    std::vector<WeeklyQuestConfig> weeklyQuests;
    std::vector<WeeklyQuestMilestoneConfig> weeklyQuestMilestones;
    std::vector<DailyRewardEntry> dailyRewards;
    std::vector<VisitedDayRewardEntry> visitedDayRewards;
    std::vector<ChapterMilestoneRewardConfig> chapterMilestoneRewards;
    std::vector<CoinCaveDifficulty> coinCaveDifficulties;
    std::vector<WaveConfig> coinCaveWaveConfigs;
    std::vector<WaveConfig> heroPreviewWaveConfigs;
    std::vector<HeroStartingSkillConfig> heroStartingSkills;
    std::vector<HeroBackgroundConfig> heroPreviewBackgrounds;
    std::vector<RewardInfoEntry> rewardInfo;
    VeilgateBountyFeatureConfig veilgateBountyConfig;
    std::vector<BargainConfig> bargainConfigs;
    std::vector<BargainImpossiblePair> bargainImpossiblePairs;
    TreasureTowerConfig treasureTowerConfig;
    std::vector<EquipmentCpBonus> equipmentCpBonuses;
    std::vector<RuneCpBonus> runeCpBonuses;
    std::vector<HeroThresholdCpBonus> heroThresholdCpBonuses;
    std::vector<HeroStarCpBonus> heroStarCpBonuses;
    std::vector<CpConstant> cpConstants;

    /// The waves of the running battle, or of the last one. Never stored.
    std::vector<WaveConfig> activeWaveV3Configs;
};

} // namespace vg
