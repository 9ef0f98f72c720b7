/*
 * Pairs enemy ids with arena and entrance data, and answers lookups by id with a copy of the
 * matching entry's data.
 */
#pragma once

#include "config/tables/FindRow.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// A boss's arena, and the timing of its entrance.
struct BossSpawnData {
    float bossRectWidth = 0;
    float bossRectHeight = 0;
    float bossRectRadius = 0;
    // False by default, so the circular area has to be asked for by each entry.
    bool useBossCircularArea = false;
    float spawnIndicatorDuration = 0;
    float spawnRevealDelay = 0;
    float spawnFadeCycleDuration = 0;
};
BOOST_DESCRIBE_STRUCT(BossSpawnData, (),
                      (bossRectWidth, bossRectHeight, bossRectRadius, useBossCircularArea, spawnIndicatorDuration,
                       spawnRevealDelay, spawnFadeCycleDuration))

struct BossSpawnEntry {
    std::string enemyId;
    BossSpawnData data;
};
BOOST_DESCRIBE_STRUCT(BossSpawnEntry, (), (enemyId, data))

struct BossSpawnConfig {
    std::vector<BossSpawnEntry> bossSpawnData;

    /// All zero for an enemy that is no boss.
    [[nodiscard]] BossSpawnData GetDataForEnemy(std::string_view enemyId) const {
        const auto* entry = FindRow(bossSpawnData, &BossSpawnEntry::enemyId, enemyId);
        // Returned by value, so the result does not depend on the config's lifetime. An entry left
        // at its defaults gives the same zeros as no entry, so the result alone cannot tell
        // whether the id was listed.
        return entry ? entry->data : BossSpawnData{};
    }
};
BOOST_DESCRIBE_STRUCT(BossSpawnConfig, (), (bossSpawnData))

} // namespace vg
