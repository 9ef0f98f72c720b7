#pragma once

#include "base/tasks/Task.h"
#include "core/pools/IPoolable.h"
#include "engine/scene/Behaviour.h"
#include "meta/kit/rewards/RewardCollectionConfig.h"

#include <functional>

namespace vg {

/// One icon of a reward in flight, kept in the pool of its kind between flights.
class FlyingRewardIcon final : public Behaviour, public IPoolable {
public:
    explicit FlyingRewardIcon(Node& node) : Behaviour(node) {}

    /// Grows in from the middle of its container while it moves out to `spawnPos` (in the container's space), rests,
    /// and flies to `targetPos` (in the world). Then `onReachCallback` runs and the icon goes back to its pool; the
    /// task ends with both.
    Task<> AnimateToTarget(Vec2 spawnPos, Vec2 targetPos, RewardCollectionConfig config,
                           std::function<void()> onReachCallback);

    void OnPooledGet() override;
    void OnPooledReturn() override;
};

} // namespace vg
