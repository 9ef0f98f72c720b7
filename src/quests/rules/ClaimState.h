#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// Where anything that is earned once and claimed once stands: a quest, an achievement's tier, a chest.
enum class ClaimState { Locked, Claimable, Claimed };
BOOST_DESCRIBE_ENUM(ClaimState, Locked, Claimable, Claimed)

using AchievementState = ClaimState;
using MilestoneChestState = ClaimState;
using ChallengeRewardState = ClaimState;

/// Lists show what can be claimed first, then what is still to do, then what is done.
constexpr int GetStatePriority(ClaimState state) {
    switch (state) {
    case ClaimState::Claimable: return 0;
    case ClaimState::Locked: return 1;
    case ClaimState::Claimed: return 2;
    }
    return 3;
}

} // namespace vg
