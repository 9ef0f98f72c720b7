#pragma once

#include "base/records/Reflect.h"
#include "core/time/GameCalendar.h"
#include "core/time/PaidPeriods.h"
#include "data/common/DailyAdsRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace vg {

/// The game days of the last free gem pack and of the advert claims, and the adverts watched.
struct DailyGemsData {
    int dataVersion = 3;
    int adsWatched = 0;
    std::int64_t freeClaimGameDayStart = 0;
    std::int64_t adClaimsGameDayStart = 0;
    PaidPeriods paidDays;     ///< The game days that paid a pack for an advert.
    PaidPeriods freePaidDays; ///< The game days that paid the free pack.
};
BOOST_DESCRIBE_STRUCT(DailyGemsData, (),
                      (dataVersion, adsWatched, freeClaimGameDayStart, adClaimsGameDayStart, paidDays, freePaidDays))
VG_DESCRIBE_RANGES(DailyGemsData, {"paidDays", 0, PaidPeriods::MostSpans}, {"freePaidDays", 0, PaidPeriods::MostSpans})

/// The day's gem packs: one for free, and some for rewarded ads.
class DailyGemsDataRepo final : public DailyAdsRepo<DailyGemsData> {
public:
    using DailyAdsRepo::DailyAdsRepo;

    /// Claimed in the game day of `now`, or on an earlier time of the game that lay in it.
    bool IsFreeClaimedToday(DateTime now) const {
        return !IsDue(GameDayOf(now), _runtimeData.freeClaimGameDayStart, _runtimeData.freePaidDays);
    }
    void RecordFreeClaim(DateTime now) {
        _runtimeData.freePaidDays.insert(GameDayOf(now));
        Store(_runtimeData.freeClaimGameDayStart, GetGameDayStart(now).ToUnixSeconds());
    }
    void RecordAdClaim(DateTime now) { RecordAdWatch(now); }

    /// As stored, whichever day that was.
    int GetAdsWatched() const { return _runtimeData.adsWatched; }
    void SetAdsWatched(int count) { Store(_runtimeData.adsWatched, count); }

    void ResetCooldown() {
        _runtimeData.freePaidDays = {};
        Store(_runtimeData.freeClaimGameDayStart, 0);
    }
    void ResetToFree() {
        SetAdsWatched(0);
        ResetCooldown();
    }

private:
    bool PullBackTimes(DateTime now) override {
        const bool ads = DailyAdsRepo::PullBackTimes(now);
        return PullBackBefore(_runtimeData.freeClaimGameDayStart, now) || ads;
    }
};

} // namespace vg
