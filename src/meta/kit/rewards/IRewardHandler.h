#pragma once

#include "base/tasks/Task.h"
#include "meta/kit/rewards/RewardCallbacks.h"
#include "meta/model/rewards/Reward.h"

#include <vector>

namespace vg {

/// Shows rewards that have been granted already, and completes once the player has closed their popup.
class IRewardHandler {
public:
    virtual ~IRewardHandler() = default;

    /// An empty list shows nothing. Where the rewards fly to counters, the callbacks follow their flight.
    virtual Task<> ShowAndCollect(std::vector<Reward> grantedRewards, RewardCallbacks customCallbacks) = 0;
};

} // namespace vg
