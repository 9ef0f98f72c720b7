#pragma once

#include "core/enums/RuneEnums.h"

#include <boost/describe/class.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace vg {

/// A rune. The texts are the fallbacks of their localized forms; empty where a rarity adds nothing.
struct RuneConfig {
    RuneCategory category = RuneCategory::None;
    std::string name;
    std::string id;
    std::string normalBonus;
    std::string goodBonus;
    std::string rareBonus;
    std::string epicBonus;
    std::string legendaryBonus;
    std::string legendaryPlus1Bonus;
    std::string legendaryPlus2Bonus;
    std::string legendaryPlus3Bonus;
    std::string mythicBonus;
};
BOOST_DESCRIBE_STRUCT(RuneConfig, (),
                      (category, name, id, normalBonus, goodBonus, rareBonus, epicBonus, legendaryBonus,
                       legendaryPlus1Bonus, legendaryPlus2Bonus, legendaryPlus3Bonus, mythicBonus))

/// The base stat that every rune of a category gives.
struct RuneStats {
    RuneCategory category = RuneCategory::None;
    RuneStatType stat = RuneStatType::None;
    std::vector<float> valuesByRarity; ///< Indexed by RuneRarity, None included.

    [[nodiscard]] float Get(RuneRarity rarity) const {
        const auto index = static_cast<std::size_t>(rarity);
        return index < valuesByRarity.size() ? valuesByRarity[index] : 0;
    }
};
BOOST_DESCRIBE_STRUCT(RuneStats, (), (category, stat, valuesByRarity))

} // namespace vg
