#pragma once

#include "liveops/events/EventTrackState.h"
#include "meta/model/rewards/RewardItemData.h"

#include <functional>
#include <span>
#include <vector>

namespace vg {

/// One chest of the wheel's milestone row.
struct ItemWheelMilestoneStepData {
    int spinsRequired = 0;
    EventMilestoneState state = EventMilestoneState::Locked;
    std::vector<RewardItemData> rewardDisplay;
};

/// What the row shows: the spins that the player has seen, which run behind the recorded ones while a batch turns.
struct ItemWheelMilestoneRowData {
    int totalSpins = 0;
    std::vector<ItemWheelMilestoneStepData> steps;
};

namespace ItemWheelMilestoneRow {

/// Between the fill's end and a chest's centre, as a share of the bar.
inline constexpr float ChestOffset = 0.05f;

/// How much of the bar `spins` fill, for chests at `positions` (shares of the bar) that need `thresholds` spins in
/// rising order. A reached chest has the fill end at its centre, and the way between two chests runs from just past
/// the one to just short of the next.
float Progress(std::span<const int> thresholds, std::span<const float> positions, int spins,
               float offset = ChestOffset);

} // namespace ItemWheelMilestoneRow

} // namespace vg
