#include "meta/model/rewards/Reward.h"

#include "base/math/Math.h"
#include "meta/model/rewards/RewardKinds.h"

#include <algorithm>

namespace vg {

Reward Reward::WithAmount(int newAmount) const {
    Reward copy = *this;
    copy.amount = newAmount;
    return copy;
}

bool Reward::IsValid() const { return amount > 0 || DescribeKind(kind).isThing; }

std::vector<Reward> RewardBatcher::Batch(const std::vector<Reward>& rewards) {
    std::vector<Reward> batched;
    for (const Reward& reward : rewards) {
        const auto like =
            std::ranges::find_if(batched, [&](const Reward& seen) { return seen.WithAmount(reward.amount) == reward; });
        if (like == batched.end())
            batched.push_back(reward);
        else
            like->amount = SaturatingAdd(like->amount, reward.amount);
    }
    return batched;
}

} // namespace vg
