/*
 * Keeps the arena's tickets, redraws of rivals, coupons and shop in step with the server's days
 * and weeks, and carries a match from its start to its result. The config must arrive before
 * tickets are granted or things are sold; after login, the league's refresh signal and Tick bring
 * in new days. Counts live in the arena's record, while this class decides when they change and
 * reports spending and earning to the analytics. A started attack leaves a match record as JSON,
 * which is handed over once, and SubmitResultAsync or AbandonResult closes the attack.
 */
#include "pvp/arena/PvpArenaService.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "base/text/StringUtils.h"
#include "base/time/DateTime.h"
#include "base/time/IDeviceClock.h"
#include "config/remote/RemoteConfig.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/pvp/PvpArenaDataRepo.h"
#include "data/pvp/PvpMatchDto.h"
#include "meta/services/profile/ProfileService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "pvp/arena/ArenaBackendService.h"
#include "pvp/arena/PvpArenaAnalyticsService.h"
#include "pvp/arena/PvpLineupService.h"
#include "pvp/setup/Pvp_MatchLoader.h"

#include <algorithm>
#include <limits>

namespace vg {
namespace {

constexpr std::string_view Tag = "PVP_ARENA";
// Also names the advert's placement and the context of the prompt shown when gems run short for
// tickets.
constexpr std::string_view TicketType = "pvp_arena_ticket";
constexpr std::string_view CurrencyType = "pvp_arena_currency";

std::string LocalizedOr(std::string_view key, const std::string& fallback) {
    return Loc::Has(key) ? Loc::Get(key) : fallback;
}

} // namespace

void PvpArenaService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remote) {
    // The pointer leads into the remote config and isn't a copy, so that config has to outlive its
    // use here. Until it is set, the getters answer as for a closed arena: no tickets to buy, no
    // shop items, no reward bands.
    _config = &remote.pvpArenaConfig;
    GameLogger::Log(Tag, "[PvpArenaService] Config loaded: ticketsPerDay={0}, purchaseCost={1}, maxPurchases/day={2}",
                    _config->ticketsPerDay, _config->ticketPurchaseCost, _config->maxTicketPurchasesPerDay);
}

void PvpArenaService::OnBootstrapLoginCompleted(const std::string&) {
    _stateRefreshed = _deps.league.StateRefreshed.Subscribe([this] { OnLeagueStateRefreshed(); });
    // A day window that is already known gives its tickets now, without waiting for the next
    // signal. The shop's week is synced only by the signal.
    SyncTicketsToArenaDay();
}

void PvpArenaService::OnLeagueStateRefreshed() {
    SyncTicketsToArenaDay();
    SyncShopToWeek();
}

void PvpArenaService::Tick() {
    // Zero means that no day's end is awaited. Once the end passes, the sync sets either a new end
    // or zero, so a league that still reports the old day isn't asked again on each tick.
    if (_nextArenaDayEndUnix != 0 && _deps.league.ServerNowUnix() >= _nextArenaDayEndUnix) SyncTicketsToArenaDay();
}

// Without a config the bar is the largest int, which keeps IsUnlocked false for a level below it.
int PvpArenaService::UnlockLevel() const { return _config ? _config->unlockLevel : std::numeric_limits<int>::max(); }

bool PvpArenaService::IsUnlocked() const { return _deps.player.GetData().level >= UnlockLevel(); }

std::string PvpArenaService::GetInfoTitle() const {
    return LocalizedOr("PvpArena/InfoTitle", _config ? _config->infoTitle : "");
}

std::string PvpArenaService::GetInfoText() const {
    return LocalizedOr("PvpArena/InfoText", _config ? _config->infoText : "");
}

int PvpArenaService::GetPlayersToPromoteCount() const { return _deps.league.GetPromoteCount(); }

int PvpArenaService::GetPlayersToDemoteCount() const { return _deps.league.GetDemoteCount(); }

