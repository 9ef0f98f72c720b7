#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "data/common/ClaimedSet.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace vg {

/// The achievements whose reward has been taken, by id.
struct AchievementsData {
    int dataVersion = 1;
    ClaimedSet<std::string> claimedIds;
};
BOOST_DESCRIBE_STRUCT(AchievementsData, (), (dataVersion, claimedIds))
VG_DESCRIBE_RANGES(AchievementsData, {"claimedIds", 0, ValueRanges::Holdings})

/// The achievements whose reward has been claimed.
class AchievementsDataRepo final : public DataRepo<AchievementsData> {
public:
    using DataRepo::DataRepo;

    bool IsAchievementClaimed(std::string_view id) const { return _runtimeData.claimedIds.contains(id); }
    void ClaimAchievement(std::string_view id) { CommitIf(_runtimeData.claimedIds.insert(id)); }
};

} // namespace vg
