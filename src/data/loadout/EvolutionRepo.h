#pragma once

#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

namespace vg {

/// The evolution levels bought, and how far the major upgrades reach.
struct EvolutionData {
    int dataVersion = 1;
    int evolutionLevels = 0;
    int majorUpgradeLevels = 0;
    int topUnlockedMajorConfigIndex = 0; ///< The row, in the evolution table, of the last major upgrade bought.
};
BOOST_DESCRIBE_STRUCT(EvolutionData, (),
                      (dataVersion, evolutionLevels, majorUpgradeLevels, topUnlockedMajorConfigIndex))

/// The evolution levels that the player has bought.
class EvolutionRepo final : public DataRepo<EvolutionData> {
public:
    using DataRepo::DataRepo;

    void IncrementEvolutionLevel() { Increase(_runtimeData.evolutionLevels); }
    void IncrementMajorUpgradeLevel() { Increase(_runtimeData.majorUpgradeLevels); }
    void UpdateTopUnlockedMajorConfigIndex(int configIndex) {
        Store(_runtimeData.topUnlockedMajorConfigIndex, configIndex);
    }
};

} // namespace vg
