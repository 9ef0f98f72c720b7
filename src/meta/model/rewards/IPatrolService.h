#pragma once

#include <string>

namespace vg {

/// What the idle patrol has gathered, and the rates that it gathers at.
struct PatrolRewardResult {
    int xp = 0;
    int coins = 0;
    int chests = 0;
    std::string chestType = {};
    int totalAccumulatedSeconds = 0;
    int hourlyXp = 0; ///< The hourly rates include the booster; the original ones don't.
    int hourlyCoins = 0;
    int hourlyChests = 0;
    int originalHourlyXp = 0;
    int originalHourlyCoins = 0;
};

/// The idle patrol, whose hourly coins also measure the shop's coin bundles and the patrol-coin reward.
class IPatrolService {
public:
    virtual ~IPatrolService() = default;
    virtual PatrolRewardResult CalculateAccumulatedRewards() const = 0;
};

} // namespace vg
