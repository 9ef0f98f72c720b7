#pragma once

#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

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
};
BOOST_DESCRIBE_STRUCT(RushArenaData, (),
                      (dataVersion, tickets, lastDailyInstanceId, paidEntriesToday, notificationSeen,
                       rewardedAdsWatched))

/// The player's entries to the day's score race.
class RushArenaDataRepo final : public DataRepo<RushArenaData> {
public:
    static constexpr int TicketsPerDay = 1;

    using DataRepo::DataRepo;

    const std::string& GetLastDailyInstanceId() const { return _runtimeData.lastDailyInstanceId; }
    /// A new race: all counts start again.
    void SetTickets(int count, std::string dailyInstanceId) {
        Store(_runtimeData, {_runtimeData.dataVersion, count, std::move(dailyInstanceId)});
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
