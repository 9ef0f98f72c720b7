#pragma once

#include "base/records/Reflect.h"
#include "core/time/GameCalendar.h"
#include "core/time/PaidPeriods.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace vg {

/// Today's free revivals that are left, and how many revival packs have been bought.
struct RevivalData {
    int dataVersion = 0;
    int dailyRevivalsRemaining = 3; ///< Revivals for a rewarded ad.
    std::int64_t dailyRevivalResetTimestamp = 0;
    int revivalPackPurchaseCount = 0; ///< Picks the tier of the pack on offer.
    PaidPeriods paidDays; ///< The game days whose revivals were given, which stay given when the clock goes back.
};
BOOST_DESCRIBE_STRUCT(RevivalData, (),
                      (dataVersion, dailyRevivalsRemaining, dailyRevivalResetTimestamp, revivalPackPurchaseCount,
                       paidDays))
VG_DESCRIBE_RANGES(RevivalData, {"paidDays", 0, PaidPeriods::MostSpans})

/// The day's free revivals, and the revival packs bought.
class RevivalDataRepo final : public DataRepo<RevivalData> {
public:
    using DataRepo::DataRepo;

    int GetDailyRevivalsRemaining() const { return _runtimeData.dailyRevivalsRemaining; }
    /// Stops at 0, and tells its listeners either way.
    void DecrementDailyRevival() {
        if (!TryTake(_runtimeData.dailyRevivalsRemaining)) Commit();
    }
    /// Whether the game day of `now` has yet to give its revivals, at any time of the game. The stored time is the end
    /// of the last day that gave them.
    bool IsNewDayDue(DateTime now) const {
        return IsDue(GameDayOf(now), _runtimeData.dailyRevivalResetTimestamp - 1, _runtimeData.paidDays);
    }
    /// The game day that ends at `resetTimestamp` gives its `maxRevivals` revivals.
    void ResetDailyRevivals(std::int64_t resetTimestamp, int maxRevivals) {
        _runtimeData.dailyRevivalsRemaining = maxRevivals;
        _runtimeData.paidDays.insert({resetTimestamp - SecondsPerGameDay, resetTimestamp});
        Store(_runtimeData.dailyRevivalResetTimestamp, resetTimestamp);
    }

    int GetRevivalPackPurchaseCount() const { return _runtimeData.revivalPackPurchaseCount; }
    void IncrementRevivalPackPurchaseCount() { Increase(_runtimeData.revivalPackPurchaseCount); }

private:
    static constexpr std::int64_t SecondsPerGameDay = 86'400;

    bool PullBackTimes(DateTime now) override {
        // The stored time is the end of the last day that gave them: one past today's end was stored ahead, and goes
        // back to today's start, so that today gives them unless the ledger holds it.
        const PaidSpan today = GameDayOf(now);
        if (_runtimeData.dailyRevivalResetTimestamp <= today.to) return false;
        _runtimeData.dailyRevivalResetTimestamp = today.from;
        return true;
    }
};

} // namespace vg
