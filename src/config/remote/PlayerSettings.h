#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// How much energy the player can hold, how fast it comes back, what a battle costs and what gems buy.
struct EnergyConfig {
    int maxEnergy = 50;
    int refreshIntervalSeconds = 720;
    int energyCostPerGame = 5;
    int energyForGem = 15; ///< Energy in one gem purchase.
    int gemCost = 100;
};
BOOST_DESCRIBE_STRUCT(EnergyConfig, (), (maxEnergy, refreshIntervalSeconds, energyCostPerGame, energyForGem, gemCost))

struct ProfileConfig {
    int nameChangeGemPrice = 100;
    int nameMinLength = 3;
    int nameMaxLength = 15;
    int nameChangeCooldownSeconds = 28800;
};
BOOST_DESCRIBE_STRUCT(ProfileConfig, (), (nameChangeGemPrice, nameMinLength, nameMaxLength, nameChangeCooldownSeconds))

/// When one feature unlocks and its tour starts.
struct FtueTriggerConfig {
    std::string triggerId;
    int triggerLevel = 0;
    std::string outcomeCondition; ///< "Win" or "Defeat".
    bool isActive = false;
};
BOOST_DESCRIBE_STRUCT(FtueTriggerConfig, (), (triggerId, triggerLevel, outcomeCondition, isActive))

struct FtueConfig {
    std::vector<FtueTriggerConfig> entries;
};
BOOST_DESCRIBE_STRUCT(FtueConfig, (), (entries))

struct AutoPlayRemoteConfig {
    bool isFeatureActive = false;
    int unlockChapter = 0;
};
BOOST_DESCRIBE_STRUCT(AutoPlayRemoteConfig, (), (isFeatureActive, unlockChapter))

} // namespace vg
