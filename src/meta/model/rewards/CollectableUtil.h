#pragma once

#include "meta/model/rewards/CollectableData.h"
#include "meta/model/rewards/RewardItemData.h"

#include <optional>

namespace vg::CollectableUtil {

/// What a coin or scroll tile flies once its popup closes: the coins to their counter, the scrolls of a slot into
/// the bag. Nothing for any other tile, nor for an amount below one.
inline std::optional<CollectableData> FromRewardType(RewardType type, int amount) {
    if (amount < 1) return std::nullopt;
    switch (type) {
    case RewardType::Coin: return CollectableData{CollectableIconType::Coin, TargetType::Coin, amount};
    case RewardType::ScrollWeapon: return CollectableData{CollectableIconType::ScrollWeapon, TargetType::Bag, amount};
    case RewardType::ScrollBodyArmour:
        return CollectableData{CollectableIconType::ScrollBodyArmour, TargetType::Bag, amount};
    case RewardType::ScrollAmulet: return CollectableData{CollectableIconType::ScrollAmulet, TargetType::Bag, amount};
    case RewardType::ScrollBelt: return CollectableData{CollectableIconType::ScrollBelt, TargetType::Bag, amount};
    case RewardType::ScrollGloves: return CollectableData{CollectableIconType::ScrollGloves, TargetType::Bag, amount};
    case RewardType::ScrollBoots: return CollectableData{CollectableIconType::ScrollBoots, TargetType::Bag, amount};
    case RewardType::None: break;
    }
    return std::nullopt;
}

} // namespace vg::CollectableUtil
