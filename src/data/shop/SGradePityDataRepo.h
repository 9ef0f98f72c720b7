#pragma once

#include "data/common/PityCounter.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <utility>

namespace vg {

/// The S-grade chest's openings since the last epic, since the last S-grade, and in all.
struct SGradePityData {
    int dataVersion = 1;
    EpicPity opensSinceLastEpic;
    TopPrizePity opensSinceLastSGrade;
    int totalOpens = 0;
};
BOOST_DESCRIBE_STRUCT(SGradePityData, (), (dataVersion, opensSinceLastEpic, opensSinceLastSGrade, totalOpens))

/// The pity of the S-grade chest.
class SGradePityDataRepo final : public DataRepo<SGradePityData> {
public:
    using DataRepo::DataRepo;

    void IncrementOpenCount() {
        _runtimeData.opensSinceLastEpic = _runtimeData.opensSinceLastEpic.Next();
        _runtimeData.opensSinceLastSGrade = _runtimeData.opensSinceLastSGrade.Next();
        Increase(_runtimeData.totalOpens);
    }
    void ResetEpicPity() { Store(_runtimeData.opensSinceLastEpic, {}); }
    void ResetSGradePity() { Store(_runtimeData.opensSinceLastSGrade, {}); }

    bool IsEpicGuaranteed() const { return _runtimeData.opensSinceLastEpic.IsGuaranteed(); }
    bool IsSGradeGuaranteed() const { return _runtimeData.opensSinceLastSGrade.IsGuaranteed(); }
    /// The opens since the last epic piece, and since the last S-grade one.
    std::pair<int, int> GetPityProgress() const {
        return {_runtimeData.opensSinceLastEpic.Count(), _runtimeData.opensSinceLastSGrade.Count()};
    }
};

} // namespace vg
