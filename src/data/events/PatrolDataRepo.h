#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "core/time/PaidPeriods.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace vg {

/// When the patrol's idle reward began to grow, and the day's quick claims spent.
struct PatrolData {
    int dataVersion = 2;
    std::int64_t lastClaimTimestamp = 0; ///< The idle reward grows from here.
    int quickEnergyClaimsUsed = 0;
    int quickAdsWatched = 0;
    std::int64_t lastQuickResetTimestamp = 0; ///< The start of the game day that the two counts belong to.
    bool hasCompletedFirstCycle = false;
    /// The game days whose quick claims were given, which stay given when the game's clock goes back.
    PaidPeriods quickPaidDays;
    /// The stretches of the game's time that the idle reward has paid for, which pay nothing again when the clock goes
    /// back across them.
    PaidPeriods patrolledTimes;
};
BOOST_DESCRIBE_STRUCT(PatrolData, (),
                      (dataVersion, lastClaimTimestamp, quickEnergyClaimsUsed, quickAdsWatched, lastQuickResetTimestamp,
                       hasCompletedFirstCycle, quickPaidDays, patrolledTimes))
VG_DESCRIBE_RANGES(PatrolData, {"lastClaimTimestamp", 0, ValueRanges::LatestDate},
                   {"quickEnergyClaimsUsed", 0, ValueRanges::Times}, {"quickAdsWatched", 0, ValueRanges::Times},
                   {"lastQuickResetTimestamp", 0, ValueRanges::LatestDate},
                   {"quickPaidDays", 0, PaidPeriods::MostSpans}, {"patrolledTimes", 0, PaidPeriods::MostSpans})

/// The idle patrol, and the day's quick earnings.
class PatrolDataRepo final : public DataRepo<PatrolData> {
public:
    using DataRepo::DataRepo;

    std::int64_t GetLastClaimTimestamp() const { return _runtimeData.lastClaimTimestamp; }
    void UpdateLastClaimTimestamp(std::int64_t timestamp) { Store(_runtimeData.lastClaimTimestamp, timestamp); }
    /// A claim at `now` has paid for `patrolled`; the idle reward grows from now.
    void RecordClaim(PaidSpan patrolled, std::int64_t now) {
        _runtimeData.patrolledTimes.insert(patrolled);
        UpdateLastClaimTimestamp(now);
    }

    /// Gives the quick claims of the game day of `now`, once, whatever the game's clock has done. True when it did.
    bool StartQuickDay(DateTime now) {
        if (!IsDue(GameDayOf(now), _runtimeData.lastQuickResetTimestamp, _runtimeData.quickPaidDays)) return false;
        _runtimeData.quickEnergyClaimsUsed = 0;
        _runtimeData.quickAdsWatched = 0;
        _runtimeData.lastQuickResetTimestamp = GetGameDayStart(now).ToUnixSeconds();
        _runtimeData.quickPaidDays.insert(GameDayOf(now));
        _runtimeData.hasCompletedFirstCycle = true;
        Commit();
        return true;
    }

private:
    bool PullBackTimes(DateTime now) override {
        const bool claim = PullBack(_runtimeData.lastClaimTimestamp, now);
        return PullBackBefore(_runtimeData.lastQuickResetTimestamp, now) || claim;
    }
};

} // namespace vg
