/*
 * Keeps the coin cave's tickets, its daily advert and its ladder of difficulties. Tickets, stamps
 * and the hardest difficulty beaten live in the data repo, while the rows come from the
 * configuration. Ticket and advert queries go through RefreshIfNeeded first, so they don't depend
 * on Tick having noticed a new day. A raid spends a ticket and pays at once; a won battle is
 * reported through OnDifficultyBeaten, which may open the next difficulty.
 */
#include "liveops/coincave/CoinCaveService.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "config/tables/CoinCaveDifficulty.h"
#include "config/tables/SheetDatabase.h"
#include "core/messages/QuestMessages.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"
#include "data/events/CoinCaveDataRepo.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/IAnalyticsService.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "COINCAVE";

} // namespace

void CoinCaveService::OnConfigCompleted(const SheetDatabase& sheets, const RemoteConfig&) {
    // Points into the caller's tables, which must outlive this service.
    _difficulties = &sheets.coinCaveDifficulties;
    _isConfigured = true;
    RefreshIfNeeded();
}

void CoinCaveService::Tick() {
    if (_isConfigured) RefreshIfNeeded();
}

// The stored stamp is the start of the game day, and the days refilled are kept, so a day refills once however often
// this runs, and a clock that is set back finds its day already refilled.
void CoinCaveService::RefreshIfNeeded() {
    const std::optional<DateTime> now = _deps.clock.TryGetUtcNow();
    // Without a trusted time nothing is refilled and the stored count stands.
    if (!now || !_deps.data.IsRefillDue(*now)) return;
    // Read before the refill below, which is given the new time; it only chooses the log line.
    const bool first = _deps.data.GetLastRefreshTimestamp() == 0;
    // Sets the count instead of adding to it, so unused tickets don't pile up: 1 left over becomes
    // 2, not 3.
    _deps.data.SetTickets(TicketsPerDay, *now);
    if (first)
        GameLogger::Log(Tag, "[CoinCave] First login, granted {} tickets", TicketsPerDay);
    else
        GameLogger::Log(Tag, "[CoinCave] New game day, refreshed to {} tickets", TicketsPerDay);
}

int CoinCaveService::GetTicketCount() {
    RefreshIfNeeded();
    return _deps.data.GetTickets();
}

bool CoinCaveService::TrySpendTicket(std::string_view source) {
    RefreshIfNeeded();
    // On refusal nothing is taken and no spend event is logged.
    if (_deps.data.GetTickets() <= 0) return false;
    _deps.data.SpendTicket();
    _deps.analytics.LogSpendEvent("coin_cave_ticket", source, 1);
    GameLogger::Log(Tag, "[CoinCave] Ticket spent. Remaining: {}", _deps.data.GetTickets());
    return true;
}

bool CoinCaveService::HasRewardedAd() {
    RefreshIfNeeded();
    return !_deps.data.IsRewardedAdUsed(_deps.clock.GetUtcNow());
}

void CoinCaveService::MarkRewardedAdUsed() {
    _deps.data.MarkRewardedAdUsed(_deps.clock.GetUtcNow());
    GameLogger::Log(Tag, "[CoinCave] Rewarded ad used for the day");
}

void CoinCaveService::AddTicket() {
    _deps.data.AddTicket();
    GameLogger::Log(Tag, "[CoinCave] Ticket added via rewarded ad. Total: {}", _deps.data.GetTickets());
}

// Runs in the service's task scope and not in the caller's, so the advert's flow goes on to the
// ticket even if the caller is gone.
Future<bool> CoinCaveService::WatchAdForTicket() { return _deps.tasks.Spawn(WatchAd()); }

Task<bool> CoinCaveService::WatchAd() {
    // The flag covers the time the advert plays, when today's is not yet marked as used and a
    // second call would otherwise start another.
    if (_isWatchingAd || !HasRewardedAd()) co_return false;
    const Guard watching = Guard::Raise(_isWatchingAd);
    // Once the advert has been watched its ticket is the player's, whatever changed while it played.
    if (!co_await _deps.ads.ShowRewardedAsync("coin_cave")) co_return false;
    MarkRewardedAdUsed();
    AddTicket();
    GameLogger::Log(Tag, "[CoinCave] Rewarded ad watched, granted 1 ticket");
    co_return true;
}

std::optional<TimeSpan> CoinCaveService::TryGetTimeUntilNextRefresh() {
    const std::optional<DateTime> now = _deps.clock.TryGetUtcNow();
    if (!now) return std::nullopt;
    // If the game day began 20 hours ago, 4 hours are left. The lower bound keeps the result from
    // going below zero.
    return std::max(TimeSpan(), GetGameDayStart(*now).AddDays(1) - *now);
}

int CoinCaveService::GetMaxBeatenDifficulty() const { return _deps.data.GetMaxBeatenDifficulty(); }

int CoinCaveService::GetMaxConfigDifficulty() const {
    return _difficulties ? static_cast<int>(_difficulties->size()) : 0;
}

const CoinCaveDifficulty* CoinCaveService::GetDifficultyConfig(int difficulty) const {
    // Without a table the maximum is 0, so every difficulty is turned away here and the null table
    // is never read. Difficulty 1 is row 0.
    if (difficulty < 1 || difficulty > GetMaxConfigDifficulty()) return nullptr;
    return &(*_difficulties)[static_cast<std::size_t>(difficulty - 1)];
}

int CoinCaveService::GetRaidCoinReward() const {
    // With nothing beaten the difficulty is 0, which has no row, and the reward is 0.
    const CoinCaveDifficulty* row = GetDifficultyConfig(GetMaxBeatenDifficulty());
    return row ? row->coinReward : 0;
}

int CoinCaveService::GetMaxSelectableDifficulty() const {
    // With 3 beaten of 10 this is 4; with 10 beaten it stays 10, as there is no row 11.
    return std::min(GetMaxBeatenDifficulty() + 1, GetMaxConfigDifficulty());
}

std::vector<Reward> CoinCaveService::Raid() {
    const int coins = GetRaidCoinReward();
    // A raid of nothing would take a ticket for no coins.
    if (coins < 1 || !TrySpendTicket("coin_cave_raid")) return {};
    // A raid counts towards the same quest as a won battle.
    _deps.router.Publish(TrackQuestCommand{ChallengeType::BeatCoinCave, 1});
    std::vector<Reward> granted = _deps.grants.Grant({Reward::Coin(coins)}, "coin_cave_raid");
    GameLogger::Log(Tag, "[CoinCave] Raided difficulty {0} for {1} coins", GetMaxBeatenDifficulty(), coins);
    return granted;
}

void CoinCaveService::OnDifficultyBeaten(int difficulty) {
    // Limits the result to the table, so a difficulty beyond the last row is stored as the last
    // one.
    const int clamped = std::min(difficulty, GetMaxConfigDifficulty());
    // The record only rises. Winning difficulty 2 with 5 already beaten leaves it at 5, though the
    // win still counts for the quest.
    if (GetMaxBeatenDifficulty() < clamped) _deps.data.SetMaxBeatenDifficulty(clamped);
    _deps.router.Publish(TrackQuestCommand{ChallengeType::BeatCoinCave, 1});
    GameLogger::Log(Tag, "[CoinCave] Beaten difficulty {}. Max: {}", clamped, GetMaxBeatenDifficulty());
}

} // namespace vg
