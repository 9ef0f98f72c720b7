/*
 * Gives the default answers of a game mode, mostly from the waves and trigger events that derived
 * modes fill in. Pool sizes and enemy counts are worked out from both lists on each call, so those
 * lists must be filled before anyone asks.
 */
#include "battle/context/BaseWaveGameMode.h"

#include "base/text/StringUtils.h"
#include "combat/common/HeroStartingSkills.h"
#include "combat/components/Hero.h"
#include "config/tables/FindRow.h"
#include "config/tables/PoolSizingUtil.h"
#include "engine/ecs/Filter.h"

namespace vg {

PoolSizes BaseWaveGameMode::GetEnemyPoolSizes() const { return PoolSizingUtil::BuildEnemyPool(_waves, _triggerEvents); }

PoolSizes BaseWaveGameMode::GetEnemyPoolSizesWithHalves() const {
    return PoolSizingUtil::BuildEnemyPoolWithHalves(_waves, _triggerEvents);
}

int BaseWaveGameMode::GetMostEnemiesAbout() const { return PoolSizingUtil::MostEnemiesAbout(_waves, _triggerEvents); }

EnemyMultipliers BaseWaveGameMode::GetWaveGroupMultipliers(int waveGroup) const {
    // The group's first row speaks for the whole group; a group without rows gets factors of 1.
    const WaveConfig* row = FindRow(_waves, &WaveConfig::waveGroup, waveGroup);
    return row ? EnemyMultipliers{row->hpMult, row->damageMult} : EnemyMultipliers{};
}

std::vector<std::string> BaseWaveGameMode::GetStartingSkillIds(std::string_view selectedHeroId) const {
    return HeroStartingSkills::Get(selectedHeroId);
}

// Follows the virtual level type, so a mode that overrides only that changes this too: "Open"
// gives "open".
std::string BaseWaveGameMode::GetAnalyticsChapterType() const { return StringUtils::ToLower(GetLevelType()); }

int BaseWaveGameMode::CollectedCoins(World& world) {
    // Read from the player's entity, since the mode itself keeps no count; without one the result
    // is 0.
    const GameDataComponent* statistics = Filter<GameDataComponent>(world, With<PlayerTagComponent>).Single();
    return statistics ? statistics->coinsCollected : 0;
}

} // namespace vg
