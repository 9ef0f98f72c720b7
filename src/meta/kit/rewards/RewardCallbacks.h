#pragma once

#include "meta/model/rewards/CollectableData.h"

#include <functional>

namespace vg {

/// Follows a flight of rewards. The flight may outlive its caller, so make these with `Bind`.
struct RewardCallbacks {
    std::function<void(TargetType)> onTypeStart = {};
    std::function<void(TargetType)> onTypeEnd = {};
    std::function<void(TargetType, int iconsLeft)> onIndividualReach = {};
    std::function<void()> onAllComplete = {};
};

} // namespace vg
