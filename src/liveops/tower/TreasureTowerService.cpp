/*
 * Refills the daily ticket, fills floors with crates drawn from weighted tables, and takes gems
 * for revives and extra crates. The tables arrive in OnConfigCompleted; until then the lookups
 * that need them answer with nothing, zero or an empty list. Spending a ticket makes a new seed,
 * and the layouts that follow take all their numbers from one generator, _rng: a category for the
 * room, a reward within it, then the shuffle. What a floor holds therefore depends on the draws
 * made before it. The gem methods take the payment and report it, while the caller carries out
 * what was paid for.
 */
#include "liveops/tower/TreasureTowerService.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/tasks/TaskScope.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabase.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"
#include "data/events/TreasureTowerDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/IAnalyticsService.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "TREASURE_TOWER";

// Empty lists with static lifetime, so that the getters can return a reference even before the
// config is there.
const std::vector<std::string> NoFloors;
const std::vector<TreasureTowerPackConfig> NoPacks;

/// A weight counts in hundredths, cut: below 0.01 it is never drawn.
int WholeWeight(float weight) { return static_cast<int>(weight * 100.f); }

/// One weighted draw over the rows that `matches`; none when their weights add up to nothing.
template <class Row, class Matches>
const Row* DrawRow(const std::vector<Row>& rows, Matches matches, SeededRandomService& random) {
    // Two passes with the same filter and the same rounding: the first finds the total, the second
    // walks to the pick. With weights 0.5, 0.25 and 0.25 the total is 100; a pick of 60 passes the
    // first row (sum 50) and lands in the second (sum 75). A change to the filter or rounding in
    // one pass must be made in the other.
    int total = 0;
    for (const Row& row : rows)
        if (matches(row)) total += WholeWeight(row.weight);
    // Returning here leaves the generator untouched, so a failed draw doesn't shift the ones after
    // it.
    if (total <= 0) return nullptr;
    const int pick = random.Next(total);
    int sum = 0;
    for (const Row& row : rows) {
        if (!matches(row)) continue;
        sum += WholeWeight(row.weight);
        if (pick < sum) return &row;
    }
    return nullptr;
}

} // namespace

// The generator starts from the stored seed, and TrySpendTicket replaces it when a run is paid
// for.
TreasureTowerService::TreasureTowerService(Deps deps) : _deps(deps), _rng(deps.data.GetData().seed) {}

void TreasureTowerService::OnConfigCompleted(const SheetDatabase& sheets, const RemoteConfig&) {
    // Only the address is kept, so the sheets must outlive the service. The refresh comes last and
    // needs no tables, just the clock and the stored data.
    _config = &sheets.treasureTowerConfig;
    _remote = &_deps.packs;
    RefreshIfNeeded();
}

// Starts the sequence again from the stored seed, so a new seed must be in the data before this is
// called.
void TreasureTowerService::ResetRng() { _rng = SeededRandomService(_deps.data.GetData().seed); }

// The stamp is the moment of the refill, and its game day is compared with today's, so a day refills once.
void TreasureTowerService::RefreshIfNeeded() {
    const std::optional<DateTime> now = _deps.clock.TryGetUtcNow();
    // Without a time from the clock the tickets stay as they are, and the next call tries again.
    if (!now) return;
    // Copied before the refill puts in a new stamp; zero means that no refill has been made yet,
    // and picks the log line below.
    const std::int64_t last = _deps.data.GetData().lastRefreshTime;
    if (!_deps.data.IsTicketRefreshNeeded(*now)) return;
    _deps.data.RefreshTickets(TicketsPerDay, *now);
    if (last == 0)
        GameLogger::Log(Tag, "[TreasureTowerService] First login, granted {} tickets", TicketsPerDay);
    else
        GameLogger::Log(Tag, "[TreasureTowerService] New game day, refreshed to {} tickets", TicketsPerDay);
}

bool TreasureTowerService::IsUnlocked() const {
    // The comparison includes the unlocking level itself: with unlockWinLevel 10, level 10 is
    // enough. Without a config the tower is locked.
    return _config && _deps.player.GetData().level >= _config->unlockWinLevel;
}

bool TreasureTowerService::IsFeatureEnabled(std::string& disabledReason) const {
    disabledReason.clear();
    if (IsUnlocked()) return true;
    // Before the config arrives the feature is disabled and the reason stays empty, so a caller
    // can't count on having a text to show.
    if (_config) disabledReason = Loc::Format(LocKeys::UnlocksAtChapter, _config->unlockWinLevel);
    return false;
}

