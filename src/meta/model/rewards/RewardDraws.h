#pragma once

#include "meta/model/rewards/LootPools.h"
#include "meta/model/rewards/Reward.h"

namespace vg {

class Random;
struct SheetDatabase;

/// Turns a random kind into the things it stands for: one entry for each piece of gear or rune, and one for each
/// sort of scroll or shard. A draw with nothing to choose from is logged and left out. Other kinds pass as they are.
std::vector<Reward> DrawRandomRewards(const Reward& reward, const LootPools::Cache& pools, Random& random);
/// The same, from pools taken from `tables` for this draw alone.
std::vector<Reward> DrawRandomRewards(const Reward& reward, const SheetDatabase& tables, Random& random);

} // namespace vg
