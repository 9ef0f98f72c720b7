#pragma once

#include "base/math/Vec2.h"
#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// One enemy that a stream may send, and how often against the others.
struct WaveEnemy {
    std::string enemyId;
    int weight = 0;
};
BOOST_DESCRIBE_STRUCT(WaveEnemy, (), (enemyId, weight))
VG_DESCRIBE_RANGES(WaveEnemy, {"weight", 0, ValueRanges::Weights})

/// One stream of enemies. The rows of a wave group run side by side; every Vec2 is a (least, most) range.
struct WaveConfig {
    int chapter = 0;
    std::string heroName; ///< The hero id, in hero-preview waves.
    int wave = 0;
    int waveGroup = 0;
    std::string name;                       ///< "Boss" marks a boss wave.
    std::vector<WaveEnemy> possibleEnemies; ///< Only in second-generation waves.
    std::string enemyId;
    int numberOfEnemiesToKill = 0;
    int minEnemies = 0;
    int maxEnemies = 0;
    int maxDuration = 0;
    float spawnInterval = 0;
    float spawnDelay = 0;
    Vec2 spawnAmount{};
    Vec2 spawnAngle{};
    Vec2 spawnDistance{};
    float zoomLevel = 0;
    float convertedZoomLevel = 0; ///< The zoom for the screen's aspect, filled in by the battle.
    float hpMult = 0;
    float damageMult = 0;
    std::string eliteId;    ///< The elite's base enemy id.
    std::string eliteLoots; ///< Comma-separated: meat, magnet, bomb, coin, riftdraw.
    float coinWeight = 0;
    float eliteCoinWeight = 0;
};
BOOST_DESCRIBE_STRUCT(WaveConfig, (),
                      (chapter, heroName, wave, waveGroup, name, possibleEnemies, enemyId, numberOfEnemiesToKill,
                       minEnemies, maxEnemies, maxDuration, spawnInterval, spawnDelay, spawnAmount, spawnAngle,
                       spawnDistance, zoomLevel, convertedZoomLevel, hpMult, damageMult, eliteId, eliteLoots,
                       coinWeight, eliteCoinWeight))
VG_DESCRIBE_RANGES(WaveConfig, {"chapter", 0, ValueRanges::Levels}, {"wave", 0, ValueRanges::Levels},
                   {"waveGroup", 0, ValueRanges::Levels}, {"possibleEnemies", 0, ValueRanges::Entries},
                   {"numberOfEnemiesToKill", 0, ValueRanges::Amounts}, {"minEnemies", 0, ValueRanges::Entries},
                   {"maxEnemies", 0, ValueRanges::Entries}, {"maxDuration", 0, ValueRanges::Seconds},
                   {"spawnInterval", 0, ValueRanges::Seconds}, {"spawnDelay", 0, ValueRanges::Seconds},
                   {"zoomLevel", 0, ValueRanges::Factor}, {"convertedZoomLevel", 0, ValueRanges::Factor},
                   {"hpMult", 0, ValueRanges::Factor}, {"damageMult", 0, ValueRanges::Factor},
                   {"coinWeight", 0, ValueRanges::Weights}, {"eliteCoinWeight", 0, ValueRanges::Weights})

} // namespace vg
