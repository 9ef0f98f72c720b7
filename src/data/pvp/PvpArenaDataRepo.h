#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/time/PaidPeriods.h"
#include "data/common/ClaimedSet.h"
#include "data/common/Tally.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace vg {

/// How many times one item of the arena shop has been bought.
struct PvpArenaShopPurchase {
    std::string itemId;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(PvpArenaShopPurchase, (), (itemId, count))
VG_DESCRIBE_RANGES(PvpArenaShopPurchase, {"count", 0, ValueRanges::Stock})
using PvpArenaShopPurchases = Tally<PvpArenaShopPurchase, &PvpArenaShopPurchase::itemId, &PvpArenaShopPurchase::count>;

struct PvpArenaData {
    int dataVersion = 4;
    int tickets = 0;
    int ticketsPurchasedToday = 0;
    int freeRefreshCount = 0;        ///< Of the list of opponents.
    int refreshBuyCount = 0;         ///< Picks the price of the next refresh.
    std::string lastDailyInstanceId; ///< The arena day that the daily counts belong to.
    bool notificationSeen = false;
    bool bonusAdWatched = false;
    std::int64_t pvpArenaCurrency = 0;
    std::int64_t pvpArenaCurrencyEarnedTotal = 0;
    std::string lastShopSeasonId; ///< The arena week that the purchases belong to.
    PvpArenaShopPurchases shopPurchases;
    ClaimedSet<std::string> claimedArenaResultKeys;
    PaidPeriods paidDays; ///< The arena days that gave their tickets, which stay given when the clock goes back.
};
BOOST_DESCRIBE_STRUCT(PvpArenaData, (),
                      (dataVersion, tickets, ticketsPurchasedToday, freeRefreshCount, refreshBuyCount,
                       lastDailyInstanceId, notificationSeen, bonusAdWatched, pvpArenaCurrency,
                       pvpArenaCurrencyEarnedTotal, lastShopSeasonId, shopPurchases, claimedArenaResultKeys, paidDays))
VG_DESCRIBE_RANGES(PvpArenaData, {"tickets", 0, ValueRanges::Stock}, {"ticketsPurchasedToday", 0, ValueRanges::Stock},
                   {"freeRefreshCount", 0, ValueRanges::Stock}, {"refreshBuyCount", 0, ValueRanges::Stock},
                   {"pvpArenaCurrency", 0, ValueRanges::Wealth},
                   {"pvpArenaCurrencyEarnedTotal", 0, ValueRanges::Wealth}, {"shopPurchases", 0, ValueRanges::Holdings},
                   {"claimedArenaResultKeys", 0, ValueRanges::Holdings}, {"paidDays", 0, PaidPeriods::MostSpans})

/// The arena's tickets, coins and shop. Quantities below 1 are ignored.
class PvpArenaDataRepo final : public DataRepo<PvpArenaData> {
public:
    /// Older result mails have left the server's inbox.
    static constexpr int MaxClaimedArenaResultKeys = 24;

    using DataRepo::DataRepo;

    const std::string& GetLastDailyInstanceId() const { return _runtimeData.lastDailyInstanceId; }
    /// A new arena day, `day`. Tickets left from before are not kept. A day that gave its tickets on an earlier time
    /// of the game gives none again, nor its advert's.
    /// The tickets that the day gave: none where it gave them before.
    int ResetForDailyInstance(int ticketCount, std::string dailyInstanceId, PaidSpan day);
    /// Whether `day` gave its tickets on some time of the game.
    bool HasPaid(PaidSpan day) const { return _runtimeData.paidDays.Covers(DateTime::FromUnixSeconds(day.from)); }
    /// The daily counts go on belonging to another day, as they stand.
    void KeepCountsForDay(std::string dailyInstanceId) {
        Store(_runtimeData.lastDailyInstanceId, std::move(dailyInstanceId));
    }

    int GetTickets() const { return _runtimeData.tickets; }
    int GetTicketsPurchasedToday() const { return _runtimeData.ticketsPurchasedToday; }
    /// An attack also brings back the free refresh.
    void SpendTicket();
    void AddTickets(int quantity);
    void AddPurchasedTickets(int quantity);
    bool GetBonusAdWatched() const { return _runtimeData.bonusAdWatched; }
    /// Once an arena day.
    void GrantBonusAdTicket();

    int GetFreeRefreshCount() const { return _runtimeData.freeRefreshCount; }
    void ConsumeFreeRefresh() { TryTake(_runtimeData.freeRefreshCount); }
    int GetRefreshBuyCount() const { return _runtimeData.refreshBuyCount; }
    void AddRefreshPurchase() { Increase(_runtimeData.refreshBuyCount); }

    bool GetNotificationSeen() const { return _runtimeData.notificationSeen; }
    void MarkNotificationSeen() { StoreIfChanged(_runtimeData.notificationSeen, true); }

    std::int64_t GetPvpArenaCurrency() const { return _runtimeData.pvpArenaCurrency; }
    std::int64_t GetPvpArenaCurrencyEarnedTotal() const { return _runtimeData.pvpArenaCurrencyEarnedTotal; }
    void AddPvpArenaCurrency(std::int64_t amount);
    bool TryRemovePvpArenaCurrency(std::int64_t amount) {
        return amount <= 0 || TryTake(_runtimeData.pvpArenaCurrency, amount);
    }

    const std::string& GetLastShopSeasonId() const { return _runtimeData.lastShopSeasonId; }
    void ResetShopForSeason(std::string seasonId);
    int GetShopPurchaseCount(std::string_view itemId) const { return _runtimeData.shopPurchases.Get(itemId); }
    void AddShopPurchases(std::string_view itemId, int quantity);

    bool IsArenaResultClaimed(std::string_view key) const { return _runtimeData.claimedArenaResultKeys.contains(key); }
    /// False for an empty key, and for one that is claimed already.
    bool TryMarkArenaResultClaimed(std::string_view key);

private:
    void ApplyMigrations(int fromVersion) override;
    void RestoreFreeRefresh();
};

} // namespace vg
