/*
 * Gives each icon kind a number by position, from Coin at 0 to PiggyGem at 17, and a described
 * name.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// The kinds of collectable that are shown with an icon.
enum class CollectableIconType {
    Coin,
    Energy,
    Gem,
    // The six scrolls, 3 to 8, follow the slot order of EquipmentType.
    ScrollWeapon,
    ScrollBodyArmour,
    ScrollAmulet,
    ScrollBelt,
    ScrollGloves,
    ScrollBoots,
    Ribbon,
    KeyBasic,
    KeyBetter,
    KeySGrade,
    KeyRune,
    EventPoint,
    EventFragment,
    PrimalEventFragment,
    PiggyGem,
};
BOOST_DESCRIBE_ENUM(CollectableIconType, Coin, Energy, Gem, ScrollWeapon, ScrollBodyArmour, ScrollAmulet, ScrollBelt,
                    ScrollGloves, ScrollBoots, Ribbon, KeyBasic, KeyBetter, KeySGrade, KeyRune, EventPoint,
                    EventFragment, PrimalEventFragment, PiggyGem)

} // namespace vg
