/*
 * Opens chests in a fixed sequence: check, pay, roll, pick, grant. `Open` takes keys or gems and
 * `OpenWithAd` takes an advert; both end in `RollAndGrant`, which calls the virtual `Roll` and
 * `PickPrize` so that each chest can bring its own odds and pool. Stock is checked before the
 * player gives anything, because picking relies on a last pool that isn't empty.
 */
#include "shop/chests/ChestService.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "base/text/GuidSource.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/QuestMessages.h"
#include "data/player/InventoryDataRepo.h"
#include "data/quests/SevenDayChallengeDataRepo.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "shop/common/ShopConstants.h"

#include <algorithm>

namespace vg {
namespace {

// Ties a kind of key to the inventory methods that count and remove it, so that paying needs no
// switch over the chests.
struct KeyRing {
    RewardKind key;
    int (InventoryDataRepo::*count)() const;
    bool (InventoryDataRepo::*remove)(int);
};

const KeyRing& RingOf(RewardKind key) {
    using Wallet = InventoryDataRepo;
    static constexpr KeyRing Rings[] = {{RewardKind::BasicKey, &Wallet::GetBasicKeyCount, &Wallet::RemoveBasicKeys},
                                        {RewardKind::BetterKey, &Wallet::GetBetterKeyCount, &Wallet::RemoveBetterKeys},
                                        {RewardKind::SGradeKey, &Wallet::GetSGradeKeyCount, &Wallet::RemoveSGradeKeys},
                                        {RewardKind::RuneKey, &Wallet::GetRuneKeyCount, &Wallet::RemoveRuneKeys}};
    // The key must be one of the four in the table, as the search result is dereferenced directly.
    // A chest with a new key needs a row here first.
    return *std::ranges::find(Rings, key, &KeyRing::key);
}

std::vector<Reward> GearOfSlot(const SheetDatabase& tables, EquipmentType slot, bool isTop, EquipmentRarity rarity) {
    std::vector<Reward> pool;
    for (const EquipmentConfig& gear : tables.equipments) {
        // S-tier gear enters only the top pool, and only with an Epic bonus; other gear enters
        // only the regular one. An S-tier piece without that bonus is therefore in neither. Rarity
        // filters nothing: it is just stamped on the prize.
        const bool isInPool = EquipmentUtil::IsSTierType(gear.type) ? isTop && !gear.epicBonus.empty() : !isTop;
        if (isInPool && gear.slot == slot) pool.push_back(Reward::Equipment(gear.id, rarity, 1, 1));
    }
    return pool;
}

} // namespace

int ChestOrder::Count() const { return isMulti ? ShopConstants::MultiOpenCount : 1; }

std::vector<Reward> ChestService::GetTopPrizes() const { return ListPrizes({EquipmentRarity::Epic, true}); }

int ChestService::GetKeyCount() const { return (_counter.inventory.*RingOf(_terms.key).count)(); }

int ChestService::PriceOf(ChestOrder order) const {
    // With keys the price is one per chest, whatever the gem costs are.
    if (!order.withGems) return order.Count();
    return order.isMulti ? _terms.multiGemCost : _terms.singleGemCost;
}

bool ChestService::CanAfford(ChestOrder order) const {
    const int price = PriceOf(order);
    // A price of 0 means not for sale, so it has to be refused here; otherwise it would pass as
    // free.
    return price > 0 && price <= (order.withGems ? _counter.inventory.GetData().gems : GetKeyCount());
}

ChestService::Results ChestService::Open(ChestOrder order) {
    if (!IsUnlocked() || !CanAfford(order)) return {};
    if (!HasStock()) {
        GameLogger::LogError("GACHA", "The tables have nothing for the chest {0}", _terms.source);
        return {};
    }
    Pay(order);
    return RollAndGrant(order.Count());
}

Future<ChestService::Results> ChestService::OpenWithAd(DateTime utcNow) {
    return _counter.tasks.Spawn(WatchAdAndOpen(utcNow));
}

bool ChestService::HasStock() const {
    // Regular weapons are the last pool that `PickPrize` tries. The rarity passed here doesn't
    // matter, since it never changes which pieces are found.
    return !GearOfSlot(_counter.sheets.database, EquipmentType::Weapon, false, EquipmentRarity::Normal).empty();
}

Reward ChestService::PickPrize(const ChestRoll& roll) {
    // The slot comes first, so that a slot with many pieces is no likelier than one with few.
    const SheetDatabase& tables = _counter.sheets.database;
    auto pool = GearOfSlot(tables, _counter.random.Pick(EnumValues<EquipmentType>), roll.isTop, roll.rarity);
    // An empty slot gives way to weapons of the same pool, and then to regular weapons, which
    // `HasStock` has found to exist.
    if (pool.empty()) pool = GearOfSlot(tables, EquipmentType::Weapon, roll.isTop, roll.rarity);
    if (pool.empty()) pool = GearOfSlot(tables, EquipmentType::Weapon, false, roll.rarity);
    return _counter.random.Pick(pool);
}

std::vector<Reward> ChestService::ListPrizes(const ChestRoll& roll) const {
    std::vector<Reward> prizes;
    for (const EquipmentType slot : EnumValues<EquipmentType>)
        std::ranges::move(GearOfSlot(_counter.sheets.database, slot, roll.isTop, roll.rarity),
                          std::back_inserter(prizes));
    return prizes;
}

float ChestService::Draw() const { return _counter.random.Range(0.f, 100.f); }

void ChestService::Pay(ChestOrder order) {
    const int price = PriceOf(order);
    const std::string_view source = order.isMulti ? _terms.multiSpend : _terms.singleSpend;
    if (order.withGems) {
        _counter.inventory.RemoveGems(price);
        _counter.analytics.LogSpendEvent("gem", source, price);
        // Only gem payments count towards this quest; opening with keys does not.
        _counter.router.Publish(TrackQuestCommand{ChallengeType::BuyFromShop});
    } else {
        (_counter.inventory.*RingOf(_terms.key).remove)(price);
        _counter.analytics.LogSpendEvent(_terms.keyCurrency, source, price);
    }
}

ChestService::Results ChestService::RollAndGrant(int count) {
    // All prizes of one order are granted under the same batch id.
    const std::string batchId = _counter.guids.NewGuid();
    Results results;
    bool hasEpic = false;
    for (int opening = 1; opening <= count; ++opening) {
        _counter.challenge.AddChestOpened();
        // Counting from 1 makes the last of ten equal to `MultiOpenCount`. If openings 1 to 9 had
        // no Epic, the tenth is owed one; a single opening never gets that far.
        const ChestRoll roll = Roll(opening == ShopConstants::MultiOpenCount && !hasEpic);
        hasEpic |= roll.IsEpic();
        results.push_back({PickPrize(roll), roll});
        _counter.grants.Grant({results.back().prize}, _terms.source, batchId);
    }
    return results;
}

Task<ChestService::Results> ChestService::WatchAdAndOpen(DateTime utcNow) {
    // Everything is checked before the advert starts, so nobody watches one for a chest that can't
    // be given.
    if (_isShowingAd || GetAdClaimsRemaining(utcNow) <= 0 || !_counter.ads.IsRewardedReady() || !HasStock())
        co_return {};
    // The flag stays up while the coroutine waits for the advert, which turns away a second
    // request in the meantime.
    const Guard showing = Guard::Raise(_isShowingAd);
    if (!co_await _counter.ads.ShowRewardedAsync(std::string(_terms.source))) co_return {};

    // Recorded only after a completed advert, so a failed one uses up no claim. The watch counts
    // for the time of the request, not for the time the advert ended.
    RecordAdWatch(utcNow);
    co_return RollAndGrant(1);
}

} // namespace vg
