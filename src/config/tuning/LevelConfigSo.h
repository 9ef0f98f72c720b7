#pragma once

#include "config/tuning/CoinCaveTuning.h"
#include "config/tuning/GameplayConfig.h"
#include "config/tuning/OrbitalConfig.h"
#include "config/tuning/PlayerConfig.h"

#include <boost/describe/class.hpp>

namespace vg {

/// How quickly a battle tops a thin wave up to its minimum.
struct GameWaveConfig {
    float fastSpawnInterval = 0.1f; ///< Used while a wave has fewer enemies than its minimum.
};
BOOST_DESCRIBE_STRUCT(GameWaveConfig, (), (fastSpawnInterval))

/// The fixed numbers of a battle.
struct LevelConfig {
    PlayerConfig playerConfig;
    GameplayConfig gameplayConfig;
    OrbitalConfig orbitalConfig;
    GameWaveConfig waveConfig;
    CoinCaveItemWeightConfig coinCaveItemWeightConfig;
    CoinCaveSpawnConfig coinCaveSpawnConfig;
};
BOOST_DESCRIBE_STRUCT(LevelConfig, (),
                      (playerConfig, gameplayConfig, orbitalConfig, waveConfig, coinCaveItemWeightConfig,
                       coinCaveSpawnConfig))

struct LevelConfigSo {
    LevelConfig level;
};
BOOST_DESCRIBE_STRUCT(LevelConfigSo, (), (level))

} // namespace vg
