#pragma once

#include <cstdint>

namespace vg {

/// Where the player stands, gathered from the other repositories for the counters of quests and challenges.
struct PlayerStanding {
    std::int64_t goldObtained = 0;
    std::int64_t gemsObtained = 0;
    int xpLevel = 0;
    int highestChapter = 0;
    int evolutions = 0;
    int majorEvolutions = 0;
    int singleEquippedRarity = 0;
    int singleEquippedLevel = 0;
    int fullSetRarity = 0;
    int fullSetLevel = 0;

    // The seven-day challenge counts the first two itself, and has no use for the others.
    std::int64_t lifetimeKills = 0;
    int chestsOpened = 0;
    int singleEquippedRuneRarity = 0;
    int fullSetRuneRarity = 0;
};

} // namespace vg
