#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/time/PaidPeriods.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace vg {

/// The score race's tickets, and the day's entries and adverts, counted for the server's current race.
struct RushArenaData {
    int dataVersion = 1;
    int tickets = 1;
    std::string lastDailyInstanceId; ///< The server's race that the counts belong to.
    int paidEntriesToday = 0;
    bool notificationSeen = false;
    int rewardedAdsWatched = 0;
    std::int64_t lastDailyStartMs = 0; ///< When that race began; 0 where an earlier version kept none.
    PaidPeriods paidDays; ///< The daily races that gave their tickets, which stay given when the clock goes back.
};
BOOST_DESCRIBE_STRUCT(RushArenaData, (),
                      (dataVersion, tickets, lastDailyInstanceId, paidEntriesToday, notificationSeen,
                       rewardedAdsWatched, lastDailyStartMs, paidDays))
VG_DESCRIBE_RANGES(RushArenaData, {"tickets", 0, ValueRanges::Stock}, {"paidEntriesToday", 0, ValueRanges::Times},
                   {"rewardedAdsWatched", 0, ValueRanges::Times},
                   {"lastDailyStartMs", 0, ValueRanges::LatestDate * 1000}, {"paidDays", 0, PaidPeriods::MostSpans})

/// The player's entries to the day's score race.
class RushArenaDataRepo final : public DataRepo<RushArenaData> {
public:
    static constexpr int TicketsPerDay = 1;
    /// An advert gives one ticket more a day.
    static constexpr int AdTicketsPerDay = 1;

    using DataRepo::DataRepo;

    const std::string& GetLastDailyInstanceId() const { return _runtimeData.lastDailyInstanceId; }
    std::int64_t GetLastDailyStartMs() const { return _runtimeData.lastDailyStartMs; }
    /// A new race, from `startMs` to `endMs`: all counts start again. A race that gave its tickets on an earlier time
    /// of the game gives none again, nor its advert's.
    void SetTickets(int count, std::string dailyInstanceId, std::int64_t startMs, std::int64_t endMs) {
        PaidPeriods paidDays = std::move(_runtimeData.paidDays);
        const bool paid = !paidDays.insert({startMs / 1000, endMs / 1000}) && endMs > startMs;
        Store(_runtimeData, {.dataVersion = _runtimeData.dataVersion,
                             .tickets = paid ? 0 : count,
                             .lastDailyInstanceId = std::move(dailyInstanceId),
                             .rewardedAdsWatched = paid ? AdTicketsPerDay : 0,
                             .lastDailyStartMs = startMs,
                             .paidDays = std::move(paidDays)});
    }
    /// Whether the race that starts at `startMs` gave its tickets on some time of the game.
    bool HasPaid(std::int64_t startMs) const {
        return _runtimeData.paidDays.Covers(DateTime::FromUnixSeconds(startMs / 1000));
    }
    /// The counts go on belonging to another race, as they stand.
    void KeepCountsForDay(std::string dailyInstanceId, std::int64_t startMs) {
        Store(_runtimeData.lastDailyInstanceId, std::move(dailyInstanceId));
        Store(_runtimeData.lastDailyStartMs, startMs);
    }

    int GetTickets() const { return _runtimeData.tickets; }
    void AddTicket() { Increase(_runtimeData.tickets); }
    void SpendTicket() { TryTake(_runtimeData.tickets); }

    int GetRewardedAdsWatched() const { return _runtimeData.rewardedAdsWatched; }
    void IncrementRewardedAdsWatched() { Increase(_runtimeData.rewardedAdsWatched); }
    int GetPaidEntriesToday() const { return _runtimeData.paidEntriesToday; }
    void IncrementPaidEntries() { Increase(_runtimeData.paidEntriesToday); }

    bool GetNotificationSeen() const { return _runtimeData.notificationSeen; }
    void MarkNotificationSeen() { StoreIfChanged(_runtimeData.notificationSeen, true); }
};

} // namespace vg
