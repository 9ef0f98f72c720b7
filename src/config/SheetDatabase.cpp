/*
 * Completes the parsed tables with ids worked out from their rows, and lets the active waves be
 * replaced. The derived ids must be built after the rows are in place and before anyone looks a
 * quest or milestone up by id.
 */
#include "config/SheetDatabase.h"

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

namespace {

// Works on any list whose rows have a type, a target and an id. The id comes from the first two
// alone, so two rows that agree in both get the same one.
void NameQuests(auto& quests) {
    for (auto& quest : quests) quest.id = QuestId(quest.type, quest.target);
}

} // namespace

// The special members are defaulted here, below the includes of the row types, because copying or
// destroying a list of rows needs their full definitions.
SheetDatabase::SheetDatabase() = default;
SheetDatabase::SheetDatabase(const SheetDatabase&) = default;
SheetDatabase::SheetDatabase(SheetDatabase&&) noexcept = default;
SheetDatabase& SheetDatabase::operator=(const SheetDatabase&) = default;
SheetDatabase& SheetDatabase::operator=(SheetDatabase&&) noexcept = default;
SheetDatabase::~SheetDatabase() = default;

void SheetDatabase::InitializeNonSerializedFields() {
    NameQuests(achievements);
    NameQuests(dailyQuests);
    NameQuests(weeklyQuests);
    // Chapter 3 with milestone 2 becomes "ch_3_ml_2". The id depends on both indexes, so changing
    // either in the tables changes the id.
    for (auto& milestone : chapterMilestoneRewards)
        milestone.milestoneId = fmt::format("ch_{}_ml_{}", milestone.chapterIndex, milestone.milestoneIndex);
}

void SheetDatabase::SetActiveWaveConfigs(std::vector<WaveConfig> waveRows) {
    // Replaces the whole list instead of adding to it, so references to the earlier rows must not
    // be kept across this call.
    activeWaveV3Configs = std::move(waveRows);
}

} // namespace vg