std::vector<PvpArenaRewardEntry> PvpArenaService::GetRewardTiers(LeagueType league, int board) const {
    std::vector<PvpArenaRewardEntry> tiers;
    if (!_config) return tiers;
    // The bands keep the config's order; a league and board without bands give an empty list.
    for (const PvpArenaRewardEntry& entry : _config->rewards)
        if (entry.league == static_cast<int>(league) && entry.board == board) tiers.push_back(entry);
    return tiers;
}

std::string PvpArenaService::DayId(std::int64_t weekTs, int dayIndex) { return fmt::format("{}_{}", weekTs, dayIndex); }

// Splits at the first underscore: "1767571200_3" gives (1767571200, 3). Pairs of numbers compare
// by week and then by day, whereas as text day 10 would sort before day 9. An empty or malformed
// id gives nothing.
std::optional<std::pair<std::int64_t, std::int64_t>> PvpArenaService::DayOf(std::string_view dayId) {
    const std::size_t separator = dayId.find('_');
    if (separator == std::string_view::npos) return std::nullopt;
    const auto weekTs = StringUtils::ParseInt64(dayId.substr(0, separator));
    const auto dayIndex = StringUtils::ParseInt64(dayId.substr(separator + 1));
    if (!weekTs || !dayIndex) return std::nullopt;
    return std::pair(*weekTs, *dayIndex);
}

// May be called as often as the league refreshes: an id equal to the stored one changes no counts,
// so a day's tickets aren't granted twice.
void PvpArenaService::SyncTicketsToArenaDay() {
    if (!_config) return;
    const auto day = _deps.league.TryGetArenaDayWindow();
    if (!day) {
        _nextArenaDayEndUnix = 0;
        return;
    }
    // When the server's clock is already past this window, the tick is switched off until a later
    // sync finds a window still open.
    _nextArenaDayEndUnix = _deps.league.ServerNowUnix() < day->dayEndsTs ? day->dayEndsTs : 0;
    std::string id = DayId(day->weekTs, day->dayIndex);
    const std::string& last = _deps.arena.GetLastDailyInstanceId();
    if (id == last) return;
    // An arena day before the stored one comes only when the game's clock has let go of a time that it held: where
    // that day gave its tickets before, the counts stand as they are, and the next day brings new ones; else it gives
    // them now.
    const DateTime dayEnds = DateTime::FromUnixSeconds(day->dayEndsTs);
    // The day's span is counted back from its end: an end of 1767657600 gives a start of
    // 1767571200.
    const PaidSpan span{dayEnds.AddDays(-1).ToUnixSeconds(), dayEnds.ToUnixSeconds()};
    // With "1767571200_3" stored, day 2 of the same week counts as earlier, and day 0 of a later
    // week as later. A stored id that can't be read gives nothing to compare, so the day is
    // granted as new.
    const auto lastDay = DayOf(last);
    if (lastDay && std::pair<std::int64_t, std::int64_t>(day->weekTs, day->dayIndex) < *lastDay &&
        _deps.arena.HasPaid(span)) {
        // The warning is written first because the next call moves the id away.
        GameLogger::LogWarning(Tag, "[PvpArenaService] Arena day '{0}' comes before '{1}'; its counts stand", id, last);
        _deps.arena.KeepCountsForDay(std::move(id));
        return;
    }
    const int granted = _deps.arena.ResetForDailyInstance(_config->ticketsPerDay, id, span);
    GameLogger::Log(Tag, "[PvpArenaService] New arena day '{0}', granted {1} ticket(s)", id, granted);
}

void PvpArenaService::SyncShopToWeek() {
    // Zero stands for a week not known yet; without this check the counters would be reset under
    // the id "0".
    if (_deps.league.WeekTs() == 0) return;
    std::string week = std::to_string(_deps.league.WeekTs());
    // Only equality is tested, so a change to any other week, even an earlier one, resets the
    // counters.
    if (week == _deps.arena.GetLastShopSeasonId()) return;
    _deps.arena.ResetShopForSeason(week);
    GameLogger::Log(Tag, "[PvpArenaService] New shop week '{0}', purchase counters reset", week);
}

