#pragma once

#include "core/time/GameCalendar.h"
#include "data/store/DataRepo.h"

#include <algorithm>
#include <cstdint>

namespace vg {

inline TimeSpan TimeUntilNextGameDay(DateTime now) { return GetGameDayStart(now).AddDays(1) - now; }

/// A repository whose record counts, in `adsWatched`, the rewarded ads of the game day that began at `DayStart`.
template <class T, std::int64_t T::* DayStart = &T::adClaimsGameDayStart> class DailyAdsRepo : public DataRepo<T> {
public:
    using DataRepo<T>::DataRepo;

    /// A damaged save may hold a negative count, which reads as none.
    int GetAdsWatchedToday(DateTime now) { return std::max(0, Today(now).adsWatched); }
    void RecordAdWatch(DateTime now) {
        int& watched = Today(now).adsWatched;
        watched = std::max(0, watched);
        this->Increase(watched);
    }

protected:
    /// The record, started afresh if it was counting any other game day, earlier or later.
    T& Today(DateTime now) {
        if (this->StoreIfChanged(this->_runtimeData.*DayStart, GetGameDayStart(now).ToUnixSeconds())) ClearDay();
        return this->_runtimeData;
    }

    void ForgetDay() {
        ClearDay();
        this->Store(this->_runtimeData.*DayStart, 0);
    }

private:
    virtual void ClearDay() { this->_runtimeData.adsWatched = 0; }

protected:
    bool PullBackTimes(DateTime now) override { return PullBack(this->_runtimeData.*DayStart, GetGameDayStart(now)); }
};

/// A supply chest that a rewarded ad opens, `AdsPerDay` times a game day.
template <class T, int AdsPerDay> class SuppliesRepo : public DailyAdsRepo<T> {
public:
    static constexpr int MaxAdsPerDay = AdsPerDay;

    using DailyAdsRepo<T>::DailyAdsRepo;

    bool CanWatchAd(DateTime now) { return this->GetAdsWatchedToday(now) < MaxAdsPerDay; }
    TimeSpan GetAdCooldownRemaining(DateTime now) { return CanWatchAd(now) ? TimeSpan() : TimeUntilNextGameDay(now); }
    void ResetAdCooldown() { this->ForgetDay(); }
};

} // namespace vg
