#pragma once

#include "core/enums/StatType.h"

#include <set>
#include <string>
#include <vector>

namespace vg {

/// What the player brings into a run from the menu, fixed before the run begins.
struct RunLoadout {
    /// The very first run, before the player has seen the introduction.
    bool isTutorialRun = false;
    std::string heroId;

    // In the order in which they are folded into the hero's stats.
    std::vector<ItemEffect> evolutionEffects;
    std::vector<ItemEffect> majorUpgradeEffects;
    std::vector<ItemEffect> equipmentEffects;
    std::vector<ItemEffect> runeEffects;
    std::vector<ItemEffect> heroEffects;

    /// Items that gear and runes hand over at the start.
    std::vector<std::string> grantedItems;
    /// Items that evolution has added to the pool.
    std::set<std::string, std::less<>> unlockedItems;
    float meatHealBonus = 0;
    float levelUpHealBonus = 0;
    int rerollCount = 0;
};

} // namespace vg
