#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "core/time/PaidPeriods.h"
#include "data/common/ClaimedSet.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace vg {

/// Where the player stands in the login calendar, and which milestones of days visited are claimed.
struct DailyRewardsData {
    int dataVersion = 1;
    int currentRewardDay = 1; ///< The day of the calendar, 1 to 7, that is claimed next.
    int totalVisitedDays = 0;
    ClaimedSet<int> claimedVisitedDays; ///< Milestones, by the days that they need.
    std::int64_t lastClaimTimestamp = 0;
    PaidPeriods paidDays; ///< The game days claimed, which stay claimed when the game's clock goes back.
};
BOOST_DESCRIBE_STRUCT(DailyRewardsData, (),
                      (dataVersion, currentRewardDay, totalVisitedDays, claimedVisitedDays, lastClaimTimestamp,
                       paidDays))
VG_DESCRIBE_RANGES(DailyRewardsData, {"claimedVisitedDays", 0, ValueRanges::Holdings},
                   {"paidDays", 0, PaidPeriods::MostSpans})

/// The login calendar, and its milestones for days visited.
class DailyRewardsDataRepo final : public DataRepo<DailyRewardsData> {
public:
    using DataRepo::DataRepo;

    bool IsVisitedDaysClaimed(int visitedDays) const { return _runtimeData.claimedVisitedDays.contains(visitedDays); }
    void AddClaimedVisitedDays(int visitedDays) { CommitIf(_runtimeData.claimedVisitedDays.insert(visitedDays)); }
    /// The game day of `now` was claimed: `nextDay` comes next, and one more day has been visited.
    void RecordDailyClaim(int nextDay, DateTime now) {
        _runtimeData.currentRewardDay = nextDay;
        _runtimeData.totalVisitedDays = SaturatingAdd(_runtimeData.totalVisitedDays, 1);
        _runtimeData.paidDays.insert(GameDayOf(now));
        Store(_runtimeData.lastClaimTimestamp, now.ToUnixSeconds());
    }

private:
    bool PullBackTimes(DateTime now) override { return PullBackBefore(_runtimeData.lastClaimTimestamp, now); }
};

} // namespace vg
