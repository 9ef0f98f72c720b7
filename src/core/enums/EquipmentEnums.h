#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// The slot a piece of gear is worn in.
enum class EquipmentType { Weapon, BodyArmour, Amulet, Belt, Gloves, Boots };
BOOST_DESCRIBE_ENUM(EquipmentType, Weapon, BodyArmour, Amulet, Belt, Gloves, Boots)

/// Every step of the gear merge ladder.
enum class EquipmentRarity {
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
    Mythic,
    MythicPlus1,
    MythicPlus2,
    MythicPlus3,
    MythicPlus4
};
BOOST_DESCRIBE_ENUM(EquipmentRarity, None, Normal, Good, Rare, Epic, EpicPlus1, EpicPlus2, Legendary, LegendaryPlus1,
                    LegendaryPlus2, LegendaryPlus3, Mythic, MythicPlus1, MythicPlus2, MythicPlus3, MythicPlus4)

/// A gear rarity without its plus steps: what picks the colour and the bonus text.
enum class EquipmentBaseRarity { None, Normal, Good, Rare, Epic, Legendary, Mythic };
BOOST_DESCRIBE_ENUM(EquipmentBaseRarity, None, Normal, Good, Rare, Epic, Legendary, Mythic)

/// The keys that open the shop's chests.
enum class KeyType { Basic, Better, SGrade, Rune };
BOOST_DESCRIBE_ENUM(KeyType, Basic, Better, SGrade, Rune)

} // namespace vg
