#pragma once

#include "base/math/Vec2.h"

#include <vector>

namespace vg {

struct ShooterBossConfig;

/// Where the bullets of one line start, as seen from the boss, for a line that flies along `direction`.
[[nodiscard]] std::vector<Vec2> WaveOffsets(const ShooterBossConfig& config, Vec2 direction);

/// The directions of an attack's ring number `ring`, from 0. The first ring's gap opens along `firstGap`, and each
/// later one's is a bullet's place and a little more further round.
[[nodiscard]] std::vector<Vec2> GappedRing(const ShooterBossConfig& config, Vec2 firstGap, int ring);

} // namespace vg
