#pragma once

#include "core/enums/CollectableIconType.h"

#include <boost/describe/enum.hpp>

namespace vg {

/// Where a flying icon lands.
enum class TargetType { Coin, Energy, Gem, Bag, Ribbon, EventPoint, EventFragment, PiggyBank };
BOOST_DESCRIBE_ENUM(TargetType, Coin, Energy, Gem, Bag, Ribbon, EventPoint, EventFragment, PiggyBank)

/// Something granted that flies to its counter, or into the bag.
struct CollectableData {
    CollectableIconType iconType = CollectableIconType::Coin;
    TargetType targetType = TargetType::Coin;
    int amount = 0;

    bool operator==(const CollectableData&) const = default;
};

} // namespace vg