int TreasureTowerService::GetTicketCount() {
    RefreshIfNeeded();
    return _deps.data.GetData().tickets;
}

bool TreasureTowerService::IsRewardAdUsed() {
    RefreshIfNeeded();
    return _deps.data.IsRewardedAdUsed(_deps.clock.GetUtcNow());
}

bool TreasureTowerService::TrySpendTicket(std::string_view source) {
    RefreshIfNeeded();
    // Checked after the refill, so that the first try of a new game day can already use that day's
    // ticket.
    if (_deps.data.GetData().tickets <= 0) return false;
    _deps.data.ConsumeTicket();
    // The order matters: ResetRng reads the seed from the data, so resetting first would replay
    // the sequence of the previous seed.
    _deps.data.RegenerateSeed();
    ResetRng();
    _deps.analytics.LogSpendEvent("treasure_tower_ticket", source, 1);
    GameLogger::Log(Tag, "[TreasureTowerService] Ticket spent. Remaining: {}", _deps.data.GetData().tickets);
    return true;
}

void TreasureTowerService::GrantAdTicket() {
    _deps.data.MarkRewardedAdUsed(_deps.clock.GetUtcNow());
    // Adds to what is there instead of setting it, so an unspent daily ticket is kept: 1 becomes
    // 2. The count is changed directly in the data, which is why Commit follows.
    _deps.data.GetData().tickets += 1;
    _deps.data.Commit();
    GameLogger::Log(Tag, "[TreasureTowerService] Ad ticket granted. Total: {}", _deps.data.GetData().tickets);
}

Future<bool> TreasureTowerService::WatchAdForTicket() { return _deps.tasks.Spawn(WatchAd()); }

Task<bool> TreasureTowerService::WatchAd() {
    // A second call while an advert is playing gets false at once, as does one on a day whose
    // advert is used up.
    if (_isWatchingAd || !HasRewardedAd()) co_return false;
    const Guard watching = Guard::Raise(_isWatchingAd);
    // Once the advert has been watched its ticket is the player's, whatever changed while it played.
    if (!co_await _deps.ads.ShowRewardedAsync("skyscraper")) co_return false;
    GrantAdTicket();
    co_return true;
}

std::optional<TimeSpan> TreasureTowerService::TryGetTimeUntilNextRefresh() {
    const std::optional<DateTime> now = _deps.clock.TryGetUtcNow();
    if (!now) return std::nullopt;
    // The next refill is at the start of the following game day. If the day starts at 05:00 and it
    // is 23:00, six hours remain. The result is never negative.
    return std::max(TimeSpan(), GetGameDayStart(*now).AddDays(1) - *now);
}

const std::vector<std::string>& TreasureTowerService::GetFloorList() const {
    return _config ? _config->floorList : NoFloors;
}

// Case-sensitive, and in this order, so that a "TopJackpot" room is a jackpot.
RoomCategory TreasureTowerService::GetCategory(std::string_view roomType) {
    // Matches the word anywhere in the room type: "BigTreasure" is a treasure room, while
    // "treasure" in lower case falls through to Regular.
    const auto has = [roomType](std::string_view word) { return roomType.find(word) != std::string_view::npos; };
    if (has("Jackpot")) return RoomCategory::Jackpot;
    if (has("Top")) return RoomCategory::Top;
    if (has("Treasure")) return RoomCategory::Treasure;
    return RoomCategory::Regular;
}

std::optional<std::string> TreasureTowerService::TryGetFloorRoomType(int floorIndex) const {
    const auto& floors = GetFloorList();
    // Before the config arrives the list is empty, so every index ends in the error below.
    if (floorIndex >= 0 && floorIndex < std::ssize(floors)) return floors[static_cast<std::size_t>(floorIndex)];
    GameLogger::LogError(Tag, "[TreasureTowerService] Floor index {} out of range", floorIndex);
    return std::nullopt;
}

std::optional<int> TreasureTowerService::TryGetFailCrateCount(int floorIndex) const {
    const std::optional<std::string> roomType = TryGetFloorRoomType(floorIndex);
    // No value means a floor without fail crates, and IsSafeLevel relies on that. A row with a
    // count of zero or less is passed over, so it gives no value rather than 0.
    if (!roomType || !_config) return std::nullopt;
    for (const TreasureTowerRoomConfig& room : _config->roomConfigs)
        if (room.roomType == *roomType && room.failCrateCount > 0) return room.failCrateCount;
    return std::nullopt;
}

