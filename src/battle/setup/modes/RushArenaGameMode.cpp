/*
 * Sets up a battle that runs against the clock, with its waves, skill odds, starting skills and
 * enemy strength taken from the remote settings. The constructor fills the fields inherited from
 * the base mode. The remaining methods enlarge the object pools for the crowds and derive enemy
 * multipliers from the player's current stats.
 */
#include "battle/setup/modes/RushArenaGameMode.h"

#include "config/remote/RemoteConfig.h"
#include "meta/model/loadout/IPlayerStatService.h"

#include <algorithm>
#include <cmath>

namespace vg {

RushArenaGameMode::RushArenaGameMode(Deps deps) : _config(deps.remote.rushArenaConfig), _playerStats(deps.playerStats) {
    // Running out of waves does not end the battle; only the duration is switched on as an end
    // here.
    _settings = {.endOnDuration = true,
                 .endOnWavesComplete = false,
                 .showWaveHUD = false,
                 .useHighDensityXpBatching = true,
                 .useCorpseExplosionBatching = true,
                 .trackQuests = false,
                 .includeMetaItems = false,
                 .allowAutoPlay = false,
                 .startingRareSkills = _config.startRareSkills,
                 .startingEpicSkills = _config.startEpicSkills,
                 .startingLegendarySkills = _config.startLegendarySkills,
                 .startingBargains = _config.startBargains};
    _waves = _config.waveConfigs;
    _itemWeight = {.fine = _config.skillWeightFine,
                   .rare = _config.skillWeightRare,
                   .epic = _config.skillWeightEpic,
                   .legendary = _config.skillWeightLegendary,
                   .bargainRareWeight = _config.bargainWeightRare,
                   .bargainEpicWeight = _config.bargainWeightEpic,
                   .bargainLegendaryWeight = _config.bargainWeightLegendary};
    _hasItemWeight = true;
}

PoolSizes RushArenaGameMode::GetEnemyPoolSizes() const {
    PoolSizes sizes = BaseWaveGameMode::GetEnemyPoolSizes();
    // Looking the names up with find avoids adding an entry for an enemy that the base sizes do
    // not contain.
    for (const char* swarm : {"enemy_mecha_cat", "enemy_mecha_bat"})
        if (const auto size = sizes.find(swarm); size != sizes.end()) size->second *= 2;
    // These sizes replace whatever the base mode chose for the same keys.
    sizes["bullet"] = 3600;
    sizes["xp"] = 1500;
    sizes["bullet_area_damage"] = 1500;
    return sizes;
}

EnemyMultipliers RushArenaGameMode::GetChapterMultipliers() const {
    const PlayerStats stats = _playerStats.GetPlayerStats();
    // With a PowerA of 0.5 and a PowerB of 2, a total damage of 10 gives enemies 0.5 x 100 = 50
    // times the health. An exponent above 1 makes them outgrow the player's damage.
    const auto power = static_cast<float>(
        std::pow(static_cast<double>(stats.totalDamage), static_cast<double>(_config.chapterHPMultiplierPowerB)));
    const float health = _config.chapterHPMultiplierPowerA * power;
    // Damage grows in a straight line instead: 0.01 x 200 health + 1 = 3.
    const float damage = _config.chapterDMGMultiplierLinearA * static_cast<float>(stats.totalHealth) +
                         _config.chapterDMGMultiplierLinearB;
    return {std::max(health, EnemyMultipliers::Least), std::max(damage, EnemyMultipliers::Least)};
}

BargainAppearChances RushArenaGameMode::GetBargainAppearChances() const {
    // The chance at a boss is not named here and so keeps its default.
    return {.waveEnd = _config.waveBargainAppearChance};
}

} // namespace vg