int PvpArenaService::GetTicketCount() const { return _deps.arena.GetTickets(); }

int PvpArenaService::GetRemainingPurchasesToday() const {
    // If the limit is lowered during the day, the count could fall below zero: 5 bought against a
    // limit of 3 gives 0, not -2.
    return _config ? std::max(0, _config->maxTicketPurchasesPerDay - _deps.arena.GetTicketsPurchasedToday()) : 0;
}

bool PvpArenaService::TrySpendTicket(std::string_view source) {
    if (!HasTickets()) return false;
    _deps.arena.SpendTicket();
    _deps.analytics.LogSpendEvent(TicketType, source, 1);
    GameLogger::Log(Tag, "[PvpArenaService] Ticket spent. Remaining: {0}", GetTicketCount());
    return true;
}

void PvpArenaService::ShowShortOfGems(int cost, std::string context) {
    _deps.router.Publish(ShowInsufficientCurrencyCommand{CollectableIconType::Gem, cost, std::move(context)});
}

bool PvpArenaService::TryPurchaseTickets(int quantity, std::string_view source) {
    const int remaining = GetRemainingPurchasesToday();
    // A price of zero or less means that tickets aren't for sale, not that they are free.
    if (!_config || remaining <= 0 || _config->ticketPurchaseCost <= 0) return false;
    // The quantity is fitted to what is left, not refused: asking for 10 with 3 left buys 3, and
    // asking for 0 buys 1. At 50 gems each, 3 tickets cost 150.
    const int count = std::clamp(quantity, 1, remaining);
    const int cost = _config->ticketPurchaseCost * count;
    // The gems go first, and the tickets and the day's count follow only when they were taken.
    if (!_deps.inventory.RemoveGems(cost)) {
        ShowShortOfGems(cost, std::string(TicketType));
        GameLogger::Log(Tag, "[PvpArenaService] Insufficient gems for {0} ticket(s) (cost {1})", count, cost);
        return false;
    }
    _deps.arena.AddPurchasedTickets(count);
    _deps.analytics.LogSpendEvent("gem", source, cost);
    GameLogger::Log(Tag, "[PvpArenaService] Bought {0} ticket(s) for {1} gems. Tickets: {2}, purchased today: {3}",
                    count, cost, GetTicketCount(), _deps.arena.GetTicketsPurchasedToday());
    return true;
}

int PvpArenaService::GetRemainingAdChancesToday() const { return _config && !_deps.arena.GetBonusAdWatched() ? 1 : 0; }

void PvpArenaService::GrantAdBonusTicket(std::string_view source) {
    // Checked here as well as in WatchAd, so a second call on the same day adds no ticket and logs
    // nothing.
    if (_deps.arena.GetBonusAdWatched()) return;
    _deps.arena.GrantBonusAdTicket();
    _deps.analytics.LogEarnEvent(TicketType, source, 1);
    GameLogger::Log(Tag, "[PvpArenaService] Ad bonus ticket granted ({0}). Tickets: {1}", source, GetTicketCount());
}

Future<bool> PvpArenaService::WatchAdForTicket() { return _deps.tasks.Spawn(WatchAd()); }

Task<bool> PvpArenaService::WatchAd() {
    if (_isWatchingAd || GetRemainingAdChancesToday() <= 0) co_return false;
    // Raised right after the check with no wait between, so a second tap can't open another
    // advert. It holds until the coroutine ends, whichever way it leaves.
    const Guard watching = Guard::Raise(_isWatchingAd);
    if (!co_await _deps.ads.ShowRewardedAsync(std::string(TicketType))) co_return false;
    // The arena's day may have turned meanwhile; its own advert is still to come.
    if (GetRemainingAdChancesToday() <= 0) co_return false;
    GrantAdBonusTicket("pvp_arena_ad");
    co_return true;
}

