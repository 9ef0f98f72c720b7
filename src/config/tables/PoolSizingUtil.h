#pragma once

#include "core/pools/PoolSizes.h"

#include <span>

namespace vg {

struct TriggerEvent;
struct WaveConfig;

namespace PoolSizingUtil {

/// Shares a fixed budget of views among a battle's enemies, in proportion to the most of each that can be about.
/// Together the shares come to at least the budget; a pool that runs dry in the fight grows.
PoolSizes BuildEnemyPool(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers);

/// The elites' own pools: each wave or burst that names an elite may bring one, and they may all be about at once.
PoolSizes ElitePoolSizes(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers);

/// The enemy pools' sizes once enemies split in two as they die: each of the most that can be about may leave two
/// halves of its own kind, which the waves don't count. Never smaller than `BuildEnemyPool` makes them.
PoolSizes BuildEnemyPoolWithHalves(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers);

/// The most enemies that can be about at once: the most of each kind, together.
int MostEnemiesAbout(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers);

} // namespace PoolSizingUtil
} // namespace vg