int TreasureTowerService::GetTreasureCount(std::string_view roomType) const {
    if (!_config || _config->roomConfigs.empty()) return 0;
    // The first row for the room type decides, and a negative count is read as zero, since the
    // result becomes a vector's size.
    for (const TreasureTowerRoomConfig& room : _config->roomConfigs)
        if (room.roomType == roomType) return std::max(0, room.rewardCrateCount);
    GameLogger::LogWarning(Tag, "[TreasureTowerService] No crate count found for roomType: {}", roomType);
    return 0;
}

std::optional<std::string> TreasureTowerService::TryGetRewardCategory(std::string_view roomType) {
    if (!_config) return std::nullopt;
    // The first of the two draws behind a crate. It moves _rng on, so even a call made just to
    // look changes the crates that come later.
    const auto* row = DrawRow(
        _config->roomCategoryWeights, [&](const TreasureTowerCategoryWeight& w) { return w.roomType == roomType; },
        _rng);
    if (!row) {
        GameLogger::LogWarning(Tag, "[TreasureTowerService] No category weights for roomType: {}", roomType);
        return std::nullopt;
    }
    return row->rewardCategory;
}

std::optional<RewardItem> TreasureTowerService::TryGetReward(std::string_view rewardCategory) {
    if (!_config) return std::nullopt;
    const auto* row = DrawRow(
        _config->rewardEntries, [&](const TreasureTowerRewardEntry& e) { return e.rewardCategory == rewardCategory; },
        _rng);
    if (!row) {
        GameLogger::LogWarning(Tag, "[TreasureTowerService] No reward weights for category: {}", rewardCategory);
        return std::nullopt;
    }
    return row->rewardItem;
}

std::optional<RewardItem> TreasureTowerService::DrawCrate(std::string_view roomType) {
    const std::optional<std::string> category = TryGetRewardCategory(roomType);
    // Without a category the second draw isn't made, and the crate stays empty.
    return category ? TryGetReward(*category) : std::nullopt;
}

std::vector<std::optional<RewardItem>> TreasureTowerService::GetRewardsForFloor(int floorIndex) {
    const std::optional<std::string> roomType = TryGetFloorRoomType(floorIndex);
    if (!roomType) return {};
    // The size is fixed by the config before anything is drawn. A failed draw leaves its slot
    // empty but keeps it, so the floor still has its full number of crates.
    std::vector<std::optional<RewardItem>> rewards(static_cast<std::size_t>(GetTreasureCount(*roomType)));
    for (std::optional<RewardItem>& slot : rewards) slot = DrawCrate(*roomType);
    return rewards;
}

std::vector<TreasureTowerCardData> TreasureTowerService::GenerateFloorCards(int floorIndex, bool overrideSafe) {
    std::vector<TreasureTowerCardData> cards;
    for (std::optional<RewardItem>& reward : GetRewardsForFloor(floorIndex))
        cards.push_back({std::move(reward), TreasureTowerCardType::Reward});
    // Two reward crates and one fail crate give three cards; with overrideSafe there are still
    // three, all of them rewards. A safe floor adds none here, and a floor outside the tower ends
    // up with no cards at all.
    const int fails = TryGetFailCrateCount(floorIndex).value_or(0);
    const std::optional<std::string> roomType = TryGetFloorRoomType(floorIndex);
    for (int fail = 0; fail < fails; ++fail) {
        if (overrideSafe)
            cards.push_back({roomType ? DrawCrate(*roomType) : std::nullopt, TreasureTowerCardType::Reward});
        else
            cards.push_back({std::nullopt, TreasureTowerCardType::Fail});
    }
    // Up to here the fail crates are all at the end, so without the shuffle their place would give
    // them away.
    ShuffleCards(cards);
    return cards;
}

// Each draw comes before its step down, so a crate may stay where it is.
void TreasureTowerService::ShuffleCards(std::vector<TreasureTowerCardData>& cards) {
    // With four cards, k is drawn from 0 to 3 and swapped with place 3, then from 0 to 2 with
    // place 2, then from 0 to 1 with place 1. Zero or one card takes no draw.
    for (auto n = static_cast<int>(cards.size()); n > 1;) {
        const int k = _rng.Next(n);
        --n;
        std::swap(cards[static_cast<std::size_t>(k)], cards[static_cast<std::size_t>(n)]);
    }
}

