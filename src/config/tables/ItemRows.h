#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// Something the hero can pick on a level-up.
struct Item {
    std::string name;
    std::string id;
    std::string quality;           ///< "Common", "Fine", "Rare", "Epic" or "Legendary".
    std::vector<std::string> type; ///< Tags, which runes can favour.
    std::vector<std::string> blocks;
    std::vector<std::string> requires_;
    std::string description;
    bool implemented = false;
    std::string statDescription;
    bool availableInTutorial = false;
    bool availableInPvp = false;
    int autoSelectionPriority = 0;
};
BOOST_DESCRIBE_STRUCT(Item, (),
                      (name, id, quality, type, blocks, requires_, description, implemented, statDescription,
                       availableInTutorial, availableInPvp, autoSelectionPriority))

/// One in-battle level.
struct LevelXp {
    int level = 0;
    int xp = 0;
    int cumulativeXp = 0; ///< The total at the end of this level.
};
BOOST_DESCRIBE_STRUCT(LevelXp, (), (level, xp, cumulativeXp))

} // namespace vg
