#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

/// One evolution step, in buying order.
struct EvolutionConfig {
    int index = 0;
    int level = 0; ///< The account level it needs.
    int nextLevelCoins = 0;
    int hpUpgrade = 0;
    int damageUpgrade = 0;
    int requiredCoins = 0; ///< The price of the step's major upgrade; 0 when it has none.
    std::string majorTitle;
    std::string majorUniqueId;
    std::string majorDescription;
    std::string majorStat;
    std::string desc;
};
BOOST_DESCRIBE_STRUCT(EvolutionConfig, (),
                      (index, level, nextLevelCoins, hpUpgrade, damageUpgrade, requiredCoins, majorTitle, majorUniqueId,
                       majorDescription, majorStat, desc))

} // namespace vg
