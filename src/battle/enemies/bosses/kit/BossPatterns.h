#pragma once

#include "base/math/Vec2.h"

#include <span>
#include <vector>

namespace vg {

/// The index on which `roll`, in [0, 1], falls when the weights are laid end to end. The first when all are 0.
[[nodiscard]] std::size_t PickByWeight(std::span<const float> weights, float roll);
/// The first index whose running sum of weights reaches `roll`, which is drawn from [0, the sum]: a roll on the edge
/// between two goes to the first. An index of no weight is never picked; the first when none is reached.
[[nodiscard]] std::size_t PickByRunningSum(std::span<const float> weights, float roll);

/// `count` directions spread evenly over `degrees` around `aim`, from its right to its left. One alone goes along the
/// right edge, half the spread aside, unless there is no spread.
[[nodiscard]] std::vector<Vec2> FanDirections(Vec2 aim, int count, float degrees);
/// `count` directions all the way round, counter-clockwise from `first`.
[[nodiscard]] std::vector<Vec2> RingDirections(Vec2 first, int count);

} // namespace vg
