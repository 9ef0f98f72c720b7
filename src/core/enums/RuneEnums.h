#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// The families of runes; a primal one is the rune chest's top prize.
enum class RuneCategory { None, Core, Phase, Iron, Primal };
BOOST_DESCRIBE_ENUM(RuneCategory, None, Core, Phase, Iron, Primal)

/// Every step of the rune merge ladder.
enum class RuneRarity {
    None,
    Normal,
    Good,
    Rare,
    Epic,
    EpicPlus1,
    EpicPlus2,
    Legendary,
    LegendaryPlus1,
    LegendaryPlus2,
    LegendaryPlus3,
    Mythic
};
BOOST_DESCRIBE_ENUM(RuneRarity, None, Normal, Good, Rare, Epic, EpicPlus1, EpicPlus2, Legendary, LegendaryPlus1,
                    LegendaryPlus2, LegendaryPlus3, Mythic)

/// A rune rarity without its plus steps.
enum class RuneBaseRarity { None, Normal, Good, Rare, Epic, Legendary, Mythic };
BOOST_DESCRIBE_ENUM(RuneBaseRarity, None, Normal, Good, Rare, Epic, Legendary, Mythic)

enum class RuneStatType { None, Damage, HP };
BOOST_DESCRIBE_ENUM(RuneStatType, None, Damage, HP)

} // namespace vg