std::optional<TimeSpan> PvpArenaService::TryGetTicketRefreshTimeRemaining() const {
    const auto day = _deps.league.TryGetArenaDayWindow();
    const std::int64_t now = _deps.league.ServerNowUnix();
    // A window that is over gives nothing, so the time returned is above zero.
    if (!day || now >= day->dayEndsTs) return std::nullopt;
    return TimeSpan::FromSeconds(static_cast<double>(day->dayEndsTs - now));
}

bool PvpArenaService::HasFreeRefresh() const { return _deps.arena.GetFreeRefreshCount() > 0; }

int PvpArenaService::GetRefreshCost() const {
    // The check for an empty list also protects the index below, where a size of 0 less 1 would
    // wrap round.
    if (HasFreeRefresh() || !_config || _config->refreshGemCosts.empty()) return 0;
    const auto& costs = _config->refreshGemCosts;
    // The price climbs with each paid redraw and stays at the last step: with costs of 10, 20 and
    // 30, the first costs 10, the second 20, and the third and later ones 30.
    return costs[std::min<std::size_t>(static_cast<std::size_t>(_deps.arena.GetRefreshBuyCount()), costs.size() - 1)];
}

// Blocks a redraw while one is running and for a second after the last one began. The monotonic
// clock keeps changes to the device's time out of it.
bool PvpArenaService::IsRefreshThrottled() const {
    return _isRefreshing ||
           (_lastRefreshRealtime && _deps.clock.MonotonicSeconds() - *_lastRefreshRealtime < RefreshDebounceSeconds);
}

Task<bool> PvpArenaService::TryRefreshChallengeAsync(std::string source) {
    if (IsRefreshThrottled()) co_return false;
    // Whether the redraw is free, and its price, are settled before the waits, so the charge at
    // the end is the one checked here.
    const bool free = HasFreeRefresh();
    const int cost = free ? 0 : GetRefreshCost();
    if (!free && cost > 0 && _deps.inventory.GetDisplayGems() < cost) {
        ShowShortOfGems(cost, source);
        GameLogger::Log(Tag, "[PvpArenaService] Insufficient gems for refresh (cost {0})", cost);
        co_return false;
    }
    const Guard refreshing = Guard::Raise(_isRefreshing);
    // Set before the waits, so a try that fails later still counts towards the pause; one refused
    // for lack of gems doesn't.
    _lastRefreshRealtime = _deps.clock.MonotonicSeconds();
    // The server answers a redraw only where the cloud save shows it free or paid for: the arena's record and the gems
    // go up first.
    if (!co_await _deps.lineup.SyncToCloudBoundedAsync()) {
        GameLogger::LogWarning(Tag, "[PvpArenaService] The arena's record didn't reach the cloud: no redraw");
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Common/SomethingWentWrong")});
        co_return false;
    }
    // Payment comes only after the league has new rivals, so a failed save or redraw costs
    // nothing. A free redraw skips AddRefreshPurchase and so isn't counted as a paid one.
    if (!co_await _deps.league.RefreshCandidatesAsync()) co_return false;
    if (free) {
        _deps.arena.ConsumeFreeRefresh();
    } else if (cost > 0 && _deps.inventory.RemoveGems(cost)) {
        _deps.arena.AddRefreshPurchase();
        _deps.analytics.LogSpendEvent("gem", source, cost);
    }
    GameLogger::Log(Tag, "[PvpArenaService] Refresh applied, next cost: {0}", GetRefreshCost());
    co_return true;
}

std::int64_t PvpArenaService::GetPvpArenaCurrency() const { return _deps.arena.GetPvpArenaCurrency(); }

