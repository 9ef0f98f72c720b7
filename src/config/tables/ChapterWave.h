/*
 * Holds one wave as a plain record and names its stored members for Boost.Describe, so generic
 * code can walk them.
 */
#pragma once

#include "base/math/Rect.h"
#include "base/math/Vec2.h"

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

/// A wave of the first-generation chapter sheet.
struct ChapterWave {
    int uniqueId = 0;      ///< Not stored.
    bool finished = false; ///< Not stored.
    int chapter = 0;
    std::string chapterType;
    int wave = 0;
    std::string waveType;
    std::string enemyID;
    int numberOfEnemies = 0;
    float spawnInterval = 0;
    Vec2 spawnAngle{};
    Vec2 spawnDistance{};
    Rect spawnArea{};
    bool spawnAreaOverride = false;
};
// uniqueId and finished are left out, so code that walks the described members never sees them; a
// new field stays invisible to it until listed here.
BOOST_DESCRIBE_STRUCT(ChapterWave, (),
                      (chapter, chapterType, wave, waveType, enemyID, numberOfEnemies, spawnInterval, spawnAngle,
                       spawnDistance, spawnArea, spawnAreaOverride))

} // namespace vg
