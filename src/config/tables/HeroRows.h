#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// A playable hero. The texts are the fallbacks of their localized forms.
struct Hero {
    std::string name;
    std::string id;
    std::string type; ///< "S Tier", "SP Tier", or anything else for a normal hero.
    std::string description;
    std::vector<std::string> levelThresholds; ///< The six level perks.
    std::vector<std::string> starUpgrades;    ///< The perks of 0 to 5 stars.
    int unlockShardCost = 0;
    std::vector<int> starShardCosts;            ///< Entry i takes a hero from i stars to the next.
    std::vector<std::string> starUpgradeTitles; ///< By star; empty where a perk has no title.
};
BOOST_DESCRIBE_STRUCT(Hero, (),
                      (name, id, type, description, levelThresholds, starUpgrades, unlockShardCost, starShardCosts,
                       starUpgradeTitles))

/// One step of the level curve that all heroes share.
struct HeroLevel {
    int level = 0;
    int scrollCost = 0; ///< To reach this level from the one below.
    int normalDamage = 0;
    int normalHp = 0;
    int sTierDamage = 0;
    int sTierHp = 0;
    int spTierDamage = 0;
    int spTierHp = 0;
};
BOOST_DESCRIBE_STRUCT(HeroLevel, (),
                      (level, scrollCost, normalDamage, normalHp, sTierDamage, sTierHp, spTierDamage, spTierHp))

/// An item that a hero starts the preview battle with.
struct HeroStartingSkillConfig {
    std::string heroName; ///< A hero id, or "default".
    std::string skillId;
};
BOOST_DESCRIBE_STRUCT(HeroStartingSkillConfig, (), (heroName, skillId))

/// The ground of a hero's preview battle.
struct HeroBackgroundConfig {
    std::string heroName; ///< A hero id, or "default".
    std::string backgroundId;
};
BOOST_DESCRIBE_STRUCT(HeroBackgroundConfig, (), (heroName, backgroundId))

} // namespace vg
