#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "data/common/ClaimedSet.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace vg {

/// Which chapter milestones are claimed, and whether a run has passed wave 10 of the newest chapter.
struct ChapterRewardsData {
    int dataVersion = 1;
    ClaimedSet<std::string> claimedMilestoneIds;
    bool currentChapterWave10Reached = false; ///< A run has passed wave 10 since the newest chapter was unlocked.
};
BOOST_DESCRIBE_STRUCT(ChapterRewardsData, (), (dataVersion, claimedMilestoneIds, currentChapterWave10Reached))
VG_DESCRIBE_RANGES(ChapterRewardsData, {"claimedMilestoneIds", 0, ValueRanges::Holdings})

/// The chapters' milestone rewards that have been claimed.
class ChapterRewardsDataRepo final : public DataRepo<ChapterRewardsData> {
public:
    using DataRepo::DataRepo;

    bool IsClaimed(std::string_view milestoneId) const {
        return _runtimeData.claimedMilestoneIds.contains(milestoneId);
    }
    void ClaimMilestone(std::string_view milestoneId) {
        CommitIf(_runtimeData.claimedMilestoneIds.insert(milestoneId));
    }
    const ClaimedSet<std::string>& GetClaimedMilestoneIds() const { return _runtimeData.claimedMilestoneIds; }
    void ClearAllClaims() { Store(_runtimeData, {.dataVersion = _runtimeData.dataVersion}); }

    bool IsCurrentChapterWave10Reached() const { return _runtimeData.currentChapterWave10Reached; }
    void SetCurrentChapterWave10Reached() { StoreIfChanged(_runtimeData.currentChapterWave10Reached, true); }
    void ResetCurrentChapterWave10() { StoreIfChanged(_runtimeData.currentChapterWave10Reached, false); }
};

} // namespace vg
