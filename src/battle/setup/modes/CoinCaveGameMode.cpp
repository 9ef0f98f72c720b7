/*
 * Fills the base mode's waves and item odds from the tables and level settings; the difficulty is
 * stored for the getters.
 */
#include "battle/setup/modes/CoinCaveGameMode.h"

#include "config/tables/SheetDatabase.h"
#include "config/tuning/LevelConfigSo.h"

namespace vg {

CoinCaveGameMode::CoinCaveGameMode(Deps deps, CoinCaveDifficulty difficulty) : _difficulty(difficulty) {
    const CoinCaveItemWeightConfig& odds = deps.levelConfig.level.coinCaveItemWeightConfig;
    _waves = deps.tables.coinCaveWaveConfigs;
    _itemWeight = {
        .common = odds.common, .fine = odds.fine, .rare = odds.rare, .epic = odds.epic, .legendary = odds.legendary};
    _hasItemWeight = true;
}

} // namespace vg
