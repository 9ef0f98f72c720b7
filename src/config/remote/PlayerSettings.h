/*
 * Groups the player's energy economy, profile naming rules, feature tours and auto play gate as
 * plain records, each with its defaults and its permitted ranges.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// How much energy the player can hold, how fast it comes back, what a battle costs and what gems buy.
struct EnergyConfig {
    int maxEnergy = 50;
    // The lower bound of 1 keeps the interval from being zero, so elapsed time can be divided by
    // it.
    int refreshIntervalSeconds = 720;
    // A full store of 50 pays for ten battles at 5 each. The range admits 0, a free battle, so
    // code that divides by this cost must handle that case.
    int energyCostPerGame = 5;
    int energyForGem = 15; ///< Energy in one gem purchase.
    int gemCost = 100;
};
BOOST_DESCRIBE_STRUCT(EnergyConfig, (), (maxEnergy, refreshIntervalSeconds, energyCostPerGame, energyForGem, gemCost))
VG_DESCRIBE_RANGES(EnergyConfig, {"maxEnergy", 1, 9'999}, {"refreshIntervalSeconds", 1, 9'999},
                   {"energyCostPerGame", 0, 9'999}, {"energyForGem", 1, 9'999}, {"gemCost", 0, ValueRanges::Prices})

struct ProfileConfig {
    int nameChangeGemPrice = 100;
    // Both lengths have the same bounds, 1 to 64, but a minimum above `nameMaxLength` would leave
    // no valid name.
    int nameMinLength = 3;
    int nameMaxLength = 15;
    // Eight hours.
    int nameChangeCooldownSeconds = 28800;
};
BOOST_DESCRIBE_STRUCT(ProfileConfig, (), (nameChangeGemPrice, nameMinLength, nameMaxLength, nameChangeCooldownSeconds))
VG_DESCRIBE_RANGES(ProfileConfig, {"nameChangeGemPrice", 0, ValueRanges::Prices}, {"nameMinLength", 1, 64},
                   {"nameMaxLength", 1, 64}, {"nameChangeCooldownSeconds", 0, ValueRanges::Seconds})

/// When one feature unlocks and its tour starts.
struct FtueTriggerConfig {
    std::string triggerId;
    int triggerLevel = 0;
    // Plain text and not an enum, so neither the type nor a range catches a misspelt outcome.
    std::string outcomeCondition; ///< "Win" or "Defeat".
    // An entry that leaves this out stays switched off.
    bool isActive = false;
};
BOOST_DESCRIBE_STRUCT(FtueTriggerConfig, (), (triggerId, triggerLevel, outcomeCondition, isActive))
VG_DESCRIBE_RANGES(FtueTriggerConfig, {"triggerLevel", 0, ValueRanges::Levels})

struct FtueConfig {
    std::vector<FtueTriggerConfig> entries;
};
BOOST_DESCRIBE_STRUCT(FtueConfig, (), (entries))
VG_DESCRIBE_RANGES(FtueConfig, {"entries", 0, ValueRanges::Entries})

struct AutoPlayRemoteConfig {
    bool isFeatureActive = false;
    int unlockChapter = 0;
};
BOOST_DESCRIBE_STRUCT(AutoPlayRemoteConfig, (), (isFeatureActive, unlockChapter))
VG_DESCRIBE_RANGES(AutoPlayRemoteConfig, {"unlockChapter", ValueRanges::OpenGate, ValueRanges::Levels})

} // namespace vg
