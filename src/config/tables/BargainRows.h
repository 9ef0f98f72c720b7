#pragma once

#include "core/enums/ItemEnums.h"
#include "core/enums/StatType.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// One half of a deal: the bargainer offers a "Good" and a "Bad" one together.
struct BargainConfig {
    std::string name;
    std::string id;
    std::string quality; ///< "Rare", "Epic" or "Legendary".
    std::string type;    ///< "Good" or "Bad".
    std::vector<std::string> blocks;
    std::vector<std::string> prerequisites;
    bool phase1 = false;
    std::string onScreenDescription;
    std::string detailedDescription;
    bool availableInTutorial = false;
    /// What it does to the stats while it is held. Bargains that set a switch instead leave it empty.
    std::vector<ItemEffect> statEffects;
    BargainSwitch setsSwitch = BargainSwitch::None;
};
BOOST_DESCRIBE_STRUCT(BargainConfig, (),
                      (name, id, quality, type, blocks, prerequisites, phase1, onScreenDescription, detailedDescription,
                       availableInTutorial, statEffects, setsSwitch))

/// Two halves that are never offered as one deal.
struct BargainImpossiblePair {
    std::string goodId;
    std::string badId;
};
BOOST_DESCRIBE_STRUCT(BargainImpossiblePair, (), (goodId, badId))

} // namespace vg
