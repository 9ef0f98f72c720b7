#pragma once

#include "core/pools/PoolSizes.h"

#include <span>

namespace vg {

struct TriggerEvent;
struct WaveConfig;

namespace PoolSizingUtil {

/// Shares a fixed budget of views among a battle's enemies, in proportion to the most of each that can be about,
/// and never fewer than three times that most.
PoolSizes BuildEnemyPool(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers);

} // namespace PoolSizingUtil
} // namespace vg
