#include "config/tables/SheetDatabase.h"

#include "base/records/Records.h"
#include "config/tables/AvatarUnlockConfig.h"
#include "config/tables/BargainRows.h"
#include "config/tables/ChapterWave.h"
#include "config/tables/ChestRewardEntry.h"
#include "config/tables/CoinCaveDifficulty.h"
#include "config/tables/CombatPowerRows.h"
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
#include "config/tables/TriggerEvent.h"
#include "config/tables/WaveConfig.h"

#include <fmt/format.h>

#include <utility>

namespace vg {

// Here and not in the header, where every reader of one table would need the rows of all.
BOOST_DESCRIBE_STRUCT(SheetDatabase, (),
                      (enemies, heroes, heroLevels, skills, waves, levelXp, items, itemWeights, chestRewards,
                       runeChestRewards, evolutionConfigs, evolutionConfigsV2, playerXp, waveConfigs, waveV3Configs,
                       triggerEvents, equipments, runes, runeStats, equipmentStats, sTierEquipmentStats, challenges,
                       challengeMilestones, achievements, dailyQuests, avatarUnlocks, dailyQuestMilestones,
                       weeklyQuests, weeklyQuestMilestones, dailyRewards, visitedDayRewards, chapterMilestoneRewards,
                       coinCaveDifficulties, coinCaveWaveConfigs, heroPreviewWaveConfigs, heroStartingSkills,
                       heroPreviewBackgrounds, rewardInfo, veilgateBountyConfig, bargainConfigs, bargainImpossiblePairs,
                       treasureTowerConfig, equipmentCpBonuses, runeCpBonuses, heroThresholdCpBonuses,
                       heroStarCpBonuses, cpConstants))

namespace {

void NameQuests(auto& quests) {
    for (auto& quest : quests) quest.id = QuestId(quest.type, quest.target);
}

} // namespace

SheetDatabase::SheetDatabase() = default;
SheetDatabase::SheetDatabase(const SheetDatabase&) = default;
SheetDatabase::SheetDatabase(SheetDatabase&&) noexcept = default;
SheetDatabase& SheetDatabase::operator=(const SheetDatabase&) = default;
SheetDatabase& SheetDatabase::operator=(SheetDatabase&&) noexcept = default;
SheetDatabase::~SheetDatabase() = default;

SheetDatabase SheetDatabase::Parse(std::string_view json) {
    const Json tables = Json::Parse(json, "tables");
    if (!tables.IsObject()) throw JsonError("tables: expected an object");
    return FromJson<SheetDatabase>(tables, "tables");
}

std::string SheetDatabase::Serialize() const { return ToJsonText(*this); }

void SheetDatabase::InitializeNonSerializedFields() {
    NameQuests(achievements);
    NameQuests(dailyQuests);
    NameQuests(weeklyQuests);
    for (auto& milestone : chapterMilestoneRewards)
        milestone.milestoneId = fmt::format("ch_{}_ml_{}", milestone.chapterIndex, milestone.milestoneIndex);
}

void SheetDatabase::SetActiveWaveConfigs(std::vector<WaveConfig> waveRows) {
    activeWaveV3Configs = std::move(waveRows);
}

} // namespace vg
