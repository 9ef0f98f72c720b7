#pragma once

#include "core/enums/EquipmentEnums.h"

#include <boost/describe/class.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace vg {

/// A piece of gear. The texts are the fallbacks of their localized forms.
struct EquipmentConfig {
    EquipmentType slot = EquipmentType::Weapon;
    std::string name;
    std::string id;
    std::string type; ///< "S Tier" gear levels by the S-tier curve.
    std::string description;
    std::string goodBonus;
    std::string rareBonus;
    std::string epicBonus;
    std::string legendaryBonus;
    std::string mythicBonus;
    // What a weapon is and looks like; empty where it is the plain pistol's.
    std::string weaponType; ///< A `WeaponType` by name.
    std::string weaponVisualId;
    std::string baseProjectileId;
};
BOOST_DESCRIBE_STRUCT(EquipmentConfig, (),
                      (slot, name, id, type, description, goodBonus, rareBonus, epicBonus, legendaryBonus, mythicBonus,
                       weaponType, weaponVisualId, baseProjectileId))

/// One slot's stat at one level, for every rarity from Normal up.
struct RarityStats {
    static constexpr std::size_t Count = 15;

    std::vector<float> values = std::vector<float>(Count);

    [[nodiscard]] float Get(EquipmentRarity rarity) const {
        const auto index = static_cast<std::size_t>(rarity) - 1;
        return index < values.size() ? values[index] : 0;
    }
};
BOOST_DESCRIBE_STRUCT(RarityStats, (), (values))

/// One level of the gear curve. A value of 0 means that the rarity can't reach this level.
struct EquipmentStats {
    int level = 0;
    int coinCost = 0; ///< From this level to the next.
    int scrollCost = 0;
    RarityStats weaponStats;
    RarityStats bodyArmourStats;
    RarityStats amuletStats;
    RarityStats beltStats;
    RarityStats glovesStats;
    RarityStats bootsStats;

    [[nodiscard]] const RarityStats& ForSlot(EquipmentType slot) const {
        const std::array bySlot{&weaponStats, &bodyArmourStats, &amuletStats, &beltStats, &glovesStats, &bootsStats};
        return *bySlot.at(static_cast<std::size_t>(slot));
    }
};
BOOST_DESCRIBE_STRUCT(EquipmentStats, (),
                      (level, coinCost, scrollCost, weaponStats, bodyArmourStats, amuletStats, beltStats, glovesStats,
                       bootsStats))

} // namespace vg
