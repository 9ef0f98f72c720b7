#pragma once

#include "meta/model/rewards/Reward.h"

#include <optional>
#include <string>
#include <string_view>

namespace vg {

/// The reward that an id of the tables stands for, such as "gem", "randomEpicBoots", "eqp_pistol_rare" or
/// "hero_shard_joe". Whether the item or hero exists is not checked.
std::optional<Reward> ParseRewardId(std::string_view id, int amount);

/// The inverse. None for a reward that no id can say, such as a random piece of a plus rarity.
std::optional<std::string> FormatRewardId(const Reward& reward);

} // namespace vg