void PvpArenaService::AddPvpArenaCurrency(std::int64_t amount, std::string_view source) {
    // Zero and negative amounts are dropped, so this can't be used to take coupons away.
    if (amount < 1) return;
    _deps.arena.AddPvpArenaCurrency(amount);
    _deps.analytics.LogEarnEvent(CurrencyType, source, amount);
    GameLogger::Log(Tag, "[PvpArenaService] Earned {0} arena currency ({1}). Balance: {2}", amount, source,
                    GetPvpArenaCurrency());
}

std::span<const PvpArenaShopItemEntry> PvpArenaService::GetShopItems() const {
    // A view into the config's own list, as is the pointer that FindShopItem returns; neither
    // should be kept after the config is replaced.
    return _config ? std::span<const PvpArenaShopItemEntry>(_config->shopItems)
                   : std::span<const PvpArenaShopItemEntry>();
}

int PvpArenaService::GetShopItemRemaining(const PvpArenaShopItemEntry& item) const {
    return std::max(0, item.maxPurchases - _deps.arena.GetShopPurchaseCount(item.id));
}

bool PvpArenaService::HasAffordableShopItem() const {
    return std::ranges::any_of(GetShopItems(), [this](const PvpArenaShopItemEntry& item) {
        // The same conditions under which TryPurchaseShopItem would sell a single piece.
        return item.price > 0 && item.price <= GetPvpArenaCurrency() && GetShopItemRemaining(item) > 0;
    });
}

const PvpArenaShopItemEntry* PvpArenaService::FindShopItem(std::string_view itemId) const {
    const auto items = GetShopItems();
    const auto found = std::ranges::find(items, itemId, &PvpArenaShopItemEntry::id);
    return found == items.end() ? nullptr : &*found;
}

std::optional<std::vector<Reward>> PvpArenaService::TryPurchaseShopItem(std::string_view itemId, int quantity,
                                                                        std::string_view source) {
    const PvpArenaShopItemEntry* item = FindShopItem(itemId);
    if (!item || item->price <= 0 || GetShopItemRemaining(*item) <= 0) return std::nullopt;
    // Fitted to the stock like the tickets: asking for 5 with 2 left buys 2, and charges for 2.
    const int count = std::clamp(quantity, 1, GetShopItemRemaining(*item));
    // The count is widened before multiplying, so the product is worked out in 64 bits: 3 at
    // 1,000,000,000 comes to 3,000,000,000, more than an int holds.
    const std::int64_t cost = static_cast<std::int64_t>(count) * item->price;
    // The coupons are taken first; on failure neither the purchase count nor the rewards have been
    // touched.
    if (!_deps.arena.TryRemovePvpArenaCurrency(cost)) {
        GameLogger::Log(Tag, "[PvpArenaService] Insufficient arena currency for {0} x{1} (cost {2})", itemId, count,
                        cost);
        return std::nullopt;
    }
    _deps.arena.AddShopPurchases(item->id, count);
    // Several pieces are granted as one reward: 3 of an item that gives 5 make a single reward of
    // 15.
    const RewardItem bought{item->reward.type, item->reward.amount * count};
    std::vector<Reward> granted = _deps.grants.Grant({_deps.rewardFactory.Create(bought)}, source);
    _deps.analytics.LogSpendEvent(CurrencyType, source, cost);
    // The balance reported is the one left after this purchase.
    _deps.arenaAnalytics.LogShopExchange(GetPvpArenaCurrency(), _deps.arena.GetPvpArenaCurrencyEarnedTotal(),
                                         bought.type, bought.amount, cost);
    GameLogger::Log(Tag, "[PvpArenaService] Bought {0} x{1} for {2} arena currency. Balance: {3}, purchased: {4}/{5}",
                    itemId, count, cost, GetPvpArenaCurrency(), item->maxPurchases - GetShopItemRemaining(*item),
                    item->maxPurchases);
    return granted;
}

