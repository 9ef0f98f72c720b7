#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// How much more health and damage the enemies of one wave group are given.
struct WaveGroupMultiplier {
    int waveGroup = 0;
    float hpMult = 0;
    float damageMult = 0;
};
BOOST_DESCRIBE_STRUCT(WaveGroupMultiplier, (), (waveGroup, hpMult, damageMult))

struct ChapterOverrideMultipliers {
    int chapterIndex = 0;
    std::string chapterType;
    std::vector<WaveGroupMultiplier> multipliers;
};
BOOST_DESCRIBE_STRUCT(ChapterOverrideMultipliers, (), (chapterIndex, chapterType, multipliers))

/// How enemies grow from one wave group to the next, for each layout.
struct WaveGroupMultiplierConfig {
    std::vector<WaveGroupMultiplier> openTypeMultipliers;
    std::vector<WaveGroupMultiplier> boxTypeMultipliers;
    std::vector<WaveGroupMultiplier> verticalTypeMultipliers;
    std::vector<ChapterOverrideMultipliers> chapterOverrides;
};
BOOST_DESCRIBE_STRUCT(WaveGroupMultiplierConfig, (),
                      (openTypeMultipliers, boxTypeMultipliers, verticalTypeMultipliers, chapterOverrides))

struct ChapterMultiplier {
    int chapter = 0;
    float hpMult = 0;
    float damageMult = 0;
};
BOOST_DESCRIBE_STRUCT(ChapterMultiplier, (), (chapter, hpMult, damageMult))

/// Replaces the enemy factors of the chapter table.
struct ChapterMultiplierConfig {
    std::vector<ChapterMultiplier> multipliers;
};
BOOST_DESCRIBE_STRUCT(ChapterMultiplierConfig, (), (multipliers))

/// How far difficulty follows the player's wins and losses.
struct DynamicDifficultyConfig {
    bool enabled = true;
    float adjustmentRate = 0.1f;
    float loseDivisor = 2;
    int skipUntilLevel = 0;
};
BOOST_DESCRIBE_STRUCT(DynamicDifficultyConfig, (), (enabled, adjustmentRate, loseDivisor, skipUntilLevel))

} // namespace vg
