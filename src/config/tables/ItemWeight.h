#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

/// One chapter: its item odds, difficulty, look, rewards, patrol yield and bargainer odds.
struct ItemWeight {
    int chapter = 0;
    std::string type; ///< The layout: "Open", "Vertical" or "Box".
    int common = 0;
    int fine = 0;
    int rare = 0;
    int epic = 0;
    int legendary = 0;
    int win = 0; ///< Coins for a victory.
    int fail = 0;
    int xpReward = 0;
    float hpMultiplier = 0;
    float damageMultiplier = 0;
    std::string backgroundImage;
    std::string icon; ///< "enemy|backdrop", resolved by ChapterIconDatabaseSo.
    std::string chapterName;
    std::string chapterInfo;
    std::string chestTier;
    int chestTotalCount = 0;
    int patrolHourlyXp = 0;
    int patrolHourlyCoins = 0;
    std::string patrolChestType;
    int patrolHourlyChests = 0;
    int bargainRareWeight = 0;
    int bargainEpicWeight = 0;
    int bargainLegendaryWeight = 0;
    int bargainWaveEndChance = 0; ///< Per mille.
    int bargainBossChance = 0;    ///< Per mille.

    /// A copy to adjust for one battle; the table's own row is shared and never changes.
    [[nodiscard]] ItemWeight Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(ItemWeight, (),
                      (chapter, type, common, fine, rare, epic, legendary, win, fail, xpReward, hpMultiplier,
                       damageMultiplier, backgroundImage, icon, chapterName, chapterInfo, chestTier, chestTotalCount,
                       patrolHourlyXp, patrolHourlyCoins, patrolChestType, patrolHourlyChests, bargainRareWeight,
                       bargainEpicWeight, bargainLegendaryWeight, bargainWaveEndChance, bargainBossChance))

} // namespace vg
