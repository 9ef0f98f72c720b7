#pragma once

#include "core/time/GameCalendar.h"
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
};
BOOST_DESCRIBE_STRUCT(DailyGemsData, (), (dataVersion, adsWatched, freeClaimGameDayStart, adClaimsGameDayStart))

/// The day's gem packs: one for free, and some for rewarded ads.
class DailyGemsDataRepo final : public DailyAdsRepo<DailyGemsData> {
public:
    using DailyAdsRepo::DailyAdsRepo;

    bool IsFreeClaimedToday(DateTime now) const {
        return _runtimeData.freeClaimGameDayStart == GetGameDayStart(now).ToUnixSeconds();
    }
    void RecordFreeClaim(DateTime now) {
        Store(_runtimeData.freeClaimGameDayStart, GetGameDayStart(now).ToUnixSeconds());
    }
    void RecordAdClaim(DateTime now) { RecordAdWatch(now); }

    /// As stored, whichever day that was.
    int GetAdsWatched() const { return _runtimeData.adsWatched; }
    void SetAdsWatched(int count) { Store(_runtimeData.adsWatched, count); }

    void ResetCooldown() { Store(_runtimeData.freeClaimGameDayStart, 0); }
    void ResetToFree() {
        SetAdsWatched(0);
        ResetCooldown();
    }

private:
    bool PullBackTimes(DateTime now) override {
        const bool ads = DailyAdsRepo::PullBackTimes(now);
        return PullBack(_runtimeData.freeClaimGameDayStart, GetGameDayStart(now)) || ads;
    }
};

} // namespace vg
