/*
 * Holds the saved balances, and beside them two display queues that are not part of the record.
 * Coins and gems go up through AddCoins and AddGems, which raise the balance and the lifetime
 * total; keys, revival coins and experience have a balance alone. Removals tell by their result
 * whether the amount could be paid, and spending gems also publishes to the quests through the
 * router. The queue methods leave the balances alone.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "data/common/DisplayQueue.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace vg {

// A forward declaration is enough, since this header only holds a reference to it.
class Router;

/// The player's currencies and keys, and the lifetime totals that quests count.
struct InventoryData {
    int dataVersion = 2;
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int64_t exp = 0;
    int basicKeys = 0;
    int betterKeys = 0;
    int sGradeKeys = 0;
    int runeKeys = 0;
    int revivalCoins = 0;
    // Goes up with AddCoins and never down with a removal: with 100 coins held and 500 obtained,
    // adding 50 gives 150 and 550, and removing 30 then leaves 120 and 550.
    std::int64_t lifetimeGoldObtained = 0;
    std::int64_t lifetimeGemsObtained = 0;
};
BOOST_DESCRIBE_STRUCT(InventoryData, (),
                      (dataVersion, coins, gems, exp, basicKeys, betterKeys, sGradeKeys, runeKeys, revivalCoins,
                       lifetimeGoldObtained, lifetimeGemsObtained))
VG_DESCRIBE_RANGES(InventoryData, {"coins", 0, ValueRanges::Wealth}, {"gems", 0, ValueRanges::Wealth},
                   {"exp", 0, ValueRanges::Wealth}, {"basicKeys", 0, ValueRanges::Stock},
                   {"betterKeys", 0, ValueRanges::Stock}, {"sGradeKeys", 0, ValueRanges::Stock},
                   {"runeKeys", 0, ValueRanges::Stock}, {"revivalCoins", 0, ValueRanges::Stock},
                   {"lifetimeGoldObtained", 0, ValueRanges::Wealth}, {"lifetimeGemsObtained", 0, ValueRanges::Wealth})

/// The player's wallet. Sums stop at the limits of their type; a removal of more than is held changes nothing and
/// gives false.
class InventoryDataRepo final : public DataRepo<InventoryData> {
public:
    struct Deps {
        // Kept as a reference for the life of the repo, so the router must outlive it.
        Router& router;
    };
    InventoryDataRepo(Deps deps, SaveSlot slot) : DataRepo(std::move(slot)), _deps(deps) {}

    /// A copy: every change goes through the operations below, so none gets past the lifetime totals and the quests.
    InventoryData GetData() const { return _runtimeData; }
    std::int64_t GetLifetimeGoldObtained() const { return _runtimeData.lifetimeGoldObtained; }
    std::int64_t GetLifetimeGemsObtained() const { return _runtimeData.lifetimeGemsObtained; }

    void AddCoins(std::int64_t amount);
    void AddGems(std::int64_t amount);
    void AddExp(std::int64_t amount) { Increase(_runtimeData.exp, amount); }
    // Unlike RemoveGems, this publishes nothing, so it can stay a plain take.
    bool RemoveCoins(std::int64_t amount) { return TryTake(_runtimeData.coins, amount); }
    bool RemoveGems(std::int64_t amount);

    bool HasBasicKeys() const { return GetBasicKeyCount() > 0; }
    int GetBasicKeyCount() const { return _runtimeData.basicKeys; }
    void AddBasicKeys(int amount) { Increase(_runtimeData.basicKeys, amount); }
    bool RemoveBasicKeys(int amount) { return TryTake(_runtimeData.basicKeys, amount); }

    bool HasBetterKeys() const { return GetBetterKeyCount() > 0; }
    int GetBetterKeyCount() const { return _runtimeData.betterKeys; }
    void AddBetterKeys(int amount) { Increase(_runtimeData.betterKeys, amount); }
    bool RemoveBetterKeys(int amount) { return TryTake(_runtimeData.betterKeys, amount); }

    bool HasSGradeKeys() const { return GetSGradeKeyCount() > 0; }
    int GetSGradeKeyCount() const { return _runtimeData.sGradeKeys; }
    void AddSGradeKeys(int amount) { Increase(_runtimeData.sGradeKeys, amount); }
    bool RemoveSGradeKeys(int amount) { return TryTake(_runtimeData.sGradeKeys, amount); }

    bool HasRuneKeys() const { return GetRuneKeyCount() > 0; }
    int GetRuneKeyCount() const { return _runtimeData.runeKeys; }
    void AddRuneKeys(int amount) { Increase(_runtimeData.runeKeys, amount); }
    bool RemoveRuneKeys(int amount) { return TryTake(_runtimeData.runeKeys, amount); }

    bool HasRevivalCoins() const { return GetRevivalCoinCount() > 0; }
    int GetRevivalCoinCount() const { return _runtimeData.revivalCoins; }
    void AddRevivalCoins(int amount) { Increase(_runtimeData.revivalCoins, amount); }
    // Gives no amount, so it takes TryTake's default, where the key removals pass their own.
    bool RemoveRevivalCoin() { return TryTake(_runtimeData.revivalCoins); }

    // Goes along with AddCoins and doesn't replace it: the queue alone puts no coins in the
    // wallet.
    void AddCoinsToQueue(std::int64_t amount) { _coinQueue.Add(amount); }
    void DrainCoinQueue(std::int64_t amount) { _coinQueue.Drain(amount); }
    // Worked out from the real balance and the queue at each call. It is meant for showing;
    // whether a price can be paid is settled by RemoveCoins.
    std::int64_t GetDisplayCoins() const { return _coinQueue.Shown(_runtimeData.coins); }

    void AddGemsToQueue(std::int64_t amount) { _gemQueue.Add(amount); }
    void DrainGemQueue(std::int64_t amount) { _gemQueue.Drain(amount); }
    std::int64_t GetDisplayGems() const { return _gemQueue.Shown(_runtimeData.gems); }

private:
    void ApplyMigrations(int fromVersion) override;

    Deps _deps;
    // Both queues stay out of InventoryData, so they aren't saved with it and begin anew with each
    // repo object.
    DisplayQueue<std::int64_t> _coinQueue;
    DisplayQueue<std::int64_t> _gemQueue;
};

} // namespace vg
