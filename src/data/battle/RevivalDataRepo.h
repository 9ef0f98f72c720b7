#pragma once

#include "core/time/GameCalendar.h"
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
};
BOOST_DESCRIBE_STRUCT(RevivalData, (),
                      (dataVersion, dailyRevivalsRemaining, dailyRevivalResetTimestamp, revivalPackPurchaseCount))

/// The day's free revivals, and the revival packs bought.
class RevivalDataRepo final : public DataRepo<RevivalData> {
public:
    using DataRepo::DataRepo;

    int GetDailyRevivalsRemaining() const { return _runtimeData.dailyRevivalsRemaining; }
    void DecrementDailyRevival() { TryTake(_runtimeData.dailyRevivalsRemaining); }
    void ResetDailyRevivals(std::int64_t resetTimestamp, int maxRevivals) {
        _runtimeData.dailyRevivalsRemaining = maxRevivals;
        Store(_runtimeData.dailyRevivalResetTimestamp, resetTimestamp);
    }

    int GetRevivalPackPurchaseCount() const { return _runtimeData.revivalPackPurchaseCount; }
    void IncrementRevivalPackPurchaseCount() { Increase(_runtimeData.revivalPackPurchaseCount); }

private:
    bool PullBackTimes(DateTime now) override {
        return PullBack(_runtimeData.dailyRevivalResetTimestamp, GetGameDayStart(now).AddDays(1));
    }
};

} // namespace vg
