#pragma once

#include "data/common/PityCounter.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <utility>

namespace vg {

/// The rune chest's openings since the last epic and since the last primal rune.
struct RuneChestPityData {
    int dataVersion = 1;
    EpicPity epicPityCount;
    TopPrizePity primalPityCount;
};
BOOST_DESCRIBE_STRUCT(RuneChestPityData, (), (dataVersion, epicPityCount, primalPityCount))

/// The pity of the rune chest.
class RuneChestPityDataRepo final : public DataRepo<RuneChestPityData> {
public:
    using DataRepo::DataRepo;

    void IncrementOpenCount() {
        Store(_runtimeData.epicPityCount, _runtimeData.epicPityCount.Next());
        Store(_runtimeData.primalPityCount, _runtimeData.primalPityCount.Next());
    }
    void ResetEpicPity() { Store(_runtimeData.epicPityCount, {}); }
    void ResetPrimalPity() { Store(_runtimeData.primalPityCount, {}); }

    bool IsEpicGuaranteed() const { return _runtimeData.epicPityCount.IsGuaranteed(); }
    bool IsPrimalGuaranteed() const { return _runtimeData.primalPityCount.IsGuaranteed(); }
    /// The opens since the last epic rune, and since the last primal one.
    std::pair<int, int> GetPityProgress() const {
        return {_runtimeData.epicPityCount.Count(), _runtimeData.primalPityCount.Count()};
    }
};

} // namespace vg
