#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// Marks the tiles whose contents fly to their counter once the popup showing them closes.
enum class RewardType {
    None,
    Coin,
    ScrollWeapon,
    ScrollBodyArmour,
    ScrollAmulet,
    ScrollBelt,
    ScrollGloves,
    ScrollBoots,
};
BOOST_DESCRIBE_ENUM(RewardType, None, Coin, ScrollWeapon, ScrollBodyArmour, ScrollAmulet, ScrollBelt, ScrollGloves,
                    ScrollBoots)

} // namespace vg
