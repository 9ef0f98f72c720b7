#pragma once

#include "base/records/Reflect.h"
#include "config/tables/RewardItem.h"
#include "config/tables/ValueRanges.h"
#include "core/enums/PlayerSegment.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// One chapter pack.
struct PackTierConfig {
    std::string sku;
    int unlockChapter = 0;
    int visibleValue = 0;
    std::vector<RewardItem> rewards;
};
BOOST_DESCRIBE_STRUCT(PackTierConfig, (), (sku, unlockChapter, visibleValue, rewards))
VG_DESCRIBE_RANGES(PackTierConfig, {"unlockChapter", ValueRanges::OpenGate, ValueRanges::Levels},
                   {"visibleValue", 0, ValueRanges::Amounts}, {"rewards", 0, ValueRanges::Entries})

/// Pack indexes, both ends included.
struct SegmentPackRange {
    PlayerSegment segment = PlayerSegment::Nonpayer;
    int minPackIndex = 0;
    int maxPackIndex = 0;
};
BOOST_DESCRIBE_STRUCT(SegmentPackRange, (), (segment, minPackIndex, maxPackIndex))
VG_DESCRIBE_RANGES(SegmentPackRange, {"minPackIndex", 0, ValueRanges::Entries},
                   {"maxPackIndex", 0, ValueRanges::Entries})

/// The chapter packs' remote section, `chapterPackConfig`.
struct ChapterPackConfig {
    bool isEnabled = true;
    std::vector<PackTierConfig> packs;
    std::vector<SegmentPackRange> segmentPackFilterRanges; ///< What a segment may be offered; empty allows all.
    std::vector<SegmentPackRange> segmentPackRanges;       ///< Where the page shown first is drawn from.
};
BOOST_DESCRIBE_STRUCT(ChapterPackConfig, (), (isEnabled, packs, segmentPackFilterRanges, segmentPackRanges))
VG_DESCRIBE_RANGES(ChapterPackConfig, {"packs", 0, ValueRanges::Entries},
                   {"segmentPackFilterRanges", 0, ValueRanges::Entries}, {"segmentPackRanges", 0, ValueRanges::Entries})

} // namespace vg
