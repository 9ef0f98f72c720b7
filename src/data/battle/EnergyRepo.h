#pragma once

#include "base/records/Reflect.h"
#include "base/time/DateTime.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "core/time/PaidPeriods.h"
#include "data/common/DisplayQueue.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>

namespace vg {

/// The player's energy as saved: the count, when the next point comes, and the day's claims for adverts.
struct EnergyData {
    int dataVersion = 1;
    int currentEnergy = 50;                ///< Gifts may raise it above what regeneration reaches.
    std::int64_t nextRefreshTimestamp = 0; ///< When the next point comes; 0 while energy is full.
    int dailyClaimsRemaining = 3;          ///< Energy for a rewarded ad.
    std::int64_t dailyClaimResetTimestamp = 0;
    int maxDailyClaims = 3;
    /// The stretches of the game's time that have refilled energy, which refill nothing again when the clock goes back.
    PaidPeriods refilledTimes;
    /// The game days whose adverts have paid energy, which have none left when the clock goes back and they come.
    PaidPeriods advertDays;
};
BOOST_DESCRIBE_STRUCT(EnergyData, (),
                      (dataVersion, currentEnergy, nextRefreshTimestamp, dailyClaimsRemaining, dailyClaimResetTimestamp,
                       maxDailyClaims, refilledTimes, advertDays))
VG_DESCRIBE_RANGES(EnergyData, {"currentEnergy", 0, ValueRanges::Stock},
                   {"nextRefreshTimestamp", 0, ValueRanges::LatestDate},
                   {"dailyClaimsRemaining", 0, ValueRanges::Times},
                   {"dailyClaimResetTimestamp", 0, ValueRanges::LatestDate}, {"maxDailyClaims", 0, ValueRanges::Times},
                   {"refilledTimes", 0, PaidPeriods::MostSpans}, {"advertDays", 0, PaidPeriods::MostSpans})

/// The energy that battles cost. The rules of regeneration are the energy service's.
class EnergyRepo final : public DataRepo<EnergyData> {
public:
    using DataRepo::DataRepo;

    void UpdateEnergy(int amount) { Store(_runtimeData.currentEnergy, amount); }
    void AddEnergy(int amount) { Increase(_runtimeData.currentEnergy, amount); }

    void UpdateNextRefreshTime(std::int64_t timestamp) { Store(_runtimeData.nextRefreshTimestamp, timestamp); }
    /// One point came at the end of `counted`.
    void RecordRefill(PaidSpan counted) {
        _runtimeData.refilledTimes.insert(counted);
        AddEnergy(1);
    }
    void SetNextRefreshFromDateTime(std::optional<DateTime> time) {
        UpdateNextRefreshTime(time ? time->ToUnixSeconds() : 0);
    }

    /// An advert of the game day of `now` paid.
    void DecrementDailyClaim(DateTime now) {
        _runtimeData.advertDays.insert(GameDayOf(now));
        Increase(_runtimeData.dailyClaimsRemaining, -1);
    }
    void ResetDailyClaims(std::int64_t resetTimestamp) {
        _runtimeData.dailyClaimsRemaining = _runtimeData.maxDailyClaims;
        Store(_runtimeData.dailyClaimResetTimestamp, resetTimestamp);
    }

    void AddEnergyToQueue(int amount) { _energyQueue.Add(amount); }
    void DrainEnergyQueue(int amount) { _energyQueue.Drain(amount); }
    int GetDisplayEnergy() const { return _energyQueue.Shown(_runtimeData.currentEnergy); }

private:
    void ApplyMigrations(int fromVersion) override {
        if (fromVersion < 1 && _runtimeData.maxDailyClaims == 0)
            _runtimeData.maxDailyClaims = EnergyData{}.maxDailyClaims;
    }

    DisplayQueue<int> _energyQueue;

private:
    /// The adverts' claims reset at the end of the day that they counted: one past today's end was stored ahead, and
    /// goes back to today's start, so that today's claims come unless that day's adverts paid before.
    bool PullBackTimes(DateTime now) override {
        const PaidSpan today = GameDayOf(now);
        if (_runtimeData.dailyClaimResetTimestamp <= today.to) return false;
        _runtimeData.dailyClaimResetTimestamp = today.from;
        return true;
    }
};

} // namespace vg
