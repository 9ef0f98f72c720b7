#pragma once

#include "meta/model/rewards/Reward.h"

#include <cstdint>
#include <functional>

namespace vg {

class RewardFactory;

/// How a list of rewards is ordered: with like ones merged or not, and by how recently each came.
struct RewardSortParams {
    /// Merges like rewards first.
    bool batch = true;
    /// When a reward id was last granted, or 0. If this is given, the most recent come first.
    std::function<std::int64_t(const std::string& rewardId)> acquiredAt = {};
};

/// Orders rewards for display: by the info table's priority, then the rarer first, then by name.
class RewardSortService final {
public:
    struct Deps {
        const RewardFactory& factory;
    };
    explicit RewardSortService(Deps deps) : _deps(deps) {}

    /// Rewards that the table doesn't list come last, by kind.
    [[nodiscard]] std::vector<Reward> Sort(std::vector<Reward> rewards, const RewardSortParams& params = {}) const;

private:
    Deps _deps;
};

} // namespace vg
