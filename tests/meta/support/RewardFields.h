#pragma once

#include "meta/model/rewards/Reward.h"

#include <tuple>

namespace vg {

/// A reward's fields, in order.
inline auto RewardFields(const Reward& reward) {
    return std::tie(reward.kind, reward.amount, reward.equipmentType, reward.itemId, reward.rarity, reward.level,
                    reward.runeCategory, reward.runeRarity);
}

/// Rewards have no equality of their own; the tests that include this compare them field by field.
inline bool operator==(const Reward& left, const Reward& right) { return RewardFields(left) == RewardFields(right); }

} // namespace vg