// Takes the match that ToMatch builds from the server's answer and adds what the players see:
// names, avatars, ratings and stakes. Both sides are dereferenced unchecked, so ToMatch has to
// fill them.
PvpMatchDto PvpArenaService::BuildMatchDto(const ArenaAttackStartResponse& run,
                                           const std::string& defenderAvatarKey) const {
    PvpMatchDto match = ToMatch(run);
    PvpSideDto& player = *match.playerSide;
    player.username = _deps.profile.GetDisplayName();
    player.avatarKey = _deps.profile.GetAvatarKey();
    player.rating = _deps.league.GetOwnScore();
    // The server's numbers are held to what a record may show: the loss of one at the limit of an int has no
    // positive twin.
    player.ratingWinDelta = Pvp_MatchLoader::BoundRatingDelta(run.win_points);
    // Losses are shown as positive numbers: -12 becomes 12 before the bound is applied.
    player.ratingLossDelta = Pvp_MatchLoader::BoundRatingDelta(std::abs(std::int64_t{run.loss_points}));
    PvpSideDto& opponent = *match.opponentSide;
    opponent.username = run.defender.name;
    opponent.avatarKey = defenderAvatarKey;
    opponent.rating = run.defender.score;
    opponent.ratingWinDelta = Pvp_MatchLoader::BoundRatingDelta(run.defender.def_win);
    opponent.ratingLossDelta = Pvp_MatchLoader::BoundRatingDelta(std::abs(std::int64_t{run.defender.def_loss}));
    match.league = static_cast<int>(_deps.league.GetLeague());
    return match;
}

// The strings are taken by value because the coroutine may still need them after the caller's own
// have gone.
Task<bool> PvpArenaService::TryStartMatchAsync(std::string defenderOwnerId, std::string defenderAvatarKey) {
    const auto run = co_await _deps.league.StartAttackAsync(std::move(defenderOwnerId));
    if (!run) co_return false;
    // Stored only once the server has started the attack, replacing a record not yet taken; a
    // failed start leaves the previous one as it was.
    _pendingMatchJson = ToJsonText(BuildMatchDto(*run, defenderAvatarKey));
    _deps.arenaAnalytics.LogStartGame(*run);
    GameLogger::Log(Tag, "[PvpArenaService] Match prepared against {0}", run->defender.name);
    co_return true;
}

Task<bool> PvpArenaService::SubmitResultAsync(bool victory) {
    const auto [settled, response] = co_await _deps.league.CompleteAttackAsync(victory);
    // An attack that didn't settle ends here, with no event, no refresh and no signal.
    if (!settled) co_return false;
    // A settled attack may come without a response. Then only the analytics event is left out, and
    // the rest goes on.
    if (response) _deps.arenaAnalytics.LogEndGame(victory, *response);
    // Awaited before the signal, so that listeners run after the standings were asked for anew.
    co_await _deps.league.RefreshStandingsAsync(false);
    ResultSubmitted.Emit();
    co_return true;
}

void PvpArenaService::AbandonResult() {
    _deps.arenaAnalytics.LogEndGameAbandoned();
    _deps.league.AbandonAttack();
    // Unlike SubmitResultAsync, this doesn't wait: the refresh runs on its own, and listeners may
    // hear the signal before the new standings arrive.
    _deps.tasks.Spawn(_deps.league.RefreshStandingsAsync(false));
    ResultSubmitted.Emit();
}

void PvpArenaService::RecordRoundResult(int roundNumber, bool playerWon) {
    // Rounds and their items go to the analytics alone; the result sent to the league is just the
    // victory flag.
    _deps.arenaAnalytics.RecordRoundResult(roundNumber, playerWon);
}

void PvpArenaService::RecordRoundItems(int roundNumber, int heroSlot, std::vector<std::string> itemIds) {
    _deps.arenaAnalytics.RecordRoundItems(roundNumber, heroSlot, itemIds);
}

} // namespace vg
