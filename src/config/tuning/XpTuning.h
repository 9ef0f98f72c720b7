#pragma once

#include <boost/describe/class.hpp>

namespace vg {

/// The orbs scattered around the hero in the very first run.
struct TutorialXPConfig {
    int xpValue = 3;
    int count = 5;
    float minRadius = 5;
    float maxRadius = 7;
};
BOOST_DESCRIBE_STRUCT(TutorialXPConfig, (), (xpValue, count, minRadius, maxRadius))

/// When dropped experience is gathered into fewer orbs, and the values that pick an orb's look.
struct XPBatchConfig {
    int minXPEntityCountForBatching = 50;
    int minBatchThreshold = 3;
    int maxBatchThreshold = 15;
    int smallXPMaxValue = 5;
    int mediumXPMaxValue = 12;
    int premiumXPMinValue = 20;
    int xpMergeWarmupXp = 500;
    float xpMergeCellSize = 3;
};
BOOST_DESCRIBE_STRUCT(XPBatchConfig, (),
                      (minXPEntityCountForBatching, minBatchThreshold, maxBatchThreshold, smallXPMaxValue,
                       mediumXPMaxValue, premiumXPMinValue, xpMergeWarmupXp, xpMergeCellSize))

} // namespace vg
