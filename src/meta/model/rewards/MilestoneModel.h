#pragma once

#include "base/records/EnumNames.h"
#include "meta/model/rewards/Reward.h"

#include <optional>

namespace vg {

/// Where a chapter milestone stands: not reached, reached and waiting, or paid.
enum class MilestoneState { Available, Cleared, Claimed };
BOOST_DESCRIBE_ENUM(MilestoneState, Available, Cleared, Claimed)
enum class MilestoneType { WaveThreshold, ChapterComplete };

/// One milestone of a chapter, as it stands now. Only a cleared one can be claimed.
struct MilestoneModel {
    std::string milestoneId;
    MilestoneType type = MilestoneType::ChapterComplete;
    int chapterIndex = 0; ///< From 0.
    MilestoneState state = MilestoneState::Available;
    std::vector<Reward> rewards;
};

/// The milestone that matters most to the player, and its neighbours.
struct MilestoneWindow {
    std::optional<MilestoneModel> left;
    MilestoneModel center;
    std::optional<MilestoneModel> right;
};

} // namespace vg
