#pragma once

#include "base/math/Vec2.h"

namespace vg {

class RandomSource;
struct ShotTuning;

/// The pellets of one blast: spread evenly over the fan, each a little off in angle and speed.
struct ShotgunFan {
    int bulletCount = 0;
    float spreadAngle = 0;
    /// Of a pellet in the very middle.
    Vec2 velocity;

    /// Draws twice, for the turn and then for the speed, even for a lone pellet that takes no turn.
    [[nodiscard]] Vec2 RollPellet(int index, const ShotTuning& config, RandomSource& random) const;
};

} // namespace vg