// The first row whose count reaches the run's fails sets the price; rows priced at nothing are passed over.
std::optional<int> TreasureTowerService::TryGetRevivePrice(int failCount) const {
    if (!_config) return std::nullopt;
    // Relies on rows sorted by rising failCount. With rows 1 for 50, 2 for 100 and 4 for 200, a
    // third fail costs 200, and a fifth finds no row and can't be revived.
    for (const TreasureTowerReviveConfig& row : _config->reviveConfigs)
        if (row.failCount >= failCount && row.gemCost > 0) return row.gemCost;
    return std::nullopt;
}

bool TreasureTowerService::SpendGems(int price, std::string_view source, std::string_view what) {
    // The spend is reported only after the gems are really gone, so a refused payment doesn't
    // count as one.
    if (_deps.inventory.RemoveGems(price)) {
        _deps.analytics.LogSpendEvent("gem", source, price);
        return true;
    }
    GameLogger::Log(Tag, "[TreasureTowerService] Insufficient gems to {}. Required: {}, Available: {}", what, price,
                    _deps.inventory.GetData().gems);
    return false;
}

bool TreasureTowerService::Revive(int failCount) {
    const std::optional<int> price = TryGetRevivePrice(failCount);
    // False stands for both no price and too few gems; a caller that must tell them apart asks
    // TryGetRevivePrice first, as the fail state does.
    if (!price || !SpendGems(*price, "skyscraper_revive", "revive")) return false;
    GameLogger::Log(Tag, "[TreasureTowerService] Player revived with {} gems", *price);
    return true;
}

std::optional<int> TreasureTowerService::TryGetExtraCratePrice(int floorIndex) const {
    const std::optional<std::string> roomType = TryGetFloorRoomType(floorIndex);
    if (!roomType || !_config || _config->roomConfigs.empty()) return std::nullopt;
    for (const TreasureTowerRoomConfig& room : _config->roomConfigs)
        if (room.roomType == *roomType && room.extraCratePrice > 0) return room.extraCratePrice;
    // A room without a price of its own takes that of the first row in the table, so the order of
    // the rows matters. If that isn't above zero either, nothing is for sale.
    const int fallback = _config->roomConfigs.front().extraCratePrice;
    return fallback > 0 ? std::optional(fallback) : std::nullopt;
}

bool TreasureTowerService::BuyExtraCrate(int floorIndex) {
    const std::optional<int> price = TryGetExtraCratePrice(floorIndex);
    if (!price || !SpendGems(*price, "skyscraper_extra_reward", "buy extra crate")) return false;
    GameLogger::Log(Tag, "[TreasureTowerService] Bought extra crate for {} gems", *price);
    return true;
}

const std::vector<TreasureTowerPackConfig>& TreasureTowerService::GetPackConfigs() const {
    return _remote ? _remote->packConfigs : NoPacks;
}

int TreasureTowerService::GetGemAmountFromRewards(const std::vector<RewardItem>& rewards) {
    // Only the first gem entry counts; a second one in the same pack isn't added to it.
    const auto gem = std::ranges::find(rewards, "gem", &RewardItem::type);
    return gem != rewards.end() ? gem->amount : 0;
}

std::optional<std::pair<TreasureTowerPackConfig, int>>
TreasureTowerService::TryGetPackConfigForAmount(int neededGemAmount) const {
    const auto& packs = GetPackConfigs();
    int smallestCovering = -1;
    int largest = -1;
    for (int i = 0; i < std::ssize(packs); ++i) {
        const int gems = GetGemAmountFromRewards(packs[static_cast<std::size_t>(i)].rewards);
        const auto gemsAt = [&](int index) {
            return GetGemAmountFromRewards(packs[static_cast<std::size_t>(index)].rewards);
        };
        // With packs of 100, 500 and 1200 gems, a need of 300 picks 500 at index 1, and a need of
        // 2000 is covered by none and falls back to 1200 at index 2. Packs without gems are never
        // chosen. The comparisons are strict, so of two equal packs the earlier one wins.
        if (gems > 0 && gems >= neededGemAmount && (smallestCovering < 0 || gems < gemsAt(smallestCovering)))
            smallestCovering = i;
        if (gems > 0 && (largest < 0 || gems > gemsAt(largest))) largest = i;
    }
    const int chosen = smallestCovering >= 0 ? smallestCovering : largest;
    if (chosen < 0) return std::nullopt;
    return std::pair{packs[static_cast<std::size_t>(chosen)], chosen};
}

} // namespace vg
