#pragma once

#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "core/time/PaidPeriods.h"
#include "data/store/DataRepo.h"

#include <algorithm>
#include <cstdint>

namespace vg {

inline TimeSpan TimeUntilNextGameDay(DateTime now) { return GetGameDayStart(now).AddDays(1) - now; }

/// A repository whose record counts, in `adsWatched`, the rewarded ads of the game day that began at `DayStart`, and
/// keeps in `paidDays` the game days that paid anything, which stay paid when the game's clock goes back.
template <class T, std::int64_t T::* DayStart = &T::adClaimsGameDayStart> class DailyAdsRepo : public DataRepo<T> {
public:
    /// What a game day that paid on an earlier time of the game counts when it comes: all that a day may pay.
    static constexpr int SpentDay = static_cast<int>(ValueRanges::Times);

    using DataRepo<T>::DataRepo;

    /// A damaged save may hold a negative count, which reads as none.
    int GetAdsWatchedToday(DateTime now) { return std::max(0, Today(now).adsWatched); }
    void RecordAdWatch(DateTime now) {
        int& watched = Today(now).adsWatched;
        watched = std::max(0, watched);
        NotePaid(now);
        this->Increase(watched);
    }

protected:
    /// The record, started afresh if it was counting any other game day, earlier or later; spent if that day paid
    /// already on a time of the game that it has since gone back from.
    T& Today(DateTime now) {
        if (this->StoreIfChanged(this->_runtimeData.*DayStart, GetGameDayStart(now).ToUnixSeconds())) {
            ClearDay();
            if (this->_runtimeData.paidDays.Covers(now)) SpendDay();
        }
        return this->_runtimeData;
    }
    /// The game day of `now` has paid. The caller commits.
    void NotePaid(DateTime now) { this->_runtimeData.paidDays.insert(GameDayOf(now)); }

    /// Forgets the day and the days paid, so that today pays again.
    void ForgetDay() {
        ClearDay();
        this->_runtimeData.paidDays = {};
        this->Store(this->_runtimeData.*DayStart, 0);
    }

private:
    virtual void ClearDay() { this->_runtimeData.adsWatched = 0; }
    virtual void SpendDay() { this->_runtimeData.adsWatched = SpentDay; }

protected:
    /// A day ahead that the time went back from is another day: today starts afresh, spent if it had paid.
    bool PullBackTimes(DateTime now) override { return PullBackBefore(this->_runtimeData.*DayStart, now); }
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
