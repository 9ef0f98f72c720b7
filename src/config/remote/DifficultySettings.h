/*
 * Holds the numbers that scale enemies and adapt difficulty to the player. Wave group factors are
 * kept in one list for each layout, with further lists for single chapters, while chapter factors
 * form a separate list that stands in for those of the chapter table. The dynamic part is
 * independent of both and has its own switch.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// How much more health and damage the enemies of one wave group are given.
struct WaveGroupMultiplier {
    int waveGroup = 0;
    // Starts at 0, which is not neutral for a factor: 1 leaves a value as it is and 1.5 turns 100
    // into 150. An entry should therefore give both factors.
    float hpMult = 0;
    float damageMult = 0;
};
BOOST_DESCRIBE_STRUCT(WaveGroupMultiplier, (), (waveGroup, hpMult, damageMult))
VG_DESCRIBE_RANGES(WaveGroupMultiplier, {"waveGroup", 0, ValueRanges::Levels}, {"hpMult", 0, ValueRanges::Factor},
                   {"damageMult", 0, ValueRanges::Factor})

struct ChapterOverrideMultipliers {
    // Index and type together name the chapter that `multipliers` belongs to; the type is free
    // text, so no range covers it.
    int chapterIndex = 0;
    std::string chapterType;
    std::vector<WaveGroupMultiplier> multipliers;
};
BOOST_DESCRIBE_STRUCT(ChapterOverrideMultipliers, (), (chapterIndex, chapterType, multipliers))
VG_DESCRIBE_RANGES(ChapterOverrideMultipliers, {"chapterIndex", 0, ValueRanges::Levels},
                   {"multipliers", 0, ValueRanges::Entries})

/// How enemies grow from one wave group to the next, for each layout.
struct WaveGroupMultiplierConfig {
    std::vector<WaveGroupMultiplier> openTypeMultipliers;
    std::vector<WaveGroupMultiplier> boxTypeMultipliers;
    std::vector<WaveGroupMultiplier> verticalTypeMultipliers;
    // Reuses the wave group record of the layout lists, so a change to that record affects both.
    std::vector<ChapterOverrideMultipliers> chapterOverrides;
};
BOOST_DESCRIBE_STRUCT(WaveGroupMultiplierConfig, (),
                      (openTypeMultipliers, boxTypeMultipliers, verticalTypeMultipliers, chapterOverrides))
VG_DESCRIBE_RANGES(WaveGroupMultiplierConfig, {"openTypeMultipliers", 0, ValueRanges::Entries},
                   {"boxTypeMultipliers", 0, ValueRanges::Entries},
                   {"verticalTypeMultipliers", 0, ValueRanges::Entries}, {"chapterOverrides", 0, ValueRanges::Entries})

struct ChapterMultiplier {
    int chapter = 0;
    // Has the same zero start as the wave group factors, so an entry that gives just the chapter
    // does not mean "unchanged".
    float hpMult = 0;
    float damageMult = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterMultiplier, (), (chapter, hpMult, damageMult))
VG_DESCRIBE_RANGES(ChapterMultiplier, {"chapter", 0, ValueRanges::Levels}, {"hpMult", 0, ValueRanges::Factor},
                   {"damageMult", 0, ValueRanges::Factor})

/// Replaces the enemy factors of the chapter table.
struct ChapterMultiplierConfig {
    std::vector<ChapterMultiplier> multipliers;
};
BOOST_DESCRIBE_STRUCT(ChapterMultiplierConfig, (), (multipliers))
VG_DESCRIBE_RANGES(ChapterMultiplierConfig, {"multipliers", 0, ValueRanges::Entries})

/// How far difficulty follows the player's wins and losses.
struct DynamicDifficultyConfig {
    bool enabled = true;
    // Limited to 0 to 1, so a step can be turned down to nothing but not exceed the whole.
    float adjustmentRate = 0.1f;
    // Dividing by 2 halves a value, while a divisor below 1 enlarges it: 0.5 doubles it. The range
    // starts at 0.01 to keep zero out.
    float loseDivisor = 2;
    int skipUntilLevel = 0;
};
BOOST_DESCRIBE_STRUCT(DynamicDifficultyConfig, (), (enabled, adjustmentRate, loseDivisor, skipUntilLevel))
VG_DESCRIBE_RANGES(DynamicDifficultyConfig, {"adjustmentRate", 0, 1}, {"loseDivisor", 0.01, 100},
                   {"skipUntilLevel", 0, ValueRanges::Levels})

} // namespace vg
