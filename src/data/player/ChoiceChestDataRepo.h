/*
 * Holds one counter for each chest that exists and lets callers count, add and remove by reward
 * kind and rarity. Such a call goes through a Find overload, picked by the type of the rarity,
 * which yields a member pointer, and then through CountOf, AddTo or RemoveFrom, which apply it to
 * the record. Hero shard chests take no rarity and so have methods of their own.
 */
#pragma once

#include "core/enums/EquipmentEnums.h"
#include "core/enums/RewardKind.h"
#include "core/enums/RuneEnums.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

namespace vg {

/// The choice chests that the player holds, counted by rarity.
struct ChoiceChestData {
    int dataVersion = 1;

    int normalChests = 0;
    int goodChests = 0;
    int rareChests = 0;
    int epicChests = 0;
    int legendaryChests = 0;
    int mythicChests = 0;

    // S-grade gear is counted only from epic up; the lower rarities have no field.
    int epicSgradeChests = 0;
    int legendarySgradeChests = 0;
    int mythicSgradeChests = 0;

    int normalRuneChests = 0;
    int goodRuneChests = 0;
    int rareRuneChests = 0;
    int epicRuneChests = 0;
    int legendaryRuneChests = 0;
    int mythicRuneChests = 0;

    int normalPrimalRuneChests = 0;
    int goodPrimalRuneChests = 0;
    int rarePrimalRuneChests = 0;
    int epicPrimalRuneChests = 0;
    int legendaryPrimalRuneChests = 0;
    int mythicPrimalRuneChests = 0;

    int normalHeroShardChests = 0;
};
// Reflection sees only the members listed here, so a new counter must be added to this list as
// well as to the struct and the lookup in the .cpp.
BOOST_DESCRIBE_STRUCT(ChoiceChestData, (),
                      (dataVersion, normalChests, goodChests, rareChests, epicChests, legendaryChests, mythicChests,
                       epicSgradeChests, legendarySgradeChests, mythicSgradeChests, normalRuneChests, goodRuneChests,
                       rareRuneChests, epicRuneChests, legendaryRuneChests, mythicRuneChests, normalPrimalRuneChests,
                       goodPrimalRuneChests, rarePrimalRuneChests, epicPrimalRuneChests, legendaryPrimalRuneChests,
                       mythicPrimalRuneChests, normalHeroShardChests))

/// The unopened choice chests in the player's bag. Of a kind and rarity that doesn't exist, there are always 0.
class ChoiceChestDataRepo final : public DataRepo<ChoiceChestData> {
public:
    /// A new record starts below the current version, so a first start brings it up to date like an old file.
    explicit ChoiceChestDataRepo(SaveSlot slot) : DataRepo(std::move(slot)) { _runtimeData.dataVersion = 0; }

    int GetCount(RewardKind kind, EquipmentRarity rarity) const { return CountOf(Find(kind, rarity)); }
    void Add(RewardKind kind, EquipmentRarity rarity, int amount) { AddTo(Find(kind, rarity), amount); }
    // False both for a chest that doesn't exist and for one of which none is held.
    bool Remove(RewardKind kind, EquipmentRarity rarity) { return RemoveFrom(Find(kind, rarity)); }

    int GetCount(RewardKind kind, RuneRarity rarity) const { return CountOf(Find(kind, rarity)); }
    void Add(RewardKind kind, RuneRarity rarity, int amount) { AddTo(Find(kind, rarity), amount); }
    bool Remove(RewardKind kind, RuneRarity rarity) { return RemoveFrom(Find(kind, rarity)); }

    int GetCountHero(RewardKind kind) const { return CountOf(FindHero(kind)); }
    void AddHero(RewardKind kind, int amount) { AddTo(FindHero(kind), amount); }
    bool RemoveHero(RewardKind kind) { return RemoveFrom(FindHero(kind)); }

    bool HasAny() const;

private:
    /// Null for a chest that doesn't exist.
    using Counter = int ChoiceChestData::*;

    // Static, as the result depends on the kind and rarity alone; the const GetCount and the
    // changing Add and Remove can thus share it.
    static Counter Find(RewardKind kind, EquipmentRarity rarity);
    static Counter Find(RewardKind kind, RuneRarity rarity);
    static Counter FindHero(RewardKind kind);

    int CountOf(Counter counter) const { return counter ? _runtimeData.*counter : 0; }
    void AddTo(Counter counter, int amount);
    // The null test must stay on the left: applying a null member pointer is undefined behaviour.
    bool RemoveFrom(Counter counter) { return counter && TryTake(_runtimeData.*counter); }
};

} // namespace vg
