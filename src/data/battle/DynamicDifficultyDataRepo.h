#pragma once

#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

namespace vg {

/// The one number that the save keeps to make the chapters easier or harder for this player.
struct DynamicDifficultyData {
    int dataVersion = 2;
    float coefficient = 1;
};
BOOST_DESCRIBE_STRUCT(DynamicDifficultyData, (), (dataVersion, coefficient))

/// The factor on every chapter's difficulty, which wins raise and losses lower.
class DynamicDifficultyDataRepo final : public DataRepo<DynamicDifficultyData> {
public:
    using DataRepo::DataRepo;

    float GetCoefficient() const { return _runtimeData.coefficient; }
    void SetCoefficient(float value) { Store(_runtimeData.coefficient, value); }

private:
    void ApplyMigrations(int fromVersion) override {
        if (fromVersion < 2) _runtimeData.coefficient = 1;
    }
};

} // namespace vg
