#pragma once

#include "config/effects/RuneEffectsCsvLoader.h"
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

    // How the runes bend the level-up choices.
    std::vector<SkillRarityPercentage> skillRarityBonuses;
    std::vector<SkillTypePercentage> skillTypeBonuses;
    bool firstChoiceLegendary = false;
    /// A roll that would make this many low qualities in a row is rolled again from epic up; 0 is no limit.
    int lowRarityStreakLimit = 0;

    float meatHealBonus = 0;
    float levelUpHealBonus = 0;
    int rerollCount = 0;
};

} // namespace vg
