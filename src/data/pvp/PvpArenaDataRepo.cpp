/*
 * Keeps the arena's tickets, opponent refreshes, coins, shop purchases and claimed results.
 * ResetForDailyInstance starts the daily counts afresh and ResetShopForSeason the purchases, while
 * coins outlast both. The two resets assign their other fields first and end with Store.
 */
#include "data/pvp/PvpArenaDataRepo.h"

namespace vg {

int PvpArenaDataRepo::ResetForDailyInstance(int ticketCount, std::string dailyInstanceId, PaidSpan day) {
    // The insert both records the day and tells whether it was there before.
    const bool paid = !_runtimeData.paidDays.insert(day);
    _runtimeData.lastDailyInstanceId = std::move(dailyInstanceId);
    _runtimeData.ticketsPurchasedToday = 0;
    _runtimeData.notificationSeen = false;
    // On a repeated day the advert counts as watched, so GrantBonusAdTicket adds nothing.
    _runtimeData.bonusAdWatched = paid;
    RestoreFreeRefresh();
    const int granted = paid ? 0 : ticketCount;
    // Replaces the old tickets: with 3 left and a `ticketCount` of 5, a new day leaves 5, a
    // repeated one 0.
    Store(_runtimeData.tickets, granted);
    return granted;
}

void PvpArenaDataRepo::SpendTicket() {
    if (TryTake(_runtimeData.tickets)) RestoreFreeRefresh();
}

void PvpArenaDataRepo::AddTickets(int quantity) {
    if (quantity > 0) Increase(_runtimeData.tickets, quantity);
}

void PvpArenaDataRepo::AddPurchasedTickets(int quantity) {
    if (quantity <= 0) return;
    Increase(_runtimeData.tickets, quantity);
    Increase(_runtimeData.ticketsPurchasedToday, quantity);
}

void PvpArenaDataRepo::GrantBonusAdTicket() {
    if (StoreIfChanged(_runtimeData.bonusAdWatched, true)) AddTickets(1);
}

void PvpArenaDataRepo::AddPvpArenaCurrency(std::int64_t amount) {
    if (amount <= 0) return;
    Increase(_runtimeData.pvpArenaCurrency, amount);
    // Spending doesn't lower this total: after earning 100 and spending 30, the balance is 70 and
    // the total 100.
    Increase(_runtimeData.pvpArenaCurrencyEarnedTotal, amount);
}

void PvpArenaDataRepo::ResetShopForSeason(std::string seasonId) {
    _runtimeData.shopPurchases.clear();
    Store(_runtimeData.lastShopSeasonId, std::move(seasonId));
}

void PvpArenaDataRepo::AddShopPurchases(std::string_view itemId, int quantity) {
    // Ensure runs only after both checks, so an ignored call leaves no entry.
    if (quantity > 0 && !itemId.empty()) Increase(_runtimeData.shopPurchases.Ensure(itemId), quantity);
}

bool PvpArenaDataRepo::TryMarkArenaResultClaimed(std::string_view key) {
    if (key.empty() || !_runtimeData.claimedArenaResultKeys.insert(key)) return false;
    // The 25th key pushes out the oldest.
    _runtimeData.claimedArenaResultKeys.KeepNewest(MaxClaimedArenaResultKeys);
    Commit();
    return true;
}

void PvpArenaDataRepo::ApplyMigrations(int fromVersion) {
    // The steps add up: version 1 runs all three, version 3 only the last.
    if (fromVersion < 2) {
        _runtimeData.lastShopSeasonId.clear();
        _runtimeData.pvpArenaCurrency = 0;
        _runtimeData.shopPurchases.clear();
    }
    if (fromVersion < 3) RestoreFreeRefresh();
    if (fromVersion < 4) _runtimeData.claimedArenaResultKeys.clear();
}

void PvpArenaDataRepo::RestoreFreeRefresh() {
    _runtimeData.freeRefreshCount = 1;
    _runtimeData.refreshBuyCount = 0;
}

} // namespace vg
