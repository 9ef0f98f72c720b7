#pragma once

#include "base/records/Reflect.h"
#include "core/time/PaidPeriods.h"
#include "data/common/DailyAdsRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace vg {

/// Whether today's free coin pack is taken, and the adverts watched for more.
struct CoinsData {
    int dataVersion = 2;
    bool hasClaimedFree = false;
    int adsWatched = 0;
    std::int64_t claimsGameDayStart = 0;
    PaidPeriods paidDays;     ///< The game days that paid a pack for an advert.
    PaidPeriods freePaidDays; ///< The game days that paid the free pack.
};
BOOST_DESCRIBE_STRUCT(CoinsData, (),
                      (dataVersion, hasClaimedFree, adsWatched, claimsGameDayStart, paidDays, freePaidDays))
VG_DESCRIBE_RANGES(CoinsData, {"paidDays", 0, PaidPeriods::MostSpans}, {"freePaidDays", 0, PaidPeriods::MostSpans})

/// The day's coin packs: one for free, and some for rewarded ads.
class CoinsDataRepo final : public DailyAdsRepo<CoinsData, &CoinsData::claimsGameDayStart> {
public:
    using DailyAdsRepo::DailyAdsRepo;

    /// Claimed in the game day of `now`, or on an earlier time of the game that lay in it.
    bool HasClaimedFree(DateTime now) { return Today(now).hasClaimedFree || _runtimeData.freePaidDays.Covers(now); }
    void RecordFreeClaim(DateTime now) {
        Today(now);
        _runtimeData.freePaidDays.insert(GameDayOf(now));
        Store(_runtimeData.hasClaimedFree, true);
    }
    TimeSpan GetCooldownRemaining(DateTime now) const { return TimeUntilNextGameDay(now); }
    void ResetClaims() {
        _runtimeData.freePaidDays = {};
        ForgetDay();
    }

private:
    void ClearDay() override {
        _runtimeData.hasClaimedFree = false;
        _runtimeData.adsWatched = 0;
    }
};

} // namespace vg
