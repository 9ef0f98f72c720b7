#pragma once

#include "base/math/Vec2.h"

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

/// A scripted burst of enemies within a wave group.
struct TriggerEvent {
    int chapter = 0;
    int wave = 0;
    std::string triggerType; ///< "kill_count": fires when the group's kills reach `triggerValue`.
    int triggerValue = 0;
    std::string enemyId;
    std::string eliteEnemyId;
    std::string loot;
    int enemiesToSpawn = 0;
    float spawnFrequency = 0; ///< Seconds between two spawns.
    Vec2 spawnAngle{};
    Vec2 spawnDistance{};
    float eventDuration = 0;
};
BOOST_DESCRIBE_STRUCT(TriggerEvent, (),
                      (chapter, wave, triggerType, triggerValue, enemyId, eliteEnemyId, loot, enemiesToSpawn,
                       spawnFrequency, spawnAngle, spawnDistance, eventDuration))

} // namespace vg
