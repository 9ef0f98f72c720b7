#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "core/time/PaidPeriods.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace vg {

/// The coin cave's tickets, when they were last refilled, and the hardest cave beaten.
struct CoinCaveData {
    int dataVersion = 1;
    int tickets = 2;
    std::int64_t lastRefreshTimestamp = 0; ///< The start of the game day of the last refill.
    int maxBeatenDifficulty = 0;
    bool rewardedAdUsed = false;
    PaidPeriods paidDays;   ///< The game days refilled, which stay refilled when the game's clock goes back.
    PaidPeriods adPaidDays; ///< The game days whose advert gave its ticket.
};
BOOST_DESCRIBE_STRUCT(CoinCaveData, (),
                      (dataVersion, tickets, lastRefreshTimestamp, maxBeatenDifficulty, rewardedAdUsed, paidDays,
                       adPaidDays))
VG_DESCRIBE_RANGES(CoinCaveData, {"tickets", 0, ValueRanges::Stock},
                   {"lastRefreshTimestamp", 0, ValueRanges::LatestDate},
                   {"maxBeatenDifficulty", 0, ValueRanges::Levels}, {"paidDays", 0, PaidPeriods::MostSpans},
                   {"adPaidDays", 0, PaidPeriods::MostSpans})

/// The day's tickets for the coin cave, and the hardest cave beaten.
class CoinCaveDataRepo final : public DataRepo<CoinCaveData> {
public:
    using DataRepo::DataRepo;

    int GetTickets() const { return _runtimeData.tickets; }
    void AddTicket() { Increase(_runtimeData.tickets); }
    void SpendTicket() { TryTake(_runtimeData.tickets); }

    std::int64_t GetLastRefreshTimestamp() const { return _runtimeData.lastRefreshTimestamp; }
    /// Whether the game day of `utcNow` has yet to refill, at any time of the game.
    bool IsRefillDue(DateTime utcNow) const {
        return IsDue(GameDayOf(utcNow), _runtimeData.lastRefreshTimestamp, _runtimeData.paidDays);
    }
    /// The daily refill, with the day's advert.
    void SetTickets(int count, DateTime utcNow) {
        _runtimeData.rewardedAdUsed = false;
        _runtimeData.paidDays.insert(GameDayOf(utcNow));
        _runtimeData.lastRefreshTimestamp = GetGameDayStart(utcNow).ToUnixSeconds();
        Store(_runtimeData.tickets, count);
    }

    /// Used in the game day of `utcNow`, or on an earlier time of the game that lay in it.
    bool IsRewardedAdUsed(DateTime utcNow) const {
        return _runtimeData.rewardedAdUsed || _runtimeData.adPaidDays.Covers(utcNow);
    }
    /// The advert of the game day of `utcNow` gave its ticket.
    void MarkRewardedAdUsed(DateTime utcNow) {
        _runtimeData.adPaidDays.insert(GameDayOf(utcNow));
        Store(_runtimeData.rewardedAdUsed, true);
    }

    int GetMaxBeatenDifficulty() const { return _runtimeData.maxBeatenDifficulty; }
    void SetMaxBeatenDifficulty(int difficulty) { Store(_runtimeData.maxBeatenDifficulty, difficulty); }

    void ResetData() { Store(_runtimeData, {.dataVersion = _runtimeData.dataVersion}); }

private:
    bool PullBackTimes(DateTime now) override { return PullBackBefore(_runtimeData.lastRefreshTimestamp, now); }
};

} // namespace vg
